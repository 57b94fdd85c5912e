// The discovered devices page against the test controller: its polls (timer, unload, a page that
// has gone), adding or linking a found device through the scripted dialogs, and giving a
// configured device a new address.
#include "DiscoveryFixture.h"

#include "config/devices/StubDevice.h"
#include "platform/ContentDialog.h"
#include "support/RecordingWindow.h"
#include "support/Screenshots.h"
#include "ui/editors/devices/DeviceAddEditSelectorDialog.h"
#include "ui/editors/devices/DeviceTypeCounter.h"
#include "ui/editors/devices/DeviceTypeSelector.h"
#include "ui/framework/controls/UnreachableIPResolverDialog.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/monitor/devices/DevicesView.h"
#include "ui/pages/configuration/PageFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace DiscoveryTests;
using ConfigurationObjects::Devices::StubDevice;
using Platform::ContentDialogResult;
using Views::ActivityMonitor::DevicesView;

/// Answers the page's own dialogs: OnDialog decides without showing; OnOpen (when set) prepares
/// the real dialog, which then opens.
class Host : public TestSupport::ScriptedDialogHost {
public:
    // Left unset, a dialog is answered with None, as if it had been closed without a choice.
    std::function<ContentDialogResult(Platform::IContentDialog&)> OnDialog;
    // Takes precedence over OnDialog: once it is set, OnDialog is not asked, and the answer is
    // whatever OpenAsync() returns from the opened dialog.
    std::function<void(Platform::ContentDialog&)> OnOpen;
    // Titles in the order the dialogs were asked for. They pile up over a test, so a step that
    // checks its own dialogs clears the list first.
    QStringList Dialogs;

    QCoro::Task<ContentDialogResult> ShowDialogAsync(Platform::IContentDialog& dialog) override
    {
        // The title is noted before either handler runs, so a dialog that is refused or cancelled
        // is listed too.
        Dialogs.append(dialog.DialogTitle());
        if (OnOpen) {
            // The cast to a reference throws std::bad_cast when the dialog is not a
            // Platform::ContentDialog, so OnOpen suits only dialogs of that class.
            OnOpen(dynamic_cast<Platform::ContentDialog&>(dialog));
            co_return co_await dialog.OpenAsync();
        }
        co_return OnDialog ? OnDialog(dialog) : ContentDialogResult::None;
    }
};

// Puts the scripted host and the recording window in place of the real ones, signed in as an
// installer. A test calls open() or makes the page itself, acts through finish(), then reads the
// configuration in root, listed(), errors and formsOpened().
class DevicesViewTest : public DiscoveryFixture {
protected:
    DevicesViewTest()
    {
        // By now keptHost already holds the former host: member initialisers run before this body,
        // so the replacement cannot be mistaken for the one to restore.
        GUI::Messages::SetDialogHost(host);
        connected->SetMainWindow(&window);
        signIn(true);
    }
    ~DevicesViewTest() override
    {
        // The page goes while its host is still installed and the base fixture's context still
        // exists; after that the former host returns, so the next test does not meet this one's
        // script.
        page.reset();
        GUI::Messages::SetDialogHost(keptHost);
    }

    // With false the context has no user at all, rather than a user with fewer rights.
    void signIn(bool installer)
    {
        if (!installer) {
            connected->SetCurrentUser(std::nullopt);
            return;
        }
        DomainServices::ApplicationUser user;
        user.Roles = QStringList{QStringLiteral("WQR Users"), QStringLiteral("WQR Installers")};
        connected->SetCurrentUser(user);
    }
    /// A shown page with its context, after its first poll (answered with `records`).
    void open(const QList<DiscoveredDevice>& records = {})
    {
        // The answer is in place before the page exists, because ApplyContext() sets off the first
        // poll.
        controller.setSoapResult(QStringLiteral("GetOnlineDevices"), wire(records));
        page = std::make_unique<DevicesView>();
        page->resize(1000, 640);
        page->show();
        page->ApplyContext(context);
        // The count must be exactly one, so open() expects a controller that has recorded no
        // GetOnlineDevices call so far in the test.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return calls() == 1; }));
        // A call is counted when the controller receives it; the page still has to take in the
        // answer, and this gives it time to do so.
        pump(50);
    }
    // Counts since the controller's records were last cleared, not since the page was made.
    int calls() const { return int(controller.soapCalls(QStringLiteral("GetOnlineDevices")).size()); }
    /// Runs the page's queued work until it reports the end of a command.
    void finish(const std::function<void()>& act)
    {
        // The spy is connected before the action, so a command that ends inside act() is recorded
        // as well. QSignalSpy::wait() reports only signals that arrive while it waits, hence the
        // second test on the size.
        QSignalSpy finished(page.get(), &DevicesView::CommandFinished);
        act();
        EXPECT_TRUE(finished.wait(3000) || finished.size() > 0);
        // Lets work queued around the end of the command run before the test looks at its effects.
        pump();
    }
    /// The entry listed for `mac`.
    static DeviceDiscovery::DevicePtr entryFor(const QString& mac)
    {
        // Compares the text as it is listed, without normalising it: an entry must hold the MAC in
        // the same spelling as `mac`. An entry without a MAC does not match.
        for (const auto& entry : DeviceDiscovery::NewDeviceList())
            if (entry->MACAddress() == mac)
                return entry;
        return nullptr;
    }
    // Collects the device IDs of the recorded page visits in order, and fails the test if a visit
    // went to another page than the device form.
    QList<qint32> formsOpened() const
    {
        QList<qint32> ids;
        for (const auto& visit : window.Visits) {
            EXPECT_EQ(visit.Page, QStringLiteral("Views::Common::DeviceEditorForm"));
            ids << visit.Parameters.value(0).toInt();
        }
        return ids;
    }

    // Shared with GUI::Messages while the test runs; the tests keep using this pointer to change
    // the script and read what was shown.
    std::shared_ptr<Host> host = std::make_shared<Host>();
    // Read during construction, before the constructor body installs `host`.
    std::shared_ptr<Platform::IContentDialogHost> keptHost = GUI::Messages::DialogHost();
    TestSupport::RecordingWindow window;
    // Null until open() or the test creates it. Resetting it stands for a page that has gone while
    // its work may still be queued or waiting for an answer.
    std::unique_ptr<DevicesView> page;
};

// Follows one list of entries through several pages: polling, unloading, a second page, and two
// pages destroyed at awkward moments. The entry found at the start must survive all of it.
TEST_F(DevicesViewTest, ThePagePollsOnItsTimerUntilUnloadedAndShowsTheListAtOnceWhenReopened)
{
    open({found(DeviceTypes::LogicRelayA, "001dab0c0001", "10.0.0.1")});
    EXPECT_EQ(page->NewDevicesGrid().Model().rowCount(), 1);
    // Shortened so that further polls fall within the waiting time; the three calls expected next
    // are the one from open() and two from the timer.
    page->RefreshTimer().setInterval(40);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls() >= 3; })) << "a short timer gives two further calls";

    page->OnNavigatedFrom(Controls::Page::NavigationEventArgs{});
    // A poll already under way may still reach the controller; it is let through before the
    // records are cleared, so what is counted afterwards started after the unload. The 200 that
    // follow would hold several intervals of 40.
    pump(60);
    controller.clearRequests();
    pump(200);
    EXPECT_EQ(calls(), 0) << "an unloaded page polls no more";
    EXPECT_FALSE(page->RefreshTimer().isActive());

    // Another page, another visit: the entries are there before any poll.
    page = std::make_unique<DevicesView>();
    // The list belongs to the process and not to a page, so the new grid has its row although no
    // context has been applied yet.
    EXPECT_EQ(page->NewDevicesGrid().Model().rowCount(), 1);

    // A page that goes before its queued poll runs asks nothing; one that goes while the
    // controller answers merges nothing.
    page->ApplyContext(context);
    // The event loop has not run since ApplyContext(), so the poll is still only queued when the
    // page is destroyed.
    page.reset();
    pump(100);
    EXPECT_EQ(calls(), 0);
    controller.setSoapResult(QStringLiteral("GetOnlineDevices"), wire({}));
    // The delay leaves a gap between the call being counted and its answer arriving. The page is
    // destroyed in that gap, and the later pump of 300 outlasts the 150. The answer is empty, so
    // the entry still being listed shows that it was not merged.
    controller.failCall(QStringLiteral("GetOnlineDevices"), TestSupport::FakeController::Failure::Delayed(150));
    page = std::make_unique<DevicesView>();
    page->ApplyContext(context);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls() == 1; }));
    page.reset();
    pump(300);
    EXPECT_EQ(listed().size(), 1) << "the empty answer came after its page had gone";
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

// Runs the same entry twice, first with the choice of type cancelled and then with the backup
// variant chosen, so the second run also shows that cancelling left the entry usable.
TEST_F(DevicesViewTest, AFoundAmplifierIsAddedAsTheChosenVariant)
{
    open({found(DeviceTypes::PelkoAmpB, "001dab0c0001", "10.0.0.1", [](DiscoveredDevice& r) {
        r.DanteModules = QList{danteModule("amp-1")};
        // Set so that the added amplifier can be seen to drop it: the found record says 4, the
        // configured device must have none.
        r.MicNumber = 4;
    })});
    const auto entry = entryFor(QStringLiteral("001dab0c0001"));
    ASSERT_TRUE(entry);
    QList<DeviceTypes> offered;
    // Installs the answers for one run. `type` is captured by value because the handler runs after
    // this call has returned; no type means that the choice is cancelled.
    const auto choose = [&](std::optional<DeviceTypes> type) {
        host->OnDialog = [&, type](Platform::IContentDialog& dialog) {
            if (auto* selector = dynamic_cast<Controls::DeviceTypeSelector*>(&dialog)) {
                offered = selector->DeviceTypes().value_or(QList<DeviceTypes>{});
                if (!type)
                    return ContentDialogResult::Secondary;
                // The selection is made through the counter object the dialog itself offers,
                // matched by type, as a bare type is not what the selector takes.
                for (const auto& counter : selector->DeviceTypeCounters().value_or(QList<Controls::DeviceTypeSelector::CounterPtr>{}))
                    if (counter->DeviceType() == *type)
                        selector->SetCurrentlySelectedDeviceType(counter);
                return ContentDialogResult::Primary;
            }
            // A dialog that is not the type selector must be the add-or-replace dialog, which
            // comes second; another kind makes the reference cast throw.
            auto& addOrReplace = dynamic_cast<Controls::Devices::DeviceAddEditSelectorDialog&>(dialog);
            addOrReplace.SetAddNewDevice(true);
            return ContentDialogResult::Primary;
        };
    };

    choose(std::nullopt);
    finish([&] { page->EditNewDevice(entry); });
    // One found amplifier can stand for either of two device types, the main one and its backup,
    // offered in this order.
    EXPECT_EQ(offered, (QList<DeviceTypes>{DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB}));
    EXPECT_EQ(host->Dialogs, QStringList{"Select Device Type"}) << "cancelling the choice ends it";
    EXPECT_TRUE(root->DeviceList().isEmpty());
    EXPECT_EQ(listed().size(), 1);

    choose(DeviceTypes::BackupPelkoAmpB);
    // Created after the cancelled run, so it holds only what the adding raises.
    QSignalSpy raised(root.get(), &ConfigurationObjects::Morv::PropertyChanged);
    finish([&] { page->EditNewDevice(entry); });
    ASSERT_EQ(root->DeviceList().size(), 1);
    const auto added = root->DeviceList().at(0);
    EXPECT_EQ(added->Type(), DeviceTypes::BackupPelkoAmpB);
    EXPECT_EQ(added->MACAddress(), "001dab0c0001");
    EXPECT_EQ(added->MicNumber(), std::nullopt) << "only a StationM19 keeps its mic number";
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(formsOpened(), QList<qint32>{added->ID()});
    // Adding may raise several property changes; one of them naming GroupedOutputsList is enough,
    // whatever its place.
    bool grouped = false;
    for (const auto& signal : raised)
        grouped = grouped || signal.at(0).toString() == QStringLiteral("GroupedOutputsList");
    EXPECT_TRUE(grouped);

    // The next poll finds it configured.
    poll({found(DeviceTypes::BackupPelkoAmpB, "00:1D:AB:0C:00:01", "10.0.0.1", [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("amp-1")}; })});
    // The record spells the MAC 00:1D:AB:0C:00:01 and the device holds 001dab0c0001, yet they
    // count as the same device and no new entry appears.
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

// The steps build on one another in the same configuration: the device added last is read with
// last(), and the forms opened are compared at the end for the whole test.
TEST_F(DevicesViewTest, AddingPutsADeviceIntoItsGroup)
{
    open({found(DeviceTypes::Display, "001dab0c0001", "10.0.0.1"), found(DeviceTypes::QivIPSpeaker, "001dab0c0002", "10.0.0.2")});
    // A CobraNet station, listed when the system had that card.
    DeviceDiscovery::NewDeviceList().Append(
        DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::StationM19, "001dab0c0003", "10.0.0.3", [](DiscoveredDevice& r) { r.MicNumber = 7; })));
    // Closed with the secondary button: nothing changes, but output lists are rebuilt.
    host->OnDialog = [](Platform::IContentDialog&) { return ContentDialogResult::Secondary; };
    // The spy covers this first, refused dialog, where exactly one change is expected even though
    // no device was added.
    QSignalSpy raised(root.get(), &ConfigurationObjects::Morv::PropertyChanged);
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0001"))); });
    EXPECT_TRUE(root->DeviceList().isEmpty());
    ASSERT_EQ(raised.size(), 1);
    EXPECT_EQ(raised[0].at(0).toString(), QStringLiteral("GroupedOutputsList"));
    // The two polled entries and the station appended by hand.
    EXPECT_EQ(listed().size(), 3);

    host->OnDialog = [](Platform::IContentDialog& dialog) {
        dynamic_cast<Controls::Devices::DeviceAddEditSelectorDialog&>(dialog).SetAddNewDevice(true);
        return ContentDialogResult::Primary;
    };

    // The first display: a sign group is made for it.
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0001"))); });
    // One command adds two devices. The group comes before the display in the list because the
    // display needs it as its owner.
    ASSERT_EQ(root->DeviceList().size(), 2);
    const auto group = root->DeviceList().at(0);
    const auto display = root->DeviceList().at(1);
    EXPECT_EQ(group->Type(), DeviceTypes::SignGroup);
    EXPECT_EQ(display->OwnerDevice(), group);
    EXPECT_GE(group->Total().value_or(0), 1);

    // Two endpoint groups: the installer picks one; OK only once one is picked.
    const auto first = std::make_shared<Device>(root.get(), DeviceTypes::IPEndpointGroup);
    // Two candidates of the same kind leave the page unable to decide alone, so it asks with a
    // second dialog.
    const auto second = std::make_shared<Device>(root.get(), DeviceTypes::IPEndpointGroup);
    root->AddDevice(first);
    root->AddDevice(second);
    // Written inside the handler and checked after the command, which shows in passing that the
    // chooser was reached.
    bool disabledFirst = false;
    host->OnDialog = [&](Platform::IContentDialog& dialog) {
        if (auto* addOrReplace = dynamic_cast<Controls::Devices::DeviceAddEditSelectorDialog*>(&dialog)) {
            addOrReplace->SetAddNewDevice(true);
            return ContentDialogResult::Primary;
        }
        auto& chooser = dynamic_cast<Platform::ContentDialog&>(dialog);
        // Read before the combo box is touched; later the button would already be enabled.
        disabledFirst = !chooser.IsPrimaryButtonEnabled();
        auto* combo = chooser.findChild<QComboBox*>(QStringLiteral("cmbOwner"));
        EXPECT_EQ(combo->count(), 2);
        // Index 1 is the second group, so the speaker's owner shows that the choice was used and
        // not simply the first group. The button has to follow at once, since no events are
        // processed before it is checked.
        combo->setCurrentIndex(1);
        EXPECT_TRUE(chooser.IsPrimaryButtonEnabled());
        return ContentDialogResult::Primary;
    };
    // Earlier steps have left their titles here; the comparison is with this command's two dialogs
    // alone.
    host->Dialogs.clear();
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0002"))); });
    pump(50);
    EXPECT_EQ(host->Dialogs, (QStringList{"Add or Replace Device", "IP Endpoint Group"}));
    EXPECT_TRUE(disabledFirst);
    const auto speaker = root->DeviceList().items().last();
    EXPECT_EQ(speaker->Type(), DeviceTypes::QivIPSpeaker);
    EXPECT_EQ(speaker->OwnerDevice(), second);

    // OK without a group chosen: the speaker stays configured and is listed again.
    const auto orphan = DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::NetSpeaker, "001dab0c0005", "10.0.0.5"));
    // Listed directly instead of through a poll, which leaves the other entries as they are.
    DeviceDiscovery::NewDeviceList().Append(orphan);
    host->OnDialog = [](Platform::IContentDialog& dialog) {
        // Primary is the answer to both dialogs, but the handler picks nothing in the group
        // chooser, which is how the ungrouped case arises.
        if (auto* addOrReplace = dynamic_cast<Controls::Devices::DeviceAddEditSelectorDialog*>(&dialog))
            addOrReplace->SetAddNewDevice(true);
        return ContentDialogResult::Primary;
    };
    finish([&] { page->EditNewDevice(orphan); });
    pump(50);
    EXPECT_EQ(errors, QStringList{"Device must be added to a group."});
    const auto unowned = root->DeviceList().items().last();
    EXPECT_EQ(unowned->Type(), DeviceTypes::NetSpeaker);
    EXPECT_EQ(unowned->OwnerDevice(), nullptr);
    // The configured device object itself is in the list of new devices, not the entry it was made
    // from.
    EXPECT_TRUE(DeviceDiscovery::NewDeviceList().contains(unowned));
    // Takes this case's leftovers out again: the checks at the end expect an empty list and no
    // errors.
    DeviceDiscovery::NewDeviceList().Remove(unowned);
    errors.clear();

    // A paging station of this kind keeps its mic number and needs no group.
    host->OnDialog = [](Platform::IContentDialog& dialog) {
        // This handler fits only the add-or-replace dialog. A group chooser would make the cast
        // throw, so the station has to be added without one.
        dynamic_cast<Controls::Devices::DeviceAddEditSelectorDialog&>(dialog).SetAddNewDevice(true);
        return ContentDialogResult::Primary;
    };
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0003"))); });
    EXPECT_EQ(root->DeviceList().items().last()->MicNumber(), 7);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(formsOpened(), (QList<qint32>{display->ID(), speaker->ID(), root->DeviceList().items().last()->ID()}))
        << "no form for the device left without a group";
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

// Replaces configured devices with found ones, one case after another, while the list shrinks from
// four entries to none. The later cases rely on the entry for 001dab0c0003 being left over from
// the earlier ones.
TEST_F(DevicesViewTest, LinkingGivesAConfiguredDeviceTheFoundAddresses)
{
    // The MACs and addresses differ from those of the found records, so the poll lists those as
    // new and does not recognise a configured device.
    const auto target = configure(DeviceTypes::GenericDanteDevice, "001dab0c0009", "10.0.0.9");
    // Without a MAC, and with a description that the error message of the last case must quote.
    const auto bridge = configure(DeviceTypes::AudioBridgeDante, nullptr, "10.0.0.8");
    const auto relay = configure(DeviceTypes::LogicRelayA, "001dab0c0007", "10.0.0.7");
    bridge->SetDescription(QStringLiteral("Bridge"));
    // Merging goes by position and needs a configured module to write into.
    ASSERT_FALSE(target->DanteModules().isEmpty());
    open({found(DeviceTypes::GenericDanteDevice, "001dab0c0001", "10.0.0.1", [](DiscoveredDevice& r) {
              r.IpAddresses->append(QStringLiteral("10.0.0.2"));
              r.DanteModules = QList{danteModule("gen-1", {QStringLiteral("t1")})};
          }),
          found(DeviceTypes::GenericDanteDevice, "001dab0c0003", "10.0.0.3", [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("gen-3")}; }),
          found(DeviceTypes::LogicRelayA, "001dab0c0004", "10.0.0.4", [](DiscoveredDevice& r) { r.IpAddresses->append(QStringLiteral("10.0.0.5")); }),
          found(DeviceTypes::DuskoDante, "001dab0c000a", "10.0.0.10", [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("dusko-1")}; })});
    // Four records, none of them matched to a configured device.
    ASSERT_EQ(listed().size(), 4);
    // The device is captured by value, as the handler is called after this helper has returned.
    const auto replaceWith = [&](DeviceDiscovery::DevicePtr replaced) {
        host->OnDialog = [replaced](Platform::IContentDialog& dialog) {
            dynamic_cast<Controls::Devices::DeviceAddEditSelectorDialog&>(dialog).SetReplaceDevice(replaced);
            return ContentDialogResult::Primary;
        };
    };

    replaceWith(target);
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0001"))); });
    EXPECT_EQ(target->MACAddress(), "001dab0c0001");
    EXPECT_EQ(target->DanteModules().at(0)->Name(), "gen-1") << "modules merged by position";
    EXPECT_EQ(target->DanteModules().at(0)->IpAddress(), "10.0.0.2");
    EXPECT_EQ(formsOpened(), QList<qint32>{target->ID()});
    EXPECT_EQ(listed().size(), 3);

    // A device without modules takes the address list as it stands.
    replaceWith(relay);
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0004"))); });
    EXPECT_EQ(relay->IPAddresses(), (QStringList{"10.0.0.4", "10.0.0.5"}));
    EXPECT_EQ(relay->MACAddress(), "001dab0c0004");
    EXPECT_EQ(listed().size(), 2);

    // Fewer modules found than configured: the missing one is reported, the link completes.
    const auto dusko = configure(DeviceTypes::DuskoDante, "001dab0c000b", "10.0.0.11");
    // Two configured modules against one found: position 0 has a partner, position 1 has none,
    // which gives the one error below.
    ASSERT_EQ(dusko->DanteModules().size(), 2);
    replaceWith(dusko);
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c000a"))); });
    EXPECT_EQ(errors, QStringList{"Error linking Dante Modules.  Double check configuration"});
    EXPECT_EQ(dusko->DanteModules().at(0)->Name(), "dusko-1");
    EXPECT_EQ(dusko->MACAddress(), "001dab0c000a");
    EXPECT_EQ(listed().size(), 1);
    EXPECT_EQ(formsOpened().last(), dusko->ID());
    errors.clear();
    window.Visits.clear();

    // A device no longer configured.
    const auto gone = std::make_shared<Device>(root.get(), DeviceTypes::GenericDanteDevice);
    // `gone` was made for this root but not added to it, so looking it up among the configured
    // devices fails. The entry stays listed and serves the next case.
    replaceWith(gone);
    finish([&] { page->EditNewDevice(entryFor(QStringLiteral("001dab0c0003"))); });
    EXPECT_EQ(errors, QStringList{"Unknown Error.  Could not find device."});
    EXPECT_EQ(listed().size(), 1);

    // A bridge: "Yes" to the primary interface writes the found address and name into its first
    // module only; its own address and MAC stay.
    errors.clear();
    auto entry = entryFor(QStringLiteral("001dab0c0003"));
    entry->SetType(DeviceTypes::AudioBridgeDante);
    ASSERT_EQ(bridge->DanteModules().size(), 2);
    // Kept for comparison, since the second module must come out of the link unchanged.
    const QString backupAddress = bridge->DanteModules().at(1)->IpAddress();
    replaceWith(bridge);
    // OnDialog still answers the add-or-replace dialog; this list answers the question that
    // follows it, whether this is the primary interface.
    host->Answers = {ContentDialogResult::Primary};
    finish([&] { page->EditNewDevice(entry); });
    // The found record has no description, which leaves two blanks between "Add" and "as".
    EXPECT_EQ(host->Shown.value(0).Content, QStringLiteral("Add  as primary Dante interface?")) << "an entry shows its description";
    EXPECT_EQ(bridge->DanteModules().at(0)->IpAddress(), "10.0.0.3");
    EXPECT_EQ(bridge->DanteModules().at(0)->Name(), "gen-3");
    EXPECT_EQ(bridge->DanteModules().at(1)->IpAddress(), backupAddress);
    EXPECT_EQ(bridge->DanteModules().at(1)->Name(), std::nullopt);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);

    // The backup interface of a bridge that has none: the error names it, nothing changes.
    const auto another = DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::AudioBridgeDante, "001dab0c0006", "10.0.0.6",
                                                                    [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("gen-6")}; }));
    DeviceDiscovery::NewDeviceList().Append(another);
    root->SetSoundcardType(Types::SoundcardTypes::None); // outside a Dante system the bridge keeps no module
    ASSERT_TRUE(bridge->DanteModules().isEmpty());
    // Two questions this time: no to the primary interface, then yes to the backup one.
    host->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    finish([&] { page->EditNewDevice(another); });
    ASSERT_EQ(errors.size(), 1) << joined(errors);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Error linking Dante module for Bridge: "))) << joined(errors);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("backup"))) << "the message names the missing module";
    // The entry appended above is still there, so a failed link does not use it up.
    EXPECT_EQ(listed().size(), 1) << "nothing changes";
}

// Sends one address for a device with a MAC and one for a device without, then checks that
// cancelling, a missing user and an empty selection send or open nothing.
TEST_F(DevicesViewTest, ResolvingSendsTheNewAddressAndNeedsAnInstaller)
{
    const auto withMac = configure(DeviceTypes::StationM33, "001dab0c0001", "10.0.0.1");
    const auto withoutMac = configure(DeviceTypes::Barionet50, nullptr, "10.0.0.2");
    open();
    const auto resolveTo = [&](const char* address, bool confirm) {
        // With OnOpen set the host opens the real dialog, so the test works its controls as an
        // installer would.
        host->OnOpen = [address, confirm](Platform::ContentDialog& dialog) {
            // Opening waits for an answer, so the clicks are queued beforehand and run once the
            // event loop turns. With the dialog as context object, the call is dropped if the
            // dialog is destroyed first.
            QTimer::singleShot(0, &dialog, [&dialog, address, confirm] {
                dialog.findChild<QRadioButton*>(QStringLiteral("rdoNewIPAddress"))->setChecked(true);
                dialog.findChild<QLineEdit*>(QStringLiteral("edtNewIPAddress"))->setText(QString::fromLatin1(address));
                (confirm ? dialog.PrimaryButton() : dialog.CloseButton())->click();
            });
        };
    };
    // Returns the texts sent so far, oldest first. Blanks and line breaks between tags are
    // removed, so the comparisons do not depend on how the XML is indented.
    const auto sent = [&] {
        QStringList texts;
        for (const auto& call : controller.soapCalls(QStringLiteral("SendToDeviceConfigService")))
            texts << QString::fromUtf8(call.SoapParameters.value(0).Element.ToText()).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
        return texts;
    };

    resolveTo("10.0.0.50", true);
    finish([&] { page->btnResolveIP_Click(GUI::DataGrid::SourceList::itemOf(DeviceDiscovery::DevicePtr(withMac))); });
    // Waited for separately, because finish() watches the page's command and not what reaches the
    // controller.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sent().size() == 1; }));
    EXPECT_EQ(withMac->IP(), "10.0.0.50");
    resolveTo("10.0.0.51", true);
    finish([&] { page->btnResolveIP_Click(GUI::DataGrid::SourceList::itemOf(DeviceDiscovery::DevicePtr(withoutMac))); });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sent().size() == 2; }));
    const QStringList texts = sent();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("<ResolveDeviceIP><MAC>001dab0c0001</MAC><IP>10.0.0.50</IP></ResolveDeviceIP>")))
        << texts[0].toStdString();
    // Without a MAC the element is left out entirely; it is not sent empty.
    EXPECT_TRUE(texts[1].contains(QStringLiteral("<ResolveDeviceIP><IP>10.0.0.51</IP></ResolveDeviceIP>"))) << texts[1].toStdString();

    // Cancelled: no change, nothing sent.
    resolveTo("10.0.0.52", false);
    finish([&] { page->btnResolveIP_Click(GUI::DataGrid::SourceList::itemOf(DeviceDiscovery::DevicePtr(withMac))); });
    // Time for a message that should not come; without it the count of two could be read too
    // early.
    pump(100);
    EXPECT_EQ(withMac->IP(), "10.0.0.50");
    EXPECT_EQ(sent().size(), 2);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);

    // Signed out: the error, no dialog, no form.
    signIn(false);
    // The resolver dialogs of the steps above have left their titles; from here on none may be
    // added.
    host->Dialogs.clear();
    page->btnResolveIP_Click(GUI::DataGrid::SourceList::itemOf(DeviceDiscovery::DevicePtr(withMac)));
    page->EditConfigDevice(withMac);
    page->EditNewDevice(DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::StationM33, "001dab0c0009", "10.0.0.9")));
    pump(100);
    // One error for each of the three refused calls: resolving, editing a configured device and
    // editing a new one.
    EXPECT_EQ(errors, QStringList(3, QString::fromLatin1(DevicesView::NoUser)));
    EXPECT_TRUE(host->Dialogs.isEmpty());
    EXPECT_TRUE(window.Visits.isEmpty());

    // Signed in, a double click opens the form; without a selection it does nothing.
    signIn(true);
    page->myDataGrid_DoubleClick();
    EXPECT_TRUE(window.Visits.isEmpty());
    // The grid selects its own item objects, so the device is looked up through itemOf(); passing
    // the device would not do.
    page->MyDataGrid().SetSelectedItem(GUI::DataGrid::SourceList::itemOf(DeviceDiscovery::DevicePtr(withoutMac)));
    page->myDataGrid_DoubleClick();
    EXPECT_EQ(formsOpened(), QList<qint32>{withoutMac->ID()});
}

// Fills both grids with varied rows and saves a picture of the page. The checks cover the row
// counts only; the picture is for looking at.
TEST_F(DevicesViewTest, Picture)
{
    const char* names[] = {"Lobby amplifier", "Stage paging station", "Foyer speaker", "Car park relay", "Chapel display"};
    const DeviceTypes types[] = {DeviceTypes::NetAmpBDante, DeviceTypes::StationM36Dante, DeviceTypes::QivIPSpeaker, DeviceTypes::LogicRelayA,
                                 DeviceTypes::Display};
    for (int i = 0; i < 5; ++i) {
        auto device = configure(types[i], QByteArray("001dab0c01" + QByteArray::number(10 + i)).constData(),
                                QByteArray("10.0.1." + QByteArray::number(10 + i)).constData());
        device->SetDescription(QString::fromLatin1(names[i]));
        device->SetVersion(QStringLiteral("4.2.%1").arg(i));
    }
    open({found(DeviceTypes::PelkoAmpB, "00:1D:AB:0C:00:01", "10.0.0.21",
                [](DiscoveredDevice& r) {
                    r.DanteModules = QList{danteModule("amp-b-1")};
                    // A name with markup in it, to see in the picture how the grid draws such
                    // text.
                    r.DeviceName = QStringLiteral("<b>Amp B</b>");
                    r.Version = QStringLiteral("2.0");
                }),
          found(DeviceTypes::LogicRelayA, nullptr, "10.0.0.22", [](DiscoveredDevice& r) { r.Location = QStringLiteral("Plant room"); }),
          found(DeviceTypes::GenericDanteDevice, "001dab0c0003", "10.0.0.23", [](DiscoveredDevice& r) {
              r.DanteModules = QList{danteModule("console-3")};
              r.DeviceName = QStringLiteral("Mixing console");
          })});
    // Three found devices, none of which shares a MAC or an address with the five configured ones.
    EXPECT_EQ(page->NewDevicesGrid().Model().rowCount(), 3);
    EXPECT_EQ(page->MyDataGrid().Model().rowCount(), 5);
    TestSupport::saveScreenshot(*page, QStringLiteral("devices-view"));
}

} // namespace
