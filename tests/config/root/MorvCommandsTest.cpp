// The root's page commands: what the add commands make and select, how the remove commands ask,
// remove and select a neighbour, what they refuse, the event moves and the controller commands.
#include "config/actions/AlertImageCategory.h"
#include "config/actions/Event.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/UserGroup.h"
#include "config/controllers/MorvSkerrit.h"
#include "config/controllers/RemoteM920Controller.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/root/MorvCommands.h"
#include "config/root/MorvNumbering.h"
#include "config/root/RootLists.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/Messages.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <QCoro/QCoroTimer>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using ConfigurationObjects::AlertImageCategory;
using ConfigurationObjects::Event;
using ConfigurationObjects::Morv;
using ConfigurationObjects::MorvCommands;
using ConfigurationObjects::MorvTake;
using ConfigurationObjects::ScheduledAction;
using ConfigurationObjects::Controllers::MorvSkerrit;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
using Platform::ContentDialogResult;
using Types::TakeTypes;
using Id = MorvCommands::Id;

namespace {

// The remove commands go ahead on the primary button and take the secondary one as a refusal, so
// the scripted answers below read as the operator's reply.
constexpr auto Yes = ContentDialogResult::Primary;
constexpr auto No = ContentDialogResult::Secondary;

// Each test gets its own root, dialog host and error list. The members are built before the
// constructor body runs, so a message raised while the root is being built does not land in
// errors; an empty errors list speaks for what happened after set-up.
class MorvCommandsTest : public ::testing::Test {
protected:
    MorvCommandsTest()
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
    }
    // The dialog host is global to GUI::Messages, so it is taken out again before the next test.
    // The destructor body runs while the members still exist.
    ~MorvCommandsTest() override { GUI::Messages::SetDialogHost(nullptr); }

    Morv& root() { return *site.Root; }
    // Starts the action by its Id and waits until it has finished, question included. This does
    // not go through the command's Execute, so a test can also reach an action whose command
    // cannot run.
    void run(Id id) { TestSupport::awaitTask(root().Commands().RunAsync(id)); }
    // Makes a take, numbers it and appends it without selecting it. The ID is the list size before
    // the append plus one: the first take gets 1, the second 2. Numbers stay unique only if no
    // take is removed between two calls. The questions quote both name and ID.
    std::shared_ptr<MorvTake> take(const QString& name)
    {
        auto made = std::make_shared<MorvTake>(&root(), TakeTypes::Take);
        made->SetDescription(name);
        made->SetID(qint32(root().Takes().size()) + 1);
        root().AddTake(made);
        return made;
    }
    // Collects the text of each question put to the scripted host, in the order shown. An empty
    // result means that no question was asked.
    QStringList asked() const
    {
        QStringList texts;
        for (const auto& request : host->Shown)
            texts.append(request.Content);
        return texts;
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    QObject window;
    QStringList errors;
    // Declared last, so it is destroyed first: the root goes while the host, the window and the
    // error list that its messages may reach are still there.
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
};

// ---- Add commands ----

struct AddCase {
    const char* Label;
    // Pointer to the accessor, not to the command itself, because the command belongs to a root
    // that exists only inside the test. It is resolved as (root().*c.Command)() at the time of
    // use.
    GUI::RelayCommand& (Morv::*Command)();
    /// The items of the list the command appends to.
    std::function<QList<GUI::ViewModelPtr>(Morv&)> Items;
    // Reads the matching selection, converted to the common base so that it can be compared with
    // an entry from Items.
    std::function<GUI::ViewModelPtr(Morv&)> Selected;
    const char* Name;
    /// The new object's name and, where the command sets it, its ID.
    std::function<std::pair<QString, qint32>(const GUI::ViewModelPtr&)> NameAndId;
};

// Copies a list of any item type into a list of base pointers, so that one loop can handle all the
// cases. The result is a snapshot: a copy taken before an add keeps its old size.
template <class T>
QList<GUI::ViewModelPtr> objects(const GUI::ReadOnlyObservableList<std::shared_ptr<T>>& list)
{
    QList<GUI::ViewModelPtr> result;
    for (const auto& item : list)
        result.append(std::dynamic_pointer_cast<GUI::QivViewModelBase>(item));
    return result;
}

// For objects whose ID the add command test does not compare: the -1 tells the loop to skip the
// number check. T must be the class the command really makes, as the cast result is used directly.
// An unset description becomes an empty string and so fails the name comparison.
template <class T>
std::pair<QString, qint32> descriptionOf(const GUI::ViewModelPtr& object)
{
    auto typed = std::dynamic_pointer_cast<T>(object);
    return {typed->Description().value_or(QString()), -1};
}

TEST_F(MorvCommandsTest, EachAddCommandAppendsANamedDirtyObjectAndSelectsIt)
{
    using namespace ConfigurationObjects;
    // One row for each add command that makes its object without asking. Takes, chimes and prompts
    // share the class MorvTake and differ in the list they go to, so a command that appended to
    // the wrong list would show up in the size check.
    const std::vector<AddCase> cases{
        {"take", &Morv::AddTakeCommand, [](Morv& r) { return objects(r.Takes()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedTake()); }, "New Recorded Message",
         &descriptionOf<MorvTake>},
        {"chime", &Morv::AddChimeCommand, [](Morv& r) { return objects(r.Chimes()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedChime()); }, "New Chime",
         &descriptionOf<MorvTake>},
        {"prompt", &Morv::AddTelephonePromptCommand, [](Morv& r) { return objects(r.TelephonePrompts()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedTelephonePrompt()); }, "New Prompt",
         &descriptionOf<MorvTake>},
        {"scheduled action", &Morv::AddScheduledActionCommand, [](Morv& r) { return objects(r.ScheduledActions()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedScheduledAction()); },
         "New Scheduled Action", &descriptionOf<ScheduledAction>},
        {"event", &Morv::AddEventCommand, [](Morv& r) { return objects(r.EventList()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedEvent()); }, "New Event",
         &descriptionOf<Event>},
        {"alert image category", &Morv::AddAlertImageCategoryCommand, [](Morv& r) { return objects(r.AlertImageCategories()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedAlertImageCategory()); },
         "New Alert Image Category",
         [](const GUI::ViewModelPtr& o) {
             auto category = std::dynamic_pointer_cast<AlertImageCategory>(o);
             // No ID is compared here: a category gets its number when it is first read, not when
             // the command adds it.
             return std::pair{category->Name().value_or(QString()), -1};
         }},
        {"login", &Morv::AddMicPasswordCommand, [](Morv& r) { return objects(r.MicPasswordList()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedMicPassword()); }, "New Mic Password",
         [](const GUI::ViewModelPtr& o) {
             auto login = std::dynamic_pointer_cast<MicPassword>(o);
             // Logins and user groups return their real ID, which turns on the check for
             // consecutive numbers in the loop.
             return std::pair{login->Description().value_or(QString()), login->ID()};
         }},
        {"user group", &Morv::AddUserGroupCommand, [](Morv& r) { return objects(r.GroupList()); },
         [](Morv& r) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(r.CurrentlySelectedUserGroup()); }, "New User Group",
         [](const GUI::ViewModelPtr& o) {
             auto group = std::dynamic_pointer_cast<UserGroup>(o);
             return std::pair{group->Name().value_or(QString()), group->ID()};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const auto before = c.Items(root());
        // Cleared for each case, since the adds of the case before have left the root dirty and
        // would hide a command that forgets to mark it. The command then runs twice, so that the
        // second object must take over the selection and follow the first in number.
        root().MarkClean();
        (root().*c.Command)().Execute();
        (root().*c.Command)().Execute();
        const auto after = c.Items(root());
        // An assertion rather than an expectation, because the two reads from the end of the list
        // below need both new entries to exist.
        ASSERT_EQ(after.size(), before.size() + 2);
        const auto first = after.at(after.size() - 2);
        const auto second = after.last();
        EXPECT_EQ(c.Selected(root()), second);
        const auto [firstName, firstId] = c.NameAndId(first);
        const auto [secondName, secondId] = c.NameAndId(second);
        EXPECT_EQ(firstName, QString::fromLatin1(c.Name));
        EXPECT_EQ(secondName, QString::fromLatin1(c.Name));
        EXPECT_TRUE(second->GetIsDirty());
        EXPECT_TRUE(root().GetIsDirty());
        // With real IDs the two adds must be neighbours: if the first object got 3, the second
        // must have 4. Objects reported with -1 skip this.
        if (secondId != -1) {
            EXPECT_EQ(secondId, firstId + 1) << "numbered by the root when added";
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MorvCommandsTest, ANewSelectionAsksTheDependentCommandAgain)
{
    root().AddChimeCommand().Execute();
    // Both spies are attached after the first add, so they see only the change from the first
    // chime to the second.
    QSignalSpy canRun(&root().RemoveChimeCommand(), &GUI::RelayCommand::CanExecuteChanged);
    QSignalSpy selection(&root(), &Morv::PropertyChanged);
    root().AddChimeCommand().Execute();
    // Exactly one signal: the change of selection asks bound buttons once, not once for the append
    // and again for the selection.
    EXPECT_EQ(canRun.count(), 1);
    // The signal's only argument is the property name, so the spy is searched for an argument list
    // holding just that name.
    EXPECT_TRUE(selection.contains(QVariantList{QStringLiteral("CurrentlySelectedChime")}));
    EXPECT_TRUE(root().RemoveChimeCommand().CanExecute());
}

TEST_F(MorvCommandsTest, ASelectionReachesTheCommandsNamedAfterIt)
{
    // The selections name the commands they concern; each name must reach its own command.
    const std::vector<std::pair<const char*, GUI::RelayCommand& (Morv::*)()>> commands{
        {"RemoveAlertImageCategoryCommand", &Morv::RemoveAlertImageCategoryCommand},
        {"AddAlertImageCategoryCommand", &Morv::AddAlertImageCategoryCommand},
        {"AddSystemCommand", &Morv::AddSystemCommand},
        {"DeleteSystemCommand", &Morv::DeleteSystemCommand},
        {"AddTakeCommand", &Morv::AddTakeCommand},
        {"RemoveTakeCommand", &Morv::RemoveTakeCommand},
        {"AddScheduledActionCommand", &Morv::AddScheduledActionCommand},
        {"RemoveScheduledActionCommand", &Morv::RemoveScheduledActionCommand},
        {"AddChimeCommand", &Morv::AddChimeCommand},
        {"RemoveChimeCommand", &Morv::RemoveChimeCommand},
        {"AddTelephonePromptCommand", &Morv::AddTelephonePromptCommand},
        {"RemoveTelephonePromptCommand", &Morv::RemoveTelephonePromptCommand},
        {"AddUserGroupCommand", &Morv::AddUserGroupCommand},
        {"RemoveUserGroupCommand", &Morv::RemoveUserGroupCommand},
        {"AddMicPasswordCommand", &Morv::AddMicPasswordCommand},
        {"RemoveMicPasswordCommand", &Morv::RemoveMicPasswordCommand},
        {"AddTelephoneTemplateCommand", &Morv::AddTelephoneTemplateCommand},
        {"RemoveTelephoneTemplateCommand", &Morv::RemoveTelephoneTemplateCommand},
        {"AddEventCommand", &Morv::AddEventCommand},
        {"RemoveEventCommand", &Morv::RemoveEventCommand},
        {"MoveEventUpCommand", &Morv::MoveEventUpCommand},
        {"MoveEventDownCommand", &Morv::MoveEventDownCommand},
    };
    // Compares addresses: the name must lead to the very object the accessor returns, since a
    // signal raised on any other object would not reach the buttons bound to this one.
    for (const auto& [name, command] : commands)
        EXPECT_EQ(root().Commands().Find(QString::fromLatin1(name)), &(root().*command)()) << name;
    // A property name is not a command name, and a lookup that finds nothing gives null instead of
    // some default command.
    EXPECT_EQ(root().Commands().Find(QStringLiteral("CurrentlySelectedTake")), nullptr);

    QSignalSpy canRemove(&root().RemoveTakeCommand(), &GUI::RelayCommand::CanExecuteChanged);
    QSignalSpy canDelete(&root().DeleteSystemCommand(), &GUI::RelayCommand::CanExecuteChanged);
    // The spy already runs while the take is appended, so the single signal expected below covers
    // the append and the selection together.
    root().SetCurrentlySelectedTake(take(QStringLiteral("A")));
    // The selection must hold a controller first; otherwise setting it to null would be no change
    // and the count below would prove nothing.
    ASSERT_NE(root().CurrentlySelectedSystem(), nullptr);
    root().SetCurrentlySelectedSystem(nullptr);
    EXPECT_EQ(canRemove.count(), 1);
    EXPECT_EQ(canDelete.count(), 1);
}

TEST_F(MorvCommandsTest, EachListsSelectionTellsItsOwnRemoveCommand)
{
    // A list's row names the selection its commands work on: a row naming another selection would
    // leave a page's remove button as it was.
    int rows = 0;
    // The rows have different item types, hence the generic lambda. It runs once per list, and a
    // return inside it skips that one row, not the rest.
    ConfigurationObjects::RootLists::ForEachWithCommands([&](const auto& row) {
        const auto& commands = row.Commands;
        if (!commands.Add.Make)
            return; // the controllers: AddSystem asks first (ASelectionReachesTheCommandsNamedAfterIt)
        SCOPED_TRACE(row.Part);
        ++rows;
        auto& remove = root().Commands().Command(commands.Remove.Command);
        const auto made = commands.Add.Make(root(), QStringLiteral("Made"));
        // Attached after the object is made, so only the selection set through the row's own
        // member is counted.
        QSignalSpy told(&remove, &GUI::RelayCommand::CanExecuteChanged);
        (root().*commands.Selection).Set(made);
        EXPECT_EQ(told.count(), 1);
    });
    // Guards against a loop that checks nothing. Nine are the add commands named in the test above
    // without AddSystemCommand.
    EXPECT_EQ(rows, 9);
}

// ---- Remove commands ----

TEST_F(MorvCommandsTest, RemovingSelectsTheItemAtThePlaceOrTheNewLastOrNone)
{
    const auto a = take(QStringLiteral("A"));
    const auto b = take(QStringLiteral("B"));
    const auto c = take(QStringLiteral("C"));
    const auto d = take(QStringLiteral("D"));
    host->Answers = {Yes, Yes, Yes, Yes, Yes};

    // B stands at index 1 of A, B, C, D. After its removal index 1 holds C, which becomes the
    // selection.
    root().SetCurrentlySelectedTake(b);  // middle: its successor takes its place
    run(Id::RemoveTake);
    EXPECT_EQ(root().Takes().items(), (QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>{a, c, d}));
    EXPECT_EQ(root().CurrentlySelectedTake(), c);

    // D stands at index 2 of A, C, D. Nothing is left at index 2 afterwards, so the selection
    // falls back to the last item, C at index 1.
    root().SetCurrentlySelectedTake(d);  // last: the new last
    run(Id::RemoveTake);
    EXPECT_EQ(root().CurrentlySelectedTake(), c);

    // No selection is set by hand from here: the first call removes C, which leaves A selected,
    // and the second removes A. This shows that repeated removing works its way through the list.
    run(Id::RemoveTake);
    run(Id::RemoveTake);
    EXPECT_TRUE(root().Takes().isEmpty());
    EXPECT_EQ(root().CurrentlySelectedTake(), nullptr) << "the only one went";
    EXPECT_FALSE(root().RemoveTakeCommand().CanExecute());

    // The number in the question is the take's own ID, not its place: D is still Take 4 although
    // it was third in the list when it was removed.
    EXPECT_EQ(asked().join(u'|'), QStringLiteral("Are you sure you wish to delete B - [Take 2]?|Are you sure you wish to delete D - [Take 4]?|"
                                                 "Are you sure you wish to delete C - [Take 3]?|Are you sure you wish to delete A - [Take 1]?"));
    EXPECT_EQ(root().DeletedObjects().size(), 4) << "recorded for deletion on the controller";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MorvCommandsTest, TheCommandStartsTheQuestionItself)
{
    take(QStringLiteral("Only"));
    host->Answers = {Yes};
    // Execute only starts the question and hands back no task to await, so the test waits for the
    // list to become empty. No selection was set either: the only take counts as the selected one.
    root().RemoveTakeCommand().Execute();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return root().Takes().isEmpty(); }));
    EXPECT_EQ(root().CurrentlySelectedTake(), nullptr);
}

TEST_F(MorvCommandsTest, AnAnswerThatComesAfterTheSystemClosedTouchesNothing)
{
    // The operator answers after the window (and its root) went away.
    struct SlowHost : Platform::IContentDialogHost {
        // Set just before the answer is returned, so the test can tell an open question from an
        // answered one.
        bool Answered = false;
        QCoro::Task<ContentDialogResult> ShowAsync(Platform::ContentDialogRequest) override
        {
            // The wait suspends the coroutine and lets the caller go on, which gives the test time
            // to drop the root while the question is open.
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            Answered = true;
            co_return Yes;
        }
    };
    auto slow = std::make_shared<SlowHost>();
    GUI::Messages::SetDialogHost(slow);
    take(QStringLiteral("A"));
    // Started through the command and not through run, which would wait for the answer and leave
    // no moment at which the question is still open.
    root().RemoveTakeCommand().Execute();
    EXPECT_FALSE(slow->Answered);
    // Replaces the whole site with an empty one, which lets go of the root. From here on root()
    // must not be called in this test.
    site = {};
    ASSERT_TRUE(TestSupport::waitUntil([&] { return slow->Answered; }));
    // Answered turns true before the command resumes with the result, so events are processed once
    // more to let that continuation run. A continuation that still used the root would act here,
    // on an object that is gone.
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MorvCommandsTest, TemplatesReselectAmongThoseAPageLists)
{
    auto menu = [&](qint32 id) {
        auto made = std::make_shared<TelephoneTemplate>(&root(), id);
        root().AddTelephoneTemplate(made);
        return made;
    };
    const auto first = menu(5);
    const auto last = menu(6);
    // Added last, so it directly follows the template to be removed. In the list 5, 6, 999 the
    // removal of 6 puts 999 at the freed place, yet the selection must go to 5.
    menu(TelephoneTemplate::TelephoneTemplateIdUsePassword);
    host->Answers = {Yes};
    root().SetCurrentlySelectedTelephoneTemplate(last);
    run(Id::RemoveTelephoneTemplate);
    EXPECT_EQ(root().CurrentlySelectedTelephoneTemplate(), first) << "999 is never the neighbour";
    // The reserved template is passed over for the selection only; it stays in the list, so three
    // less one leaves two.
    EXPECT_EQ(root().TelephoneTemplates().size(), 2);
}

TEST_F(MorvCommandsTest, AnsweringNoKeepsTheObjectAndTwoCommandsStillClearTheSelection)
{
    root().AddChimeCommand().Execute();
    const auto chime = root().CurrentlySelectedChime();
    root().AddUserGroupCommand().Execute();
    // The second group makes the cleared selection visible: the selection is then on the second
    // group, and a fresh read falls back to the first. With a single group both would be the same
    // object.
    root().AddUserGroupCommand().Execute();
    const auto firstGroup = root().GroupList().at(0);
    root().AddMicPasswordCommand().Execute();
    // The set-up has made the root dirty; cleaned here, the flag at the end speaks only for the
    // three refused removals.
    root().MarkClean();
    host->Answers = {No, No, No};

    run(Id::RemoveChime);
    EXPECT_EQ(root().Chimes().size(), 1);
    EXPECT_EQ(root().CurrentlySelectedChime(), chime);

    // The chime keeps its selection on a refusal, while the group and the login commands clear
    // theirs whatever the answer is. Since a read fills the selection again, only the change
    // signal can show that it was cleared.
    QSignalSpy changes(&root(), &Morv::PropertyChanged);
    run(Id::RemoveUserGroup);
    EXPECT_EQ(root().GroupList().size(), 2);
    EXPECT_TRUE(changes.contains(QVariantList{QStringLiteral("CurrentlySelectedUserGroup")})) << "cleared";
    EXPECT_EQ(root().CurrentlySelectedUserGroup(), firstGroup) << "the next read picks the first again";

    run(Id::RemoveMicPassword);
    EXPECT_EQ(root().MicPasswordList().size(), 1);
    EXPECT_TRUE(changes.contains(QVariantList{QStringLiteral("CurrentlySelectedMicPassword")}));

    EXPECT_FALSE(root().GetIsDirty());
    EXPECT_TRUE(root().DeletedObjects().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MorvCommandsTest, RemovingALoginOrGroupClearsTheSelectionAndRecordsNothing)
{
    root().AddUserGroupCommand().Execute();
    root().AddMicPasswordCommand().Execute();
    root().MarkClean();
    host->Answers = {Yes, Yes};
    run(Id::RemoveUserGroup);
    run(Id::RemoveMicPassword);
    EXPECT_TRUE(root().GroupList().isEmpty());
    EXPECT_TRUE(root().MicPasswordList().isEmpty());
    // With the list empty the read has nothing to pick, so the selection stays null, unlike after
    // a refusal.
    EXPECT_EQ(root().CurrentlySelectedUserGroup(), nullptr);
    EXPECT_TRUE(root().DeletedObjects().isEmpty()) << "written whole with the configuration";
    EXPECT_TRUE(root().GetIsDirty());
}

TEST_F(MorvCommandsTest, BuiltInPromptsTemplatesAndCategoriesCannotBeRemoved)
{
    // Returns the root's own prompt with this number if it has one, so that no second prompt with
    // the same ID is added, and otherwise makes and adds one.
    const auto promptWithID = [&](qint32 id) {
        for (const auto& prompt : root().TelephonePrompts()) {
            if (prompt->ID() == id)
                return prompt;
        }
        auto made = std::make_shared<MorvTake>(&root(), TakeTypes::TelephonePrompt);
        made->SetID(id);
        root().AddTelephonePrompt(made);
        // The conversion is needed: both returns of the lambda must have the same type, and the
        // list yields interface pointers.
        return std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>(made);
    };
    for (const qint32 id : ConfigurationObjects::MorvNumbering::BuiltInTelephonePromptIDs) {
        root().SetCurrentlySelectedTelephonePrompt(promptWithID(id));
        EXPECT_FALSE(root().RemoveTelephonePromptCommand().CanExecute()) << id;
    }
    // An operator's prompt may carry any other number, also one from 900 up.
    for (const qint32 id : {12, 899, 900, 950, 9099, 9209}) {
        root().SetCurrentlySelectedTelephonePrompt(promptWithID(id));
        EXPECT_TRUE(root().RemoveTelephonePromptCommand().CanExecute()) << id;
    }

    for (const qint32 id : {999, 990, 991, 992}) {
        auto menu = std::make_shared<TelephoneTemplate>(&root(), id);
        root().AddTelephoneTemplate(menu);
        root().SetCurrentlySelectedTelephoneTemplate(menu);
        EXPECT_FALSE(root().RemoveTelephoneTemplateCommand().CanExecute()) << id;
    }
    // Never added to the list, yet its command can run: for templates the check goes by the ID and
    // not by membership. The events below behave differently.
    auto own = std::make_shared<TelephoneTemplate>(&root(), 4);
    root().SetCurrentlySelectedTelephoneTemplate(own);
    EXPECT_TRUE(root().RemoveTelephoneTemplateCommand().CanExecute());

    const auto categories = root().AlertImageCategories().items();
    ASSERT_EQ(categories.size(), Morv::AlertImageCategorySlots);
    // Each built-in slot is tried, since each must be refused for itself. The list was copied
    // first, so the later add does not alter it.
    for (const auto& category : categories) {
        root().SetCurrentlySelectedAlertImageCategory(category);
        EXPECT_FALSE(root().RemoveAlertImageCategoryCommand().CanExecute()) << category->ID();
    }
    // The new category comes after the eight built-in slots, and the add command selects it, so
    // the remove command now looks at an object that may go.
    root().AddAlertImageCategoryCommand().Execute();
    EXPECT_TRUE(root().RemoveAlertImageCategoryCommand().CanExecute()) << "ID 9 on its first read";

    // Run directly, the action refuses the same objects without asking.
    root().SetCurrentlySelectedTelephonePrompt(promptWithID(9100));
    root().SetCurrentlySelectedAlertImageCategory(categories.first());
    run(Id::RemoveTelephonePrompt);
    run(Id::RemoveAlertImageCategory);
    // One check for both runs: neither the prompt nor the category led to a question, so the
    // refusal comes before the dialog.
    EXPECT_TRUE(host->Shown.isEmpty());
}

TEST_F(MorvCommandsTest, RemovingACategoryReselectsWithinTheCompletedList)
{
    // With eight slots in front, the two added categories stand at index 8 and 9. Removing the
    // first moves the second to index 8 and leaves nine in all.
    root().AlertImageCategories();  // as a page shows them: the built-in slots first
    root().AddAlertImageCategoryCommand().Execute();
    const auto added = root().CurrentlySelectedAlertImageCategory();
    root().AddAlertImageCategoryCommand().Execute();
    const auto next = root().CurrentlySelectedAlertImageCategory();
    root().SetCurrentlySelectedAlertImageCategory(added);
    host->Answers = {Yes};
    run(Id::RemoveAlertImageCategory);
    ASSERT_EQ(root().AlertImageCategories().size(), 9);
    EXPECT_EQ(root().AlertImageCategories().at(8), next);
    EXPECT_EQ(root().CurrentlySelectedAlertImageCategory(), next);
    EXPECT_TRUE(root().DeletedObjects().contains(std::dynamic_pointer_cast<GUI::QivViewModelBase>(added)));
}

TEST_F(MorvCommandsTest, ASelectionOutsideItsListIsReportedAndNothingChanges)
{
    const auto listed = take(QStringLiteral("Listed"));
    auto stray = std::make_shared<MorvTake>(&root(), TakeTypes::Take);
    stray->SetDescription(QStringLiteral("Stray"));
    // Any number the listed take does not have; it appears in the question and so shows which
    // object was asked about.
    stray->SetID(9);
    root().SetCurrentlySelectedTake(stray);
    auto strayAction = std::make_shared<ScheduledAction>(&root());
    // Puts one action in the list and selects it; the next line moves the selection to an action
    // the list does not contain.
    root().AddScheduledActionCommand().Execute();
    root().SetCurrentlySelectedScheduledAction(strayAction);
    root().MarkClean();
    // A single answer is enough, because the two commands fail at different points: the take
    // command asks first and looks for the position after the yes, the scheduled action command
    // looks for the position first.
    host->Answers = {Yes};

    run(Id::RemoveTake);
    run(Id::RemoveScheduledAction);
    // The two reports differ as well: the take command adds the reason to its text, the scheduled
    // action command gives its fixed text alone.
    EXPECT_EQ(errors, (QStringList{"Error removing take: The selected item is not in its list.", "Error removing scheduled action"}));
    EXPECT_EQ(asked().join(u'|'), QStringLiteral("Are you sure you wish to delete Stray - [Take 9]?"))
        << "a position taken first fails before asking";
    EXPECT_EQ(root().Takes().size(), 1);
    EXPECT_EQ(root().ScheduledActions().size(), 1);
    // After a failed removal the stray selection is left as it was, not moved to a neighbour or
    // cleared.
    EXPECT_EQ(root().CurrentlySelectedTake(), stray);
    EXPECT_EQ(root().CurrentlySelectedScheduledAction(), strayAction);
    EXPECT_FALSE(root().GetIsDirty());
    EXPECT_TRUE(root().DeletedObjects().isEmpty());
}

TEST_F(MorvCommandsTest, AFailedQuestionIsReportedWithTheCommandsText)
{
    take(QStringLiteral("A"));
    root().AddChimeCommand().Execute();
    // Taken out only after the set-up, so that both questions fail at the moment they are asked.
    GUI::Messages::SetDialogHost(nullptr);
    run(Id::RemoveTake);
    run(Id::RemoveChime);
    ASSERT_EQ(errors.size(), 2);
    // Only the beginning is compared: the command's text followed by the start of the reason. The
    // chime command below reports its text without a reason.
    EXPECT_TRUE(errors.at(0).startsWith(QStringLiteral("Error removing take: No dialog host"))) << errors.at(0).toStdString();
    EXPECT_EQ(errors.at(1), QStringLiteral("Error removing chime"));
    EXPECT_EQ(root().Takes().size(), 1);
    EXPECT_EQ(root().Chimes().size(), 1);
}

// ---- Events ----

TEST_F(MorvCommandsTest, RemovingAnEventTakesItsActionsFromTheActionList)
{
    root().AddEventCommand().Execute();
    const auto event = std::dynamic_pointer_cast<Event>(root().CurrentlySelectedEvent());
    auto first = std::make_shared<ConfigurationObjects::MorvAction>(&root(), event.get());
    auto second = std::make_shared<ConfigurationObjects::MorvAction>(&root(), event.get());
    // Adding an action to the event also puts it in the root's action list, which is why that list
    // counts three below: two from the event and one from the root.
    event->AddAction(first);
    event->AddAction(second);
    // Has the root as its parent instead of the event, so it must survive the event's removal.
    auto other = std::make_shared<ConfigurationObjects::MorvAction>(&root(), &root());
    root().AddAction(other);
    ASSERT_EQ(root().ActionList().size(), 3);
    host->Answers = {Yes};

    run(Id::RemoveEvent);
    EXPECT_TRUE(root().EventList().isEmpty());
    EXPECT_EQ(root().ActionList().items(), QList<std::shared_ptr<ConfigurationObjects::MorvAction>>{other});
    const auto deleted = root().DeletedObjects();
    // The event and its two actions are each recorded by themselves; removing the event alone
    // would leave its actions without an entry.
    EXPECT_EQ(deleted.size(), 3);
    EXPECT_TRUE(deleted.contains(event));
    EXPECT_TRUE(deleted.contains(first));
    EXPECT_TRUE(deleted.contains(second));
    EXPECT_EQ(root().CurrentlySelectedEvent(), nullptr);
}

TEST_F(MorvCommandsTest, MovingAnEventChangesOnlyTheOrder)
{
    for (int i = 0; i < 3; ++i)
        root().AddEventCommand().Execute();
    // A copy in the original order. The expected orders below refer to it by index, so it must not
    // follow the moves.
    const auto events = root().EventList().items();
    root().SetCurrentlySelectedEvent(events.at(0));
    EXPECT_FALSE(root().MoveEventUpCommand().CanExecute()) << "the first";
    EXPECT_TRUE(root().MoveEventDownCommand().CanExecute());

    root().SetCurrentlySelectedEvent(events.at(1));
    root().MarkClean();
    QSignalSpy canMoveDown(&root().MoveEventDownCommand(), &GUI::RelayCommand::CanExecuteChanged);
    QList<GUI::ListChangeAction> raised;
    root().EventList().Subscribe(&window, [&](const GUI::ListChange<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>& change) {
        // Subscribers are also told of a change in other phases; keeping only those after it
        // records each change once.
        if (change.Phase == GUI::ListChangePhase::After)
            raised.append(change.Action);
    });

    root().MoveEventDownCommand().Execute();
    // The order 0, 1, 2 becomes 0, 2, 1. The selection stays on the moved event, so the next
    // command moves the same one again.
    EXPECT_EQ(root().EventList().items(), (QList{events.at(0), events.at(2), events.at(1)}));
    EXPECT_EQ(root().CurrentlySelectedEvent(), events.at(1));
    EXPECT_FALSE(root().MoveEventDownCommand().CanExecute()) << "now the last";
    EXPECT_GE(canMoveDown.count(), 1) << "bound buttons look again";
    // A move reaches subscribers as a removal followed by an insertion. A view must therefore not
    // take the removal as the end of the event.
    EXPECT_EQ(raised, (QList{GUI::ListChangeAction::Remove, GUI::ListChangeAction::Insert}));

    root().MoveEventUpCommand().Execute();
    // Two steps up from the last place: 0, 2, 1 becomes 0, 1, 2 and then 1, 0, 2. The order alone
    // does not make the root dirty, and the removal inside a move is not recorded as a deletion.
    root().MoveEventUpCommand().Execute();
    EXPECT_EQ(root().EventList().items(), (QList{events.at(1), events.at(0), events.at(2)}));
    EXPECT_FALSE(root().GetIsDirty());
    EXPECT_TRUE(root().DeletedObjects().isEmpty());

    root().SetCurrentlySelectedEvent(std::make_shared<Event>(&root()));
    EXPECT_FALSE(root().MoveEventUpCommand().CanExecute()) << "an event outside the list goes nowhere";
    EXPECT_FALSE(root().MoveEventDownCommand().CanExecute());
}

// ---- Controllers ----

TEST_F(MorvCommandsTest, DeletingAStandbyControllerTakesItsDevicesFirst)
{
    // This check has to come first, before anything else reads the selection, as it shows that
    // asking the command is enough to select the local controller.
    EXPECT_FALSE(root().DeleteSystemCommand().CanExecute()) << "its first evaluation selects the local controller";
    EXPECT_EQ(root().CurrentlySelectedSystem(), site.Local);

    auto standby = std::make_shared<MorvSkerrit>(&root());
    root().AddController(standby);
    site.Local->SetSkerritSystem(standby);
    auto card = std::make_shared<ConfigurationObjects::Devices::Device>(&root(), Types::DeviceTypes::USB_1);
    // The owner ID ties the card to the standby controller, so that its device list contains the
    // card; the assertion below confirms it before anything is deleted.
    card->SetOwnerDeviceID(MorvSkerrit::LocalSkerritOwnerId);
    root().AddDevice(card);
    // Kept from before the deletion: the test needs the devices afterwards to look for each of
    // them in the root's list and among the deleted objects.
    const auto owned = standby->DeviceList();
    ASSERT_TRUE(owned.contains(card));
    const auto devicesBefore = root().DeviceList().size();

    root().SetCurrentlySelectedSystem(standby);
    EXPECT_TRUE(root().DeleteSystemCommand().CanExecute());
    host->Answers = {Yes};
    run(Id::DeleteSystem);
    EXPECT_EQ(root().ControllerList().size(), 1);
    EXPECT_EQ(root().DeviceList().size(), devicesBefore - owned.size());
    for (const auto& device : owned) {
        EXPECT_FALSE(root().DeviceList().contains(device));
        EXPECT_TRUE(root().DeletedObjects().contains(std::dynamic_pointer_cast<GUI::QivViewModelBase>(device)));
    }
    EXPECT_TRUE(root().DeletedObjects().contains(standby));
    EXPECT_EQ(root().CurrentlySelectedSystem(), site.Local);

    // The deletion has moved the selection to the local controller, so the second run meets the
    // one that must stay. It ends without a question: the host has still shown only the first.
    run(Id::DeleteSystem);
    EXPECT_EQ(root().ControllerList().size(), 1) << "the local controller is never deleted";
    EXPECT_EQ(host->Shown.size(), 1);
}

// Adds an operator who answers the controller type list. Each prompt is recorded, and the reply is
// whatever answer holds at that moment.
class AddSystemTest : public MorvCommandsTest {
protected:
    AddSystemTest()
    {
        GUI::Messages::RegisterListSelection(&window, [this](const GUI::ListPrompt& prompt) {
            prompts.append(prompt);
            // Copied when the prompt arrives, so a later change of the member does not alter a
            // reply already under way.
            const QVariant answer = this->answer;
            // The reply is sent from the event loop, after this handler has returned, so the
            // command is already waiting for it when it comes.
            QTimer::singleShot(0, [prompt, answer] { GUI::Messages::SendListSelectionResponse(prompt, answer); });
        });
    }
    // Left unset it is an invalid QVariant, which the command takes as a cancelled choice.
    QVariant answer;
    QList<GUI::ListPrompt> prompts;
};

TEST_F(AddSystemTest, TheChosenKindIsAddedNamedSelectedAndOpenedForEditing)
{
    answer = QStringLiteral("Remote M920");
    run(Id::AddSystem);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.at(0).Prompt(), QStringLiteral("Select Controller Type"));
    EXPECT_TRUE(prompts.at(0).DisplayMemberPath().isEmpty());
    // The replies in these tests are texts from this list, and the command picks the kind of
    // controller by that text.
    EXPECT_EQ(prompts.at(0).Values(), (QVariantList{"Morv", "Morv Skerrit", "Legacy OZD", "Legacy OZD Skerrit", "Remote M920", "M710 OZD"}));
    ASSERT_EQ(root().ControllerList().size(), 2);
    // Index 1, because the local controller already holds index 0.
    const auto added = std::dynamic_pointer_cast<ConfigurationObjects::Controllers::RemoteM920Controller>(root().ControllerList().at(1));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Description(), QStringLiteral("New M920 Controller"));
    EXPECT_EQ(root().CurrentlySelectedSystem(), added);
    EXPECT_TRUE(added->IsEditing());

    answer = QStringLiteral("Morv");
    run(Id::AddSystem);
    ASSERT_EQ(root().ControllerList().size(), 3);
    // The choice "Morv" makes a remote controller, not a second local one.
    EXPECT_NE(std::dynamic_pointer_cast<ConfigurationObjects::Controllers::RemoteMorvController>(root().ControllerList().at(2)), nullptr);
    EXPECT_EQ(root().ControllerList().at(2)->Description(), QStringLiteral("New Morv Controller"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AddSystemTest, CancellingTheChoiceChangesNothing)
{
    root().MarkClean();
    // No answer was set, so the prompt is shown and then cancelled. The root was cleaned before,
    // so the flag shows that nothing was touched.
    run(Id::AddSystem);
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(root().ControllerList().size(), 1);
    EXPECT_FALSE(site.Local->IsEditing());
    EXPECT_FALSE(root().GetIsDirty());
}

// ---- Telephone templates ----

TEST_F(MorvCommandsTest, ANewTelephoneTemplateStartsWithOneNodeAndItsAction)
{
    auto previous = std::make_shared<TelephoneTemplate>(&root(), 4);
    root().AddTelephoneTemplate(previous);
    root().SetCurrentlySelectedTelephoneTemplate(previous);
    // Leaves an edit open on the selected template, to show that adding a new one ends it.
    previous->BeginEdit();

    root().AddTelephoneTemplateCommand().Execute();
    EXPECT_FALSE(previous->IsEditing()) << "the template on the page is committed first";
    const auto menu = std::dynamic_pointer_cast<TelephoneTemplate>(root().CurrentlySelectedTelephoneTemplate());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Description(), QStringLiteral("New Telephone Template"));
    EXPECT_EQ(root().TelephoneTemplates().items().last(), menu);
    ASSERT_EQ(menu->TemplateNodes().size(), 1);
    const auto node = std::dynamic_pointer_cast<ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode>(menu->TemplateNodes().at(0));
    EXPECT_EQ(node->Description(), QStringLiteral("Undefined Template Node"));
    EXPECT_EQ(menu->CurrentlySelectedTemplateNode(), node);
    ASSERT_EQ(root().ActionList().size(), 1);
    const auto action = root().ActionList().at(0);
    // The node refers to its action by ID only; the action itself is in the root's list, so the
    // two numbers must agree.
    EXPECT_EQ(node->ActionID(), action->ID());
    EXPECT_EQ(action->InputType(), Types::DeviceTypes::TelephoneInterface) << "a default action of the telephone interface";
}

TEST_F(MorvCommandsTest, WithoutATelephoneDefaultDeviceTheNodeHasNoAction)
{
    for (const auto& device : root().DefaultDeviceList()) {
        // Each default device of the telephone interface is given another type, so that the add
        // command finds none to take a default action from.
        if (device->Type() == Types::DeviceTypes::TelephoneInterface)
            std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(device)->SetType(Types::DeviceTypes::StationM33);
    }
    root().AddTelephoneTemplateCommand().Execute();
    const auto menu = std::dynamic_pointer_cast<TelephoneTemplate>(root().CurrentlySelectedTelephoneTemplate());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->TemplateNodes().size(), 1);
    // The node is still made, but its action ID stays unset instead of pointing to an action that
    // does not exist, and no action is left in the root's list.
    EXPECT_EQ(menu->TemplateNodes().at(0)->ActionID(), std::nullopt);
    EXPECT_TRUE(root().ActionList().isEmpty());
}

} // namespace
