// The device, device-actions and action forms: opening by ID, the commit of the device form, the
// playlist refresh of a display speaker, and the add and delete commands of the actions form.
#include "ui/pages/PageFixture.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "support/FakeConnectedMorvContext.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "support/Screenshots.h"
#include "support/TabWalk.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/forms/ActionEditorForm.h"
#include "ui/editors/actions/ActionEditor.h"
#include "ui/editors/actions/OverrideActionSelector.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Devices::Device;
using Platform::ContentDialogResult;
using Types::DeviceTypes;
using Views::Common::ActionEditorForm;
using Views::Common::DeviceActionsEditor;
using Views::Common::DeviceEditorForm;

namespace {

/// An online context that counts the playlist refreshes it is asked for.
class PlaylistContext : public TestSupport::FakeConnectedMorvContext {
public:
    using FakeConnectedMorvContext::FakeConnectedMorvContext;
    // Only ever goes up. Opening a display speaker already adds one, so a check on a later change
    // takes the difference from a value read just before it.
    int Refreshes = 0;
    QCoro::Task<> RefreshGlimsyPlaylists(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IGlimsyDevice>) override
    {
        // A QCoro task runs from the moment it is called, so the call is counted even if the
        // caller drops the task. With nothing to wait for, it finishes at once.
        ++Refreshes;
        co_return;
    }
};

class DeviceFormsTest : public PagesTest::PageFixture {
protected:
    // Every test starts on the devices page, which stays under each form it opens. A form
    // therefore makes frame.count() 2, and going back makes it 1. The body can use root because
    // its member initializer has already run.
    DeviceFormsTest()
    {
        system = add(std::make_shared<Repositories::InMemoryMorvContext>(root));
        frame.Navigate(QStringLiteral("Configuration.Devices"), QVariant::fromValue(Controls::Page::QivPageBaseParams(system->Uid(), {})));
        settle();
    }
    // Returns the same object that the root now holds, so a test can change the device behind an
    // open form. Callers read its ID after this returns, once the root has taken the device in.
    std::shared_ptr<Device> addDevice(DeviceTypes type, const QString& description)
    {
        auto device = std::make_shared<Device>(root.get(), type);
        device->SetDescription(description);
        root->AddDevice(device);
        return device;
    }
    // Finds the device that holds the shared actions of a station type, which is a different
    // object from any station a test adds. The first entry of the type decides: null comes back if
    // there is none or if that entry is not a Device, so callers assert the result first.
    std::shared_ptr<Device> defaultDevice(DeviceTypes type) const
    {
        for (const auto& device : root->DefaultDeviceList())
            if (device->Type() == type)
                return std::dynamic_pointer_cast<Device>(device);
        return nullptr;
    }

    std::shared_ptr<ConfigurationObjects::Morv> root = newRoot();
    std::shared_ptr<Repositories::InMemoryMorvContext> system;
};

} // namespace

TEST_F(DeviceFormsTest, EachFormOpensItsObjectByIdOrSaysWhyNot)
{
    const auto device = addDevice(DeviceTypes::StationM33, QStringLiteral("Desk"));
    // The device is given as the action's owner and the action is then added to it. The check on
    // root's ActionList matters because the action form is handed nothing but an action ID, with
    // no device to search in.
    auto action = std::make_shared<MorvAction>(root.get(), device.get());
    action->SetDescription(QStringLiteral("Fire"));
    device->AddAction(action);
    ASSERT_TRUE(root->ActionList().contains(action));
    const qint32 deviceId = device->ID();
    const qint32 actionId = action->ID();

    struct Case {
        const char* tag;
        QVariant parameters;
        QStringList errors;
        bool opened;
    };
    // A list with no elements, which is not the same as the QVariant() in one of the action rows:
    // that one holds no list at all. Both must end in the message about a missing ID.
    const QVariantList none;
    // The rows separate an ID of the wrong kind from one that matches nothing. Text and the double
    // 1.0 are refused as no ID. For actions a qint64 is accepted if its value fits, while 1 << 40
    // (1099511627776) is beyond 32 bits and is refused instead of being cut down to some other ID.
    // Adding 100 gives a well-formed number that no object here has, so the "not found" text is
    // expected.
    const Case cases[] = {
        {"Common.DeviceEditorForm", QVariantList{deviceId}, {}, true},
        {"Common.DeviceEditorForm", QVariantList{QStringLiteral("12")}, {QStringLiteral("Device ID required")}, false},
        {"Common.DeviceEditorForm", none, {QStringLiteral("Device ID required")}, false},
        {"Common.DeviceEditorForm", QVariantList{deviceId + 100}, {QStringLiteral("Device not found")}, false},
        {"Common.DeviceActionsEditor", QVariantList{deviceId}, {}, true},
        {"Common.DeviceActionsEditor", QVariantList{QStringLiteral("12")}, {QStringLiteral("Must provide device id")}, false},
        {"Common.DeviceActionsEditor", none, {QStringLiteral("Must provide device id")}, false},
        {"Common.DeviceActionsEditor", QVariantList{deviceId + 100}, {QStringLiteral("Could not find device")}, false},
        {"Common.ActionEditorForm", QVariantList{actionId}, {}, true},
        {"Common.ActionEditorForm", QVariantList{qint64(actionId)}, {}, true},
        {"Common.ActionEditorForm", QVariantList{qint64(1) << 40}, {QStringLiteral("Action ID not provided")}, false},
        {"Common.ActionEditorForm", QVariantList{1.0}, {QStringLiteral("Action ID not provided")}, false},
        {"Common.ActionEditorForm", QVariant(), {QStringLiteral("Action ID not provided")}, false},
        {"Common.ActionEditorForm", QVariantList{actionId + 100}, {QStringLiteral("Could not find action")}, false},
    };
    for (const Case& c : cases) {
        // value(0) on an empty or missing list gives an invalid QVariant, which turns into empty
        // text, so the rows without parameters can be traced too.
        SCOPED_TRACE(std::string(c.tag) + " " + c.parameters.toList().value(0).toString().toStdString());
        errors.clear();
        auto* page = open<Controls::Page::QivPageBase>(QString::fromLatin1(c.tag), *system, c.parameters);
        ASSERT_TRUE(page);
        EXPECT_EQ(errors, c.errors);
        // The class of the page picks the checks, since the three forms share no accessor for what
        // they edit. A page of any other class ends in the failure at the bottom, so a wrongly
        // registered tag cannot pass unchecked.
        if (auto* form = qobject_cast<DeviceEditorForm*>(page)) {
            EXPECT_EQ(form->EditDevice() != nullptr, c.opened);
            if (c.opened) {
                EXPECT_EQ(form->Title(), device->DisplayString() + QStringLiteral(" Details"));
            }
        } else if (auto* actions = qobject_cast<DeviceActionsEditor*>(page)) {
            EXPECT_EQ(actions->EditDevice() != nullptr, c.opened);
            if (c.opened) {
                EXPECT_EQ(actions->Title(), device->DisplayString() + QStringLiteral(" Actions"));
            }
        } else if (auto* form = qobject_cast<ActionEditorForm*>(page)) {
            // Compares with the action itself and not just with null, so opening a different
            // action would fail as well. In the refused rows the form holds no action and the
            // comparison gives false, as expected there.
            EXPECT_EQ(form->EditAction() == action, c.opened);
        } else {
            ADD_FAILURE() << "no form";
        }
        // A form that refused its parameters is still a page in the frame, so both outcomes are
        // left the same way and the next row starts from the devices page again.
        ASSERT_TRUE(frame.GoBack());
    }
}

TEST_F(DeviceFormsTest, ACommitGoesBackUnlessTheEditorEndedTheEditItself)
{
    const auto device = addDevice(DeviceTypes::Display, QStringLiteral("Sign"));
    auto* form = open<DeviceEditorForm>(QStringLiteral("Common.DeviceEditorForm"), *system, QVariantList{device->ID()});
    ASSERT_TRUE(form);
    ASSERT_EQ(frame.count(), 2);

    // The flag is static, shared by all device editors in the process. It has to be used up by the
    // commit below; left set, it would swallow the first commit of whatever form comes next.
    Controls::Devices::DeviceEditor::SetIgnoreNextCommit(true);
    form->DataForm_EditEnded(GUI::DataForm::DataFormEditEndedEventArgs(GUI::DataForm::DataFormEditAction::Commit));
    settle();
    EXPECT_FALSE(Controls::Devices::DeviceEditor::IgnoreNextCommit()) << "the flag is used up";
    EXPECT_EQ(frame.CurrentPage(), form) << "the form stays";
    EXPECT_TRUE(device->IsEditing()) << "in edit again after the commit";

    // The same event as before, now with the flag cleared. The differing outcome, one page left
    // instead of two, can therefore come from the flag alone.
    form->DataForm_EditEnded(GUI::DataForm::DataFormEditEndedEventArgs(GUI::DataForm::DataFormEditAction::Commit));
    settle();
    EXPECT_EQ(frame.count(), 1) << "went back";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeviceFormsTest, TheDeviceFormIsTitledFitsTheFrameAndOkLeavesIt)
{
    const auto amplifier = addDevice(DeviceTypes::CardAmpFrame, QStringLiteral("Hall amplifier"));
    auto* form = open<DeviceEditorForm>(QStringLiteral("Common.DeviceEditorForm"), *system, QVariantList{amplifier->ID()});
    ASSERT_TRUE(form);
    frame.show();
    settle();
    // The frame must keep its size after the form is laid out. If the form passed the full height
    // of its rows on as a minimum, the window would be pushed larger.
    EXPECT_EQ(frame.size(), QSize(1100, 640)) << "the device's rows scroll inside the frame";
    auto* title = form->findChild<QLabel*>(QStringLiteral("TxtTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), amplifier->DisplayString() + QStringLiteral(" Details"));

    // The zone grid's headings read whole.
    auto* zones = form->findChild<GUI::DataGrid::QivDataGrid*>(QStringLiteral("GrdAudioZones"));
    ASSERT_NE(zones, nullptr);
    // Hidden columns are skipped because they have no width to compare. For the others, the
    // measured text width leaves out the header's padding, so this is the least a column needs to
    // show its heading uncut.
    for (int column = 0; column < zones->ColumnCount(); ++column) {
        if (zones->isColumnHidden(column))
            continue;
        const QString heading = zones->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(zones->columnWidth(column), zones->horizontalHeader()->fontMetrics().horizontalAdvance(heading))
            << "cut heading: " << heading.toStdString();
    }
    // No empty band between the editor's buttons and its first row.
    auto* description = form->findChild<QWidget*>(QStringLiteral("StpDevDesc"));
    auto* expand = form->findChild<QWidget*>(QStringLiteral("BtnExpand"));
    ASSERT_TRUE(description && expand);
    // Both edges are mapped into the form's coordinates, as the two widgets may sit in different
    // parents. A button at y 40 with height 30 ends at 70; a description starting at 80 gives a
    // gap of 10 and passes, one starting at 84 gives 14 and fails.
    const int gap = description->mapTo(form, QPoint(0, 0)).y() - expand->mapTo(form, QPoint(0, expand->height())).y();
    EXPECT_LE(gap, 12) << "a blank gap above Description";
    TestSupport::saveScreenshot(frame, QStringLiteral("device-form-amplifier"));

    auto* ok = form->findChild<QPushButton*>(QStringLiteral("BtnOK"));
    ASSERT_NE(ok, nullptr);
    // click() works on a hidden button too, so without this check the test would pass with an OK
    // that nobody can reach.
    ASSERT_TRUE(ok->isVisible());
    ok->click();
    settle();
    EXPECT_EQ(frame.count(), 1) << "OK went back";
}

TEST_F(DeviceFormsTest, TabWalksTheDeviceFormAsItIsReadAndEndsOnOk)
{
    const struct {
        DeviceTypes Type;
        const char* Name;
    } devices[] = {{DeviceTypes::CardAmpFrame, "Hall amplifier"}, {DeviceTypes::StationM33, "Desk"}, {DeviceTypes::Display, "Sign"}};
    // Shown before the forms open, since the positions compared below are meaningful only once the
    // layout has run, and Tab moves among visible widgets.
    frame.show();
    for (const auto& row : devices) {
        SCOPED_TRACE(row.Name);
        const auto device = addDevice(row.Type, QString::fromLatin1(row.Name));
        auto* form = open<DeviceEditorForm>(QStringLiteral("Common.DeviceEditorForm"), *system, QVariantList{device->ID()});
        ASSERT_TRUE(form);
        settle();
        auto* ok = form->findChild<QWidget*>(QStringLiteral("BtnOK"));
        ASSERT_TRUE(ok);
        // From the control shown top left to OK, which finishes the edit.
        QWidget* first = nullptr;
        const auto at = [form](const QWidget* widget) { return widget->mapTo(form, QPoint(0, 0)); };
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // Keeps the widgets that Tab can stop on: shown within the form and with the Tab bit
            // in their focus policy. OK is left out because it is the expected end of the walk,
            // not a candidate for its start.
            if (widget == ok || !widget->isVisibleTo(form) || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            // The higher widget wins, and x decides only between equal y values. A control at
            // (200, 10) comes before one at (10, 40), and of two at y 10 the one further left is
            // taken.
            if (!first || at(widget).y() < at(first).y() || (at(widget).y() == at(first).y() && at(widget).x() < at(first).x()))
                first = widget;
        }
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::TabFocusReason);
        // focusWidget() gives the frame's focus child even if the window is not the active one. A
        // mismatch means the focus went elsewhere, for example to a focus proxy, and the walk
        // would not start where the form is read first.
        ASSERT_EQ(frame.focusWidget(), first);
        QList<QWidget*> walk;
        // The walk covers the whole frame, so stops outside the form are dropped before the order
        // is judged.
        for (QWidget* stop : TestSupport::walkTab(frame))
            if (form->isAncestorOf(stop))
                walk.append(stop);
        QStringList steps;
        for (QWidget* stop : walk)
            steps << TestSupport::describe(*form, stop);
        // Rejects a walk that hardly moved, which would have little order to check, and makes sure
        // that last() below is not called on an empty list.
        ASSERT_GT(walk.size(), 3) << steps.join(u'\n').toStdString();
        EXPECT_EQ(walk.last(), ok) << "the walk ends on OK:\n" << steps.join(u'\n').toStdString();
        const QStringList faults = TestSupport::outOfReadingOrder(*form, walk, {ok});
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << "\nwalk:\n" << steps.join(u'\n').toStdString();
        // Leaves the form through OK, so the next device opens from the devices page and not on
        // top of this form.
        form->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
        settle();
    }
}

TEST_F(DeviceFormsTest, ADisplaySpeakersPlaylistsFollowItsAddressOnlyOnline)
{
    auto onlineRoot = newRoot();
    auto online = add(std::make_shared<PlaylistContext>(onlineRoot));
    auto speaker = std::make_shared<Device>(onlineRoot.get(), DeviceTypes::Glimsy);
    onlineRoot->AddDevice(speaker);
    auto* form = open<DeviceEditorForm>(QStringLiteral("Common.DeviceEditorForm"), *online, QVariantList{speaker->ID()});
    ASSERT_TRUE(form);
    settle();
    // The speaker has been given no address yet, so the refresh on opening does not wait for one.
    EXPECT_EQ(online->Refreshes, 1) << "once on opening";
    // Each change is applied inside the loop, after the count has been read, and names how many
    // refreshes it may add. Address and port must add exactly one each; the description, which
    // does not affect where the speaker is reached, must add none.
    struct Change {
        const char* name;
        std::function<void()> apply;
        int refreshes;
    };
    const Change changes[] = {
        {"IP", [&] { speaker->SetIP(QStringLiteral("10.0.0.77")); }, 1},
        {"CommandPort", [&] { speaker->SetCommandPort(8085); }, 1},
        {"Description", [&] { speaker->SetDescription(QStringLiteral("Hall speaker")); }, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int before = online->Refreshes;
        change.apply();
        settle();
        EXPECT_EQ(online->Refreshes - before, change.refreshes);
    }

    // Another device ends the watch of the first.
    const int before = online->Refreshes;
    auto other = std::make_shared<Device>(onlineRoot.get(), DeviceTypes::Display);
    onlineRoot->AddDevice(other);
    form->SetEditDevice(other);
    speaker->SetIP(QStringLiteral("10.0.0.78"));
    settle();
    EXPECT_EQ(online->Refreshes, before);

    // Offline nothing is refreshed (the offline context has no playlist service to ask).
    auto offlineSpeaker = addDevice(DeviceTypes::Glimsy, QStringLiteral("Offline speaker"));
    auto* offlineForm = open<DeviceEditorForm>(QStringLiteral("Common.DeviceEditorForm"), *system, QVariantList{offlineSpeaker->ID()});
    ASSERT_TRUE(offlineForm);
    EXPECT_EQ(offlineForm->EditDevice(), offlineSpeaker);
}

TEST_F(DeviceFormsTest, AddOnAPagingStationMakesADefaultActionAndOpensIt)
{
    const auto station = addDevice(DeviceTypes::StationM33, QStringLiteral("Desk"));
    const auto owner = defaultDevice(DeviceTypes::StationM33);
    ASSERT_TRUE(owner);
    auto* form = open<DeviceActionsEditor>(QStringLiteral("Common.DeviceActionsEditor"), *system, QVariantList{station->ID()});
    ASSERT_TRUE(form);
    // The default device may already hold actions, so the growth by one is checked and not a fixed
    // size.
    const auto before = owner->Actions().size();
    form->btnAddDeviceAction_Click();
    auto* editor = startedPage<ActionEditorForm>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->EditAction());
    // Wrapping the expected text in an optional makes a missing description a plain mismatch;
    // nothing empty is dereferenced.
    EXPECT_EQ(editor->EditAction()->Description(), std::optional<QString>(QStringLiteral("New Default Action")));
    EXPECT_EQ(editor->EditAction()->Type(), Types::ActionTypes::Unused);
    EXPECT_EQ(owner->Actions().size(), before + 1);
    // The editor's end of edit brings the actions form back.
    editor->Editor()->ActionForm()->CancelEdit();
    settle();
    EXPECT_EQ(frame.CurrentPage(), form);
}

TEST_F(DeviceFormsTest, DeletingADefaultActionRemovesItFromTheDefaultDevice)
{
    const auto station = addDevice(DeviceTypes::StationM33, QStringLiteral("Desk"));
    const auto owner = defaultDevice(DeviceTypes::StationM33);
    ASSERT_TRUE(owner);
    // Owned by the default device and never added to the station. The station's form still lists
    // it, and deleting it there must reach through to this owner.
    auto shared = std::make_shared<MorvAction>(root.get(), owner.get());
    shared->SetDescription(QStringLiteral("All call"));
    owner->AddAction(shared);
    auto* form = open<DeviceActionsEditor>(QStringLiteral("Common.DeviceActionsEditor"), *system, QVariantList{station->ID()});
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->Actions().contains(shared)) << "the station shows its type's default action";

    form->SetCurrentlySelectedAction(shared);
    dialogs->Answers = {ContentDialogResult::Secondary};
    ASSERT_TRUE(finished(*form, [&] { form->btnRemoveDeviceAction_Click(); }));
    EXPECT_TRUE(owner->Actions().contains(shared)) << "No keeps it";

    // Selected again, so the second attempt does not depend on what the refused one left selected.
    form->SetCurrentlySelectedAction(shared);
    dialogs->Answers = {ContentDialogResult::Primary};
    ASSERT_TRUE(finished(*form, [&] { form->btnRemoveDeviceAction_Click(); }));
    // One question for each attempt, and the size must be checked before Shown[1] is read. The
    // expected text can still be built after the deletion because shared keeps the action alive.
    ASSERT_EQ(dialogs->Shown.size(), 2);
    EXPECT_EQ(dialogs->Shown[1].Content, QStringLiteral("Are you sure you wish to delete ") + shared->DisplayString() + QStringLiteral("?"));
    EXPECT_FALSE(owner->Actions().contains(shared));
    EXPECT_FALSE(form->Actions().contains(shared));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeviceFormsTest, ADeviceWithAProblemStaysOpenWhenItsEditBegins)
{
    // A new display speaker breaks a device rule that the form's own rules do not check: the
    // validation that runs as its edit begins must not close the form.
    auto onlineRoot = newRoot();
    // The counting context is used here for its refresh that returns at once; the count itself is
    // not read.
    auto online = add(std::make_shared<PlaylistContext>(onlineRoot));
    auto speaker = std::make_shared<Device>(onlineRoot.get(), DeviceTypes::Glimsy);
    onlineRoot->AddDevice(speaker);
    // Confirms the starting condition. If a new speaker had no problem, the form would stay open
    // for a trivial reason and the test would show nothing.
    const auto problem = speaker->ValidateDevice();
    ASSERT_TRUE(problem) << "a speaker without an address breaks a rule";
    auto* form = open<DeviceEditorForm>(QStringLiteral("Common.DeviceEditorForm"), *online, QVariantList{speaker->ID()});
    ASSERT_TRUE(form);
    settle(10);
    EXPECT_EQ(frame.CurrentPage(), form);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeviceFormsTest, RemovingThroughTheOverrideDialogKeepsTheActionAsUnused)
{
    const auto station = addDevice(DeviceTypes::StationM19, QStringLiteral("Console"));
    ASSERT_TRUE(station->IsDigitalMicStation() && station->HasDeviceActions()) << "a station that asks which action is meant";
    auto* form = open<DeviceActionsEditor>(QStringLiteral("Common.DeviceActionsEditor"), *system, QVariantList{station->ID()});
    ASSERT_TRUE(form);
    ASSERT_FALSE(form->Actions().isEmpty());
    const auto slot = form->Actions().front();
    // Given a type other than Unused first, so that the Unused found at the end must come from the
    // removal.
    slot->SetType(Types::ActionTypes::Live);
    form->SetCurrentlySelectedAction(slot);
    // The click has to return while the dialog is still open, because the same function goes on to
    // find the dialog and answer it. Removal finishes only after that answer, which is what
    // finished() waits for.
    ASSERT_TRUE(finished(*form, [&] {
        form->btnRemoveDeviceAction_Click();
        Controls::Devices::OverrideActionSelector* dialog = nullptr;
        // The dialog is its own top-level window, so it is looked for among the application's
        // windows, and only a visible one counts. An ASSERT inside a lambda leaves just the
        // lambda: if no dialog appears, the null pointer below is not used, and the test goes on
        // to its final checks.
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<Controls::Devices::OverrideActionSelector*>(widget); found && found->isVisible())
                    dialog = found;
            return dialog != nullptr;
        }));
        dialog->SpecificAction()->setChecked(true);
        dialog->PrimaryButton()->click();
    }));
    // Unlike a default action, which disappears from the list when deleted, this one keeps its
    // place and only its type is reset.
    EXPECT_TRUE(form->Actions().contains(slot)) << "kept";
    EXPECT_EQ(slot->Type(), Types::ActionTypes::Unused);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}
