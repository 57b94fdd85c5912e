// The co-controllers of an ExtM920 and the screens of a Display, as the device editor edits them.
#include "DeviceFixture.h"

#include "config/devices/CoController.h"
#include "config/devices/endpoints/IVisScreen.h"
#include "config/devices/endpoints/VisScreen.h"
#include "core/annotations/AnnotationValidator.h"
#include "core/Messages.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::CoController;
namespace Interfaces = ConfigurationObjects::Devices::Interfaces;
using Platform::ContentDialogResult;

// Stands in for a real screen so that the collection tests need none of its behaviour. Zone and
// Display are public because a test writes them directly and the overrides read them back; both
// start empty, so a fresh screen reports no ids.
class FakeScreen : public GUI::QivViewModelBase, public ConfigurationObjects::Devices::Interfaces::IVisScreen {
    Q_OBJECT

public:
    std::optional<qint32> ZoneID() override { return Zone; }
    std::optional<qint32> DisplayID() override { return Display; }
    // The removal question quotes this text, which is why a later test expects "delete Screen?" in
    // the dialog.
    QString DisplayString() override { return QStringLiteral("Screen"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IVisScreenMessage>>& VisScreenMessages() override { return messagesView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IDeviceAlertImageEntry>>& AlertImageEntries() override { return entriesView; }
    GUI::RelayCommand& AddMessageCommand() override { return noCommand; }
    GUI::RelayCommand& RemoveMessageCommand() override { return noCommand; }
    std::shared_ptr<Interfaces::IVisScreenMessage> CurrentlySelectedMessage() override { return nullptr; }
    void SetCurrentlySelectedMessage(const std::shared_ptr<Interfaces::IVisScreenMessage>&) override {}

    std::optional<qint32> Zone;
    std::optional<qint32> Display;
    GUI::ObservableList<std::shared_ptr<Interfaces::IVisScreenMessage>> messages;
    // Built from the list above it, so the list must stay declared first: members are initialised
    // in declaration order. The same holds for entries and entriesView.
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IVisScreenMessage>> messagesView{messages};
    GUI::ObservableList<std::shared_ptr<Interfaces::IDeviceAlertImageEntry>> entries;
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IDeviceAlertImageEntry>> entriesView{entries};
    // One command that does nothing serves as both the add and the remove command.
    GUI::RelayCommand noCommand{[] {}};
};

class DeviceEditorCollections : public DeviceFixture {
public:
    DeviceEditorCollections()
    {
        // The factory is static and so shared by all devices. It returns a new FakeScreen per
        // call, which keeps the screens of one sign distinct objects.
        Device::SetVisScreenFactory([](Device&) -> Device::VisScreenPtr { return std::make_shared<FakeScreen>(); });
        GUI::Messages::SetDialogHost(host);
        // Reported errors land in `errors` as plain text, so a test can compare the whole list and
        // also prove that nothing was reported.
        GUI::Messages::RegisterErrorHandler(&m_window, [this](const QString& text) { errors.append(text); });
    }
    ~DeviceEditorCollections() override
    {
        // Without a factory a sign makes VisScreen objects again, as the last test relies on, so
        // the fakes do not reach tests that run later in the same process.
        Device::SetVisScreenFactory(nullptr);
        GUI::Messages::SetDialogHost(nullptr);
    }

    // Returns the very object handed to the device, so callers can compare by identity and not
    // just by address.
    std::shared_ptr<CoController> coController(Device& owner, const QString& address)
    {
        auto made = std::make_shared<CoController>();
        made->SetIpAddress(address);
        owner.AddCoController(made);
        return made;
    }

    // Initialised before the constructor body runs, which passes it on. Tests queue replies in
    // Answers before starting a removal and read the questions back from Shown.
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    QStringList errors;

private:
    // The object the error handler is registered under. Declared last, it is destroyed before the
    // `errors` list that the handler writes to.
    QObject m_window;
};

TEST_F(DeviceEditorCollections, EachListIsKeptOnlyByItsType)
{
    const auto external = add(DeviceTypes::ExtM920);
    const auto kept = coController(*external, QStringLiteral("10.0.0.2"));
    coController(*external, QStringLiteral("10.0.0.3"));
    // Adds an object that is already listed, so the count has to stay at two and not reach three.
    external->AddCoController(kept);
    EXPECT_EQ(external->CoControllers().size(), 2) << "the same object once";
    external->MarkClean();
    external->SetType(DeviceTypes::NetAmpA);
    // Takes the type change itself out of the picture: whatever makes the device dirty after this
    // could only be the emptying of the list.
    external->MarkClean();
    EXPECT_TRUE(external->CoControllers().isEmpty());
    EXPECT_FALSE(external->IsDirty()) << "emptying on another type is a repair, not an edit";

    const auto sign = add(DeviceTypes::Display);
    ASSERT_EQ(sign->VisScreens().size(), 1) << "a new sign gets its first screen";
    EXPECT_TRUE(sign->IsDirty());
    EXPECT_EQ(sign->VisScreens().size(), 1) << "a second read adds nothing";
    // This sign's screens are deliberately not read before MarkClean. Reading them first would
    // create the screen early and leave nothing for the walk to complete.
    const auto unread = add(DeviceTypes::Display);
    unread->MarkClean();
    EXPECT_EQ(unread->VisScreens().size(), 1) << "marking clean walks the screens, which completes them";
    EXPECT_FALSE(unread->IsDirty()) << "what the walk completes belongs to the clean state";
    sign->SetType(DeviceTypes::NetAmpA);
    EXPECT_TRUE(sign->VisScreens().isEmpty());
}

TEST_F(DeviceEditorCollections, RemovingACoControllerAsksAndSelectsItsNeighbour)
{
    const auto external = add(DeviceTypes::ExtM920);
    external->AddCoControllerCommand().Execute();
    ASSERT_EQ(external->CoControllers().size(), 1);
    const auto added = external->CoControllers().at(0);
    EXPECT_EQ(added->IpAddress(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(external->CurrentlySelectedCoController(), added);
    coController(*external, QStringLiteral("10.0.0.2"));
    coController(*external, QStringLiteral("10.0.0.3"));

    external->SetCurrentlySelectedCoController(external->CoControllers().at(2));
    host->Answers.push_back(ContentDialogResult::Secondary);
    TestSupport::awaitTask(external->RemoveSelectedCoControllerAsync());
    EXPECT_EQ(external->CoControllers().size(), 3) << "declined";
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown.at(0).Content, QStringLiteral("Are you sure you wish to remove CoController at 10.0.0.3?"));

    // Keeps the object alive and reachable after its removal, when index 2 no longer exists; the
    // checks below need it again.
    const auto last = external->CoControllers().at(2);
    host->Answers.push_back(ContentDialogResult::Primary);
    TestSupport::awaitTask(external->RemoveSelectedCoControllerAsync());
    ASSERT_EQ(external->CoControllers().size(), 2);
    // Index 2 of three went, leaving 0 and 1, so the selection falls back to 1.
    EXPECT_EQ(external->CurrentlySelectedCoController(), external->CoControllers().at(1)) << "the new last one";
    EXPECT_TRUE(external->MyDeletedObjects().contains(last));

    // A selection that has gone from the list removes nothing and reports the failure.
    external->SetCurrentlySelectedCoController(last);
    // The answer is yes, so the unchanged count of two cannot be put down to a declined question.
    host->Answers.push_back(ContentDialogResult::Primary);
    TestSupport::awaitTask(external->RemoveSelectedCoControllerAsync());
    EXPECT_EQ(external->CoControllers().size(), 2);
    EXPECT_EQ(errors, QStringList({"Error removing Co Controller"}));
}

// The remove command asked twice for the same item while the first question is open removes it
// once: the run that answers last finds it gone and neither removes another item nor reports.
TEST_F(DeviceEditorCollections, ARemovalThatWaitedWhileAnotherTookItsItemRemovesNothing)
{
    const auto external = add(DeviceTypes::ExtM920);
    coController(*external, QStringLiteral("10.0.0.1"));
    const auto asked = coController(*external, QStringLiteral("10.0.0.2"));
    coController(*external, QStringLiteral("10.0.0.3"));
    external->SetCurrentlySelectedCoController(asked);
    // Questions now stay unanswered until Answer is called, which lets two removals overlap.
    host->HoldOpen = true;
    auto first = external->RemoveSelectedCoControllerAsync();
    auto second = external->RemoveSelectedCoControllerAsync();
    // Both questions must be open before the reply, or the runs would simply follow one another
    // and the test would prove nothing about overlap.
    ASSERT_EQ(host->Open, 2);
    // This one call releases both runs; no further answer is given before the two tasks are
    // awaited.
    host->Answer(ContentDialogResult::Primary);
    TestSupport::awaitTask(std::move(first));
    TestSupport::awaitTask(std::move(second));
    ASSERT_EQ(external->CoControllers().size(), 2);
    EXPECT_FALSE(external->CoControllers().contains(asked));
    EXPECT_EQ(external->CoControllers().at(1)->IpAddress(), QStringLiteral("10.0.0.3")) << "only the asked one went";
    EXPECT_EQ(external->CurrentlySelectedCoController(), external->CoControllers().at(1)) << "its neighbour stays selected";
    // The late run must not record the deletion a second time either.
    EXPECT_EQ(external->MyDeletedObjects().count(asked), 1);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(DeviceEditorCollections, TheLastScreenCannotBeRemoved)
{
    const auto sign = add(DeviceTypes::Display);
    const auto first = sign->VisScreens().at(0);
    sign->SetCurrentlySelectedVisScreen(first);
    // A screen is selected here, so it is the count of one that disables the command and not a
    // missing selection.
    EXPECT_FALSE(sign->RemoveVisScreenCommand().CanExecute()) << "one screen";
    sign->AddVisScreenCommand().Execute();
    ASSERT_EQ(sign->VisScreens().size(), 2);
    EXPECT_EQ(sign->CurrentlySelectedVisScreen(), sign->VisScreens().at(1));
    // Adding moved the selection to the new screen. Going back to index 0 tests removal from the
    // front, after which the survivor moves to index 0 and is selected.
    sign->SetCurrentlySelectedVisScreen(first);
    EXPECT_TRUE(sign->RemoveVisScreenCommand().CanExecute());
    host->Answers.push_back(ContentDialogResult::Primary);
    TestSupport::awaitTask(sign->RemoveSelectedVisScreenAsync());
    ASSERT_EQ(sign->VisScreens().size(), 1);
    EXPECT_EQ(host->Shown.at(0).Content, QStringLiteral("Are you sure you wish to delete Screen?"));
    EXPECT_EQ(sign->CurrentlySelectedVisScreen(), sign->VisScreens().at(0));
    EXPECT_FALSE(sign->RemoveVisScreenCommand().CanExecute());
}

TEST_F(DeviceEditorCollections, ASignsSummaryListsItsScreensZonesAndDisplays)
{
    const auto sign = add(DeviceTypes::Display);
    ASSERT_EQ(sign->VisScreens().size(), 1);
    sign->AddVisScreenCommand().Execute();
    qint32 number = 4;
    for (const auto& screen : sign->VisScreens()) {
        // The cast to a reference throws if the fixture's factory was not used, so the test fails
        // here and not on a misleading summary.
        auto& fake = dynamic_cast<FakeScreen&>(*screen);
        fake.Zone = number;
        // The first screen gets zone 4 and display 1, the second zone 5 and display 2, which gives
        // the ranges 4-5 and 1-2.
        fake.Display = number - 3;
        ++number;
    }
    EXPECT_EQ(sign->ExtraInfo(), QStringLiteral("Zone IDs (4-5) DisplayIds (1-2)"));
}

TEST_F(DeviceEditorCollections, ACoControllerKeepsOnlyAddressesInTheirCanonicalForm)
{
    struct Case {
        std::optional<QString> Set;
        QString Stored;
    };
    const Case cases[] = {
        {QStringLiteral("10.0.0.7"), QStringLiteral("10.0.0.7")},
        {QStringLiteral(" 10.0.0.7 "), QStringLiteral("10.0.0.7")},
        {QStringLiteral("lobby"), QStringLiteral("10.0.0.1")},
        {QStringLiteral("10.0.0.256"), QStringLiteral("10.0.0.1")},
        {QString(), QStringLiteral("0.0.0.0")},
        {std::nullopt, QStringLiteral("0.0.0.0")},
    };
    for (const auto& row : cases) {
        CoController subject;
        subject.SetIpAddress(QStringLiteral("10.0.0.1"));
        // Attached after the starting address is set, so it sees just the signals of the second
        // call.
        QSignalSpy spy(&subject, &GUI::QivViewModelBase::PropertyChanged);
        subject.SetIpAddress(row.Set);
        EXPECT_EQ(subject.IpAddress(), row.Stored) << row.Set.value_or(QStringLiteral("(none)")).toStdString();
        EXPECT_EQ(subject.DisplayString(), row.Stored);
        // Searches all recorded signals, since other properties may be announced along with the
        // address.
        bool announced = false;
        for (const auto& arguments : spy)
            announced = announced || arguments.at(0).toString() == QLatin1String("IpAddress");
        EXPECT_TRUE(announced) << "announced even when kept, so the editor reads it again";
    }
    EXPECT_EQ(CoController().DisplayString(), QStringLiteral("0.0.0.0"));
}

TEST_F(DeviceEditorCollections, ACoControllerEditGoesBackToTheAddressOfItsFirstBegin)
{
    CoController subject;
    subject.SetIpAddress(QStringLiteral("10.0.0.1"));
    subject.BeginEdit();
    subject.SetIpAddress(QStringLiteral("10.0.0.2"));
    subject.CancelEdit();
    EXPECT_EQ(subject.IpAddress(), QStringLiteral("10.0.0.1"));
    subject.SetIpAddress(QStringLiteral("10.0.0.3"));
    subject.BeginEdit();
    subject.SetIpAddress(QStringLiteral("10.0.0.4"));
    subject.CancelEdit();
    EXPECT_EQ(subject.IpAddress(), QStringLiteral("10.0.0.1")) << "the snapshot lives until EndEdit";
    subject.BeginEdit();
    subject.EndEdit();
    subject.SetIpAddress(QStringLiteral("10.0.0.5"));
    subject.BeginEdit();
    subject.SetIpAddress(QStringLiteral("10.0.0.6"));
    subject.CancelEdit();
    EXPECT_EQ(subject.IpAddress(), QStringLiteral("10.0.0.5"));
}

/// The first line of each validation failure of `object` that names `member`.
QStringList failuresOf(QObject& object, const QString& member)
{
    QStringList texts;
    for (const auto& failure : GUI::DataAnnotations::AnnotationValidator::Validate(object)) {
        // A failure may name several members, and one match is enough. The section call keeps the
        // text before the first line break and drops any detail after it.
        if (failure->MemberNames().contains(member))
            texts.append(failure->ErrorMessage().section(QLatin1Char('\n'), 0, 0));
    }
    return texts;
}

TEST_F(DeviceEditorCollections, ASignMakesRealScreensAndEveryItemOfBothListsMustBeValid)
{
    // Undoes the fixture's fake factory for this test, because the validation below is about
    // VisScreen itself.
    Device::SetVisScreenFactory(nullptr);
    const auto external = add(DeviceTypes::ExtM920);
    external->AddCoControllerCommand().Execute();
    EXPECT_EQ(failuresOf(*external, QStringLiteral("CoControllers")), QStringList{"All CoControllers must be valid"}) << "0.0.0.0 is no address";
    // Changes the item in place without touching the list, so the next validation has to look into
    // the items again.
    external->CoControllers().at(0)->SetIpAddress(QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(failuresOf(*external, QStringLiteral("CoControllers")).isEmpty());

    const auto sign = add(DeviceTypes::Display);
    // Yields null if the sign made some other kind of screen, hence the ASSERT before the pointer
    // is used.
    const auto screen = std::dynamic_pointer_cast<ConfigurationObjects::Devices::VisScreen>(sign->VisScreens().at(0));
    ASSERT_TRUE(screen) << "the program's signs get screens of their own";
    EXPECT_EQ(failuresOf(*sign, QStringLiteral("VisScreens")), QStringList{"All Screens must be valid"}) << "a screen without messages";
    // One message is enough to make the screen valid, and with it the sign's list.
    screen->AddVisScreenMessage(std::make_shared<ConfigurationObjects::Devices::VisScreenMessage>(screen.get()));
    EXPECT_TRUE(failuresOf(*sign, QStringLiteral("VisScreens")).isEmpty());
}

} // namespace
} // namespace DeviceTests

#include "DeviceEditorCollectionsTest.moc"
