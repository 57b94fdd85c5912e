// Screens of a visual sign and their messages: numbering, defaults, records, commands and edits.

#include "config/actions/AlertImage.h"
#include "config/devices/endpoints/VisScreen.h"
#include "config/devices/endpoints/VisScreenMessage.h"
#include "core/ConsoleSettings.h"
#include "core/Messages.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include "../DeviceFixture.h"

#include <QSettings>
#include <QTemporaryDir>

#include <limits>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::VisScreen;
using ConfigurationObjects::Devices::VisScreenMessage;
using ScreenPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IVisScreen>;

/// A display device whose screen list the test fills (the device's own list is the editor's).
class SignDisplay : public Device {
public:
    using Device::Device;
    // Returning the test's own view makes screens from addScreen() visible to code that asks the
    // device for its screens, such as the numbering by place.
    const GUI::ReadOnlyObservableList<ScreenPtr>& VisScreens() override { return m_screensView; }
    std::shared_ptr<VisScreen> addScreen()
    {
        // The screen keeps this display as its owner, and its default numbers depend on the
        // owner's screen list and group.
        auto screen = std::make_shared<VisScreen>(this);
        m_screens.Append(screen);
        return screen;
    }

private:
    GUI::ObservableList<ScreenPtr> m_screens;
    // Has to follow the list it wraps, because its initialiser refers to m_screens.
    GUI::ReadOnlyObservableList<ScreenPtr> m_screensView{m_screens};
};

class VisScreens : public DeviceFixture {
public:
    // Without a group the display stands alone and its screens are numbered on the device itself;
    // with one, they are counted across the group's displays.
    std::shared_ptr<SignDisplay> addDisplay(const std::shared_ptr<Device>& group = nullptr)
    {
        auto display = std::make_shared<SignDisplay>(root.get());
        display->SetType(DeviceTypes::Display);
        root->AddDevice(display);
        if (group)
            display->SetOwnerDeviceID(group->ID());
        return display;
    }

    static std::shared_ptr<VisScreenMessage> message(VisScreen& screen, qint32 id)
    {
        // Setting the ID before adding keeps it as given. A message added without one gets its ID
        // from the screen, as later tests check.
        auto made = std::make_shared<VisScreenMessage>(&screen);
        made->SetID(id);
        screen.AddVisScreenMessage(made);
        return made;
    }
};

TEST_F(VisScreens, NumberingDefaults)
{
    // A display with no sign group numbers its screens 1 and by their place on the device.
    auto lone = addDisplay();
    // Both screens are added before either is read, since a number stays fixed after its first
    // read.
    auto first = lone->addScreen();
    auto second = lone->addScreen();
    EXPECT_EQ(first->DisplayString(), QStringLiteral("Sign: 1, Zone: 1, Display: 1"));
    EXPECT_EQ(second->DisplayString(), QStringLiteral("Sign: 1, Zone: 1, Display: 2"));

    // In a group the screens are counted across the group's displays.
    auto group = add(DeviceTypes::SignGroup);
    auto left = addDisplay(group);
    auto right = addDisplay(group);
    auto leftScreen = left->addScreen();
    auto rightScreen = right->addScreen();
    // The right screen is read first and still gets sign 2, so the count follows the screens'
    // places in the group and not the order of reading. Its display number restarts at 1 because
    // that one counts within the device.
    EXPECT_EQ(rightScreen->DisplayString(), QStringLiteral("Sign: 2, Zone: 2, Display: 1"));
    EXPECT_EQ(leftScreen->DisplayString(), QStringLiteral("Sign: 1, Zone: 1, Display: 1"));

    // Numbers are fixed once read; clearing one makes the next read compute it again.
    right->addScreen();
    // The group now has three screens, but this one is still second, so the recomputed sign is 2
    // again. The zone was not cleared and simply stays.
    rightScreen->SetSignID(std::nullopt);
    EXPECT_EQ(rightScreen->SignID(), 2);
    EXPECT_EQ(rightScreen->ZoneID(), 2);
}

TEST_F(VisScreens, NewScreenAndMessageWriteTheirDefaults)
{
    // The default message address is built from this controller's address, so it has to exist
    // before the message is written.
    auto local = withLocalController(QStringLiteral("10.0.0.1"));
    auto display = addDisplay();
    auto screen = display->addScreen();
    // No ID is set, so the screen gives its first message ID 1.
    auto page = std::make_shared<VisScreenMessage>(screen.get());
    screen->AddVisScreenMessage(page);

    Model::VisScreen record;
    screen->ApplyToModel(record);
    EXPECT_EQ(record.Top, 0);
    EXPECT_EQ(record.Left, 0);
    EXPECT_EQ(record.Width, 1360);
    EXPECT_EQ(record.Height, 768);
    EXPECT_EQ(record.SignID, 1);
    EXPECT_EQ(record.ZoneID, 1);
    EXPECT_EQ(record.DisplayID, 1);
    ASSERT_TRUE(record.Messages);
    ASSERT_EQ(record.Messages->size(), 1);
    const Model::VisScreenMessage& written = record.Messages->at(0);
    EXPECT_EQ(written.ID, 1);
    EXPECT_EQ(written.MessageUrl, QStringLiteral("http://10.0.0.1/Orn/blank.html"));
    EXPECT_EQ(written.Format, QStringLiteral("HTML"));
    EXPECT_EQ(written.Priority, 6);
    EXPECT_EQ(written.RefreshRate, 3);
    EXPECT_EQ(written.Count, 0);
    EXPECT_EQ(written.HoldTime, 0);
    // No alert-image category exists here, and the map is then left out of the record instead of
    // being written empty.
    EXPECT_FALSE(record.AlertImageCategoryToImageID);
}

TEST_F(VisScreens, RecordsKeepWhatTheyCarry)
{
    auto screen = addDisplay()->addScreen();
    // Gives the screen a message of its own, to see that loading a record without a message list
    // does not remove it.
    message(*screen, 4)->SetMessageURL(QStringLiteral("http://a"));

    Model::VisScreen record;
    // Negative sizes are read as their absolute value. For the smallest 32-bit integer that is
    // 2147483648, which does not fit the signed type but does fit the unsigned one, so the
    // conversion must not negate it in signed arithmetic.
    record.Width = std::numeric_limits<qint32>::min();
    record.Height = -600;
    record.AlertImageCategoryToImageID.emplace();
    record.AlertImageCategoryToImageID->insert(3, 0);
    record.AlertImageCategoryToImageID->insert(9, 12);
    screen->ParseModel(record);
    // A record without messages keeps the screen's.
    ASSERT_EQ(screen->VisScreenMessages().size(), 1);
    EXPECT_EQ(screen->Width(), 2147483648u);
    EXPECT_EQ(screen->Height(), 600u);

    Model::VisScreen written;
    screen->ApplyToModel(written);
    EXPECT_EQ(written.Width, std::numeric_limits<qint32>::min()) << "written back as the record had it";
    // An ordinary negative size is not restored on writing: -600 was read as 600 and goes out as
    // 600.
    EXPECT_EQ(written.Height, 600);
    ASSERT_TRUE(written.AlertImageCategoryToImageID);
    EXPECT_EQ(written.AlertImageCategoryToImageID->size(), 2);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(written.AlertImageCategoryToImageID->value(3, -1), 0) << "0: no image";
    EXPECT_EQ(written.AlertImageCategoryToImageID->value(9), 12);
    ASSERT_TRUE(written.Messages);
    EXPECT_EQ(written.Messages->at(0).ID, 4);

    // A record with messages replaces them, IDs as stored.
    Model::VisScreen replacing;
    replacing.Messages = QList<Model::VisScreenMessage>{{}, {}};
    (*replacing.Messages)[0].ID = 3;
    (*replacing.Messages)[1].ID = 7;
    screen->ParseModel(replacing);
    ASSERT_EQ(screen->VisScreenMessages().size(), 2);
    // The next ID is the highest one plus one, 7 + 1 = 8. Counting the two messages would give 3,
    // which is already taken.
    EXPECT_EQ(screen->NextMessageID(), 8);
    auto added = std::make_shared<VisScreenMessage>(screen.get());
    screen->AddVisScreenMessage(added);
    EXPECT_EQ(added->ID(), 8);
    // Three messages are listed by now, with a line break between neighbours.
    EXPECT_EQ(screen->VisScreenMessageString().count(QStringLiteral("\r\n")), 2);
}

/// Category and image of each alert-image entry, in list order.
QList<std::pair<qint32, std::optional<qint32>>> entriesOf(VisScreen& screen)
{
    // Copies plain values out of the entries, so lists from two screens can be compared by content
    // and not by pointer.
    QList<std::pair<qint32, std::optional<qint32>>> entries;
    for (const auto& entry : screen.AlertImageEntries())
        entries.append({entry->CategoryID(), entry->AlertImageID()});
    return entries;
}

TEST_F(VisScreens, AlertImageEntriesFollowTheCategoriesAndTravelInTheRecord)
{
    using Entries = QList<std::pair<qint32, std::optional<qint32>>>;
    // The image address checked below must not be empty, and it is made with a controller in
    // place.
    withLocalController(QStringLiteral("10.0.0.1"));
    for (const qint32 id : {1, 2, 3})
        root->AlertImageCategoryStore.Append(std::make_shared<TestSupport::FakeAlertImageCategory>(id));
    // Image 5 belongs to category 2, the category that the record assigns it to.
    auto fire = std::make_shared<ConfigurationObjects::AlertImage>(root.get());
    fire->SetID(5);
    fire->SetCategoryID(2);
    fire->SetFileName(QStringLiteral("fire.png"));
    root->AlertImageStore.Append(fire);
    auto screen = addDisplay()->addScreen();
    EXPECT_EQ(entriesOf(*screen), (Entries{{1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}})) << "one empty entry per category";

    // A record's map replaces the entries in its order: 0 is no image, and a category the system
    // no longer has keeps its entry. The categories it leaves out are completed on reading.
    Model::VisScreen record;
    // The result is 2 and 9 in the record's order, then the missing 1 and 3 in the system's order.
    // Category 9 is not in the system and must survive, or saving would lose it.
    record.AlertImageCategoryToImageID = Model::OrderedMap<qint32, qint32>{{2, 5}, {9, 0}};
    screen->ParseModel(record);
    EXPECT_EQ(entriesOf(*screen), (Entries{{2, 5}, {9, std::nullopt}, {1, std::nullopt}, {3, std::nullopt}}));
    screen->ParseModel(Model::VisScreen{});
    EXPECT_EQ(screen->AlertImageEntries().size(), 4) << "a record without the map keeps the entries";

    Model::VisScreen written;
    screen->ApplyToModel(written);
    ASSERT_TRUE(written.AlertImageCategoryToImageID && written.AlertImageCategoryToImageUri);
    // The written order is that of the entries, so reading the record again gives the same list.
    EXPECT_EQ(written.AlertImageCategoryToImageID->keys(), (QList<qint32>{2, 9, 1, 3}));
    EXPECT_EQ(written.AlertImageCategoryToImageID->value(2), 5);
    EXPECT_EQ(written.AlertImageCategoryToImageID->value(9, -1), 0);
    EXPECT_EQ(written.AlertImageCategoryToImageUri->value(2), fire->ImageUri().toString());
    EXPECT_FALSE(fire->ImageUri().isEmpty());
    // The fallback "?" would come back if key 9 were absent; an empty value shows that the key is
    // written without an address.
    EXPECT_EQ(written.AlertImageCategoryToImageUri->value(9, QStringLiteral("?")), std::nullopt) << "no image, no address";

    // Category 3 sits at index 3 because the order is 2, 9, 1, 3. Category 7 has no entry, so the
    // second call changes nothing.
    screen->SetAlertImageEntry(3, 5);
    screen->SetAlertImageEntry(7, 5);
    EXPECT_EQ(entriesOf(*screen).at(3), std::make_pair(3, std::optional<qint32>(5)));
    EXPECT_EQ(screen->AlertImageEntries().size(), 4) << "no entry for a category the screen does not show";

    // A copy takes copies of the entries; choosing an image is an edit that a cancel takes back.
    const auto copy = screen->Clone();
    EXPECT_EQ(entriesOf(*copy), entriesOf(*screen));
    // Equal content but separate objects: an image chosen on the copy must not change the
    // original.
    EXPECT_NE(copy->AlertImageEntries().at(0), screen->AlertImageEntries().at(0));
    // Clears the changes made above, so the dirty flag checked below can only come from removing
    // the image inside the edit.
    screen->MarkClean();
    screen->BeginEdit();
    screen->SetAlertImageEntry(2, std::nullopt);
    EXPECT_TRUE(screen->GetIsDirty()) << "a changed image must be saved";
    screen->CancelEdit();
    EXPECT_EQ(screen->AlertImageEntries().at(0)->AlertImageID(), 5);
}

TEST_F(VisScreens, AddAndRemoveMessageCommands)
{
    // Declared before the settings so that it is destroyed after them, while their file is still
    // in use. The test's settings stay in this folder.
    QTemporaryDir folder;
    auto settings = std::make_shared<Helpers::ConsoleSettings>(
        std::make_unique<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    settings->SetDefaultVisScreenMessageUrl(QStringLiteral("http://signs/welcome.html"));
    Helpers::ConsoleSettings::SetCurrent(settings);

    auto screen = addDisplay()->addScreen();
    // Adding also selects the new message and gives it the address from the current settings.
    screen->AddMessageCommand().Execute();
    ASSERT_EQ(screen->VisScreenMessages().size(), 1);
    EXPECT_EQ(screen->CurrentlySelectedMessage(), screen->VisScreenMessages().at(0));
    EXPECT_EQ(screen->CurrentlySelectedMessage()->MessageURL(), QStringLiteral("http://signs/welcome.html"));
    EXPECT_FALSE(screen->RemoveMessageCommand().CanExecute()) << "the last message stays";
    screen->AddMessageCommand().Execute();
    screen->AddMessageCommand().Execute();
    EXPECT_TRUE(screen->RemoveMessageCommand().CanExecute());

    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    GUI::Messages::SetDialogHost(host);
    // The secondary button is the refusal. Answers are queued before the task runs, because the
    // removal asks its question while it is being awaited.
    host->Answers.push_back(Platform::ContentDialogResult::Secondary);
    TestSupport::awaitTask(screen->RemoveSelectedMessageAsync());
    EXPECT_EQ(screen->VisScreenMessages().size(), 3) << "declined";
    // Removing the last one selects the new last one; removing another selects its successor.
    host->Answers.push_back(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(screen->RemoveSelectedMessageAsync());
    ASSERT_EQ(screen->VisScreenMessages().size(), 2);
    EXPECT_EQ(screen->CurrentlySelectedMessage(), screen->VisScreenMessages().at(1));
    const auto second = screen->VisScreenMessages().at(1);
    // Selecting the first of two covers the successor rule: its removal moves the selection to the
    // remaining message, and then the command is disabled.
    screen->SetCurrentlySelectedMessage(screen->VisScreenMessages().at(0));
    host->Answers.push_back(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(screen->RemoveSelectedMessageAsync());
    EXPECT_EQ(screen->CurrentlySelectedMessage(), second);
    EXPECT_FALSE(screen->RemoveMessageCommand().CanExecute());
    GUI::Messages::SetDialogHost(nullptr);

    // A question that cannot be asked is reported and removes nothing.
    screen->AddMessageCommand().Execute();
    QStringList errors;
    QObject window;
    // The list is declared before the object that the handler is tied to, so it is destroyed later
    // and the captured reference stays valid as long as that object lives.
    GUI::Messages::RegisterErrorHandler(&window, [&errors](const QString& text) { errors.append(text); });
    TestSupport::awaitTask(screen->RemoveSelectedMessageAsync());
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error removing message")});
    EXPECT_EQ(screen->VisScreenMessages().size(), 2);

    // A removal that waits on its question while another removes the same message removes
    // nothing more.
    screen->AddMessageCommand().Execute();
    ASSERT_EQ(screen->VisScreenMessages().size(), 3);
    auto held = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Keeps the questions open, so both removals are started for the same selected message before
    // either has an answer.
    held->HoldOpen = true;
    GUI::Messages::SetDialogHost(held);
    auto firstRun = screen->RemoveSelectedMessageAsync();
    auto secondRun = screen->RemoveSelectedMessageAsync();
    EXPECT_EQ(held->Open, 2);
    // This one answer lets both runs finish. The first removes the message; the second finds it
    // gone and must not take the newly selected one, so 3 messages become 2 and not 1.
    held->Answer(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(std::move(firstRun));
    TestSupport::awaitTask(std::move(secondRun));
    EXPECT_EQ(screen->VisScreenMessages().size(), 2);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error removing message")}) << "the second run reports nothing";
    // The dialog host and the current settings are shared by the whole process, so both are reset
    // for the tests that follow.
    GUI::Messages::SetDialogHost(nullptr);
    Helpers::ConsoleSettings::SetCurrent(nullptr);
}

// Cancelling used to keep edited sign, zone and display numbers and the message list.
TEST_F(VisScreens, CancelRestoresNumbersPlaceAndMessages)
{
    auto screen = addDisplay()->addScreen();
    const auto kept = message(*screen, 1);
    kept->SetPriority(2);
    // Sign is set by hand, while zone and display are left unset. This separates restoring a value
    // from restoring the unset state, which is computed again on the next read.
    screen->SetSignID(5);
    screen->SetTop(10);

    screen->BeginEdit();
    screen->SetSignID(6);
    screen->SetZoneID(7);
    screen->SetDisplayID(8);
    screen->SetTop(20);
    screen->SetWidth(800);
    // The message is changed and then removed in the same edit. The cancel has to bring back the
    // very same object with its old priority, and drop the message added after it.
    kept->SetPriority(9);
    screen->RemoveVisScreenMessage(kept);
    message(*screen, 2);
    screen->CancelEdit();

    EXPECT_EQ(screen->SignID(), 5);
    EXPECT_EQ(screen->ZoneID(), 1) << "never set: computed again";
    EXPECT_EQ(screen->DisplayID(), 1);
    EXPECT_EQ(screen->Top(), 10);
    EXPECT_EQ(screen->Width(), 1360u);
    ASSERT_EQ(screen->VisScreenMessages().size(), 1);
    EXPECT_EQ(screen->VisScreenMessages().at(0), kept);
    EXPECT_EQ(kept->Priority(), 2) << "the message's own edit is cancelled too";
}

TEST_F(VisScreens, CloneCopiesMessagesForTheNewOwner)
{
    auto display = addDisplay();
    auto screen = display->addScreen();
    // A non-default ID and address show that the copy takes over the message's values and does not
    // create a new default one.
    message(*screen, 3)->SetMessageURL(QStringLiteral("http://b"));
    screen->SetLeft(40);
    auto other = addDisplay();
    // Through the interface, as the device copies its screens.
    const ScreenPtr copy = screen->CloneFor(other.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Owner(), other.get());
    EXPECT_EQ(copy->Left(), 40);
    ASSERT_EQ(copy->VisScreenMessages().size(), 1);
    const auto copied = copy->VisScreenMessages().at(0);
    EXPECT_NE(copied, screen->VisScreenMessages().at(0));
    EXPECT_EQ(copied->ID(), 3);
    EXPECT_EQ(copied->MessageURL(), QStringLiteral("http://b"));
    // The copied message lives on the copy: it must not point back at a screen that may be gone.
    EXPECT_EQ(copied->ParentScreen(), copy.get());
    EXPECT_EQ(copy->AlertImageEntries().size(), screen->AlertImageEntries().size());
}

} // namespace
} // namespace DeviceTests
