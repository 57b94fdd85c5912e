#include "config/actions/Event.h"

#include "config/actions/GlobalAction.h"
#include "config/actions/MorvAction.h"
#include "core/annotations/AnnotationValidator.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using ConfigurationObjects::Event;
using ConfigurationObjects::GlobalAction;
using ConfigurationObjects::MorvAction;

namespace {

class EventTest : public ::testing::Test {
protected:
    std::shared_ptr<Event> add(const QString& description, qint32 id = 0)
    {
        auto event = std::make_shared<Event>(root.get());
        event->SetDescription(description);
        if (id != 0)
            event->SetID(id);
        root->EventList.append(event);
        return event;
    }
    std::shared_ptr<MorvAction> action(Types::ActionTypes type)
    {
        auto made = std::make_shared<MorvAction>(root.get(), root.get());
        made->SetType(type);
        return made;
    }
    static QString failure(Event& event)
    {
        const auto result = Event::ValidateEvent(event);
        return result ? result->ErrorMessage() + u'|' + result->MemberNames().join(u',') : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(EventTest, ActionsAreListedOnceAndResolvedAgainstTheRoot)
{
    auto event = add(QStringLiteral("Fire"), 1);
    auto play = action(Types::ActionTypes::Event);
    event->AddAction(play);
    event->AddAction(play);
    EXPECT_EQ(event->ActionIDs().items(), QList<qint32>{play->ID()});
    EXPECT_TRUE(root->ActionStore.contains(play));
    EXPECT_EQ(play->Parent(), event.get());

    Model::Event record;
    record.ActionIDs = QList<qint32>{play->ID(), 99};
    event->ParseModel(record);
    EXPECT_EQ(event->Actions().items(), QList<std::shared_ptr<MorvAction>>{play}) << "an unknown ID resolves to nothing";
    Model::Event written;
    event->ApplyToModel(written);
    EXPECT_EQ(written.ActionIDs, (QList<qint32>{play->ID(), 99})) << "but is written";

    event->RemoveAction(play);
    EXPECT_FALSE(root->ActionStore.contains(play));
    EXPECT_EQ(event->ActionIDs().items(), QList<qint32>{99});
}

TEST_F(EventTest, TextsAndTheShortIdentifier)
{
    auto alarm = add(QStringLiteral("Fire Alarm"), 1);
    auto drill = add(QStringLiteral("Fire Drill"), 2);
    auto fire = add(QStringLiteral("Fire"), 3);
    auto blank = add(QString(), 4);
    EXPECT_EQ(alarm->DefaultShortIdentifier(), QStringLiteral("A"));
    EXPECT_EQ(drill->DefaultShortIdentifier(), QStringLiteral("D"));
    EXPECT_EQ(fire->DefaultShortIdentifier(), QStringLiteral("F"));
    EXPECT_EQ(blank->DefaultShortIdentifier(), QStringLiteral("?"));
    EXPECT_EQ(alarm->DisplayString(), QStringLiteral("1 - Fire Alarm"));
    EXPECT_EQ(blank->DisplayString(), QStringLiteral("4"));
    EXPECT_EQ(alarm->DefaultShortIdentifierColor(), alarm->DefaultShortIdentifierColor());
    EXPECT_EQ(add(QStringLiteral("Next"))->ID(), 5);
}

TEST_F(EventTest, ValidationNeedsANameAndAnActionInUse)
{
    auto event = add(QStringLiteral("   "), 1);
    event->AddAction(action(Types::ActionTypes::Unused));
    EXPECT_EQ(failure(*event), QStringLiteral("Must provide a description|Description"));
    event->SetDescription(QStringLiteral("Fire"));
    EXPECT_EQ(failure(*event), QStringLiteral("Must provide at least one action|Actions"));
    auto empty = add(QStringLiteral("Empty"), 2);
    EXPECT_EQ(failure(*empty), QStringLiteral("Must provide at least one action|Actions"));
    event->AddAction(action(Types::ActionTypes::Event));
    EXPECT_EQ(failure(*event), QString());

    empty->SetID(1);
    const auto duplicate = GUI::DataAnnotations::AnnotationValidator::Validate(*event);
    ASSERT_FALSE(duplicate.isEmpty()) << "event numbers are unique among the root's events";
    EXPECT_EQ(duplicate[0]->MemberNames(), QStringList{QStringLiteral("ID")});
}

TEST_F(EventTest, ARecordRoundTrips)
{
    Model::Event record;
    record.ID = 7;
    record.Description = QStringLiteral("Lockdown");
    record.FileName = QStringLiteral("lock.png");
    record.ActionIDs = QList<qint32>{3, 4};
    record.ShowOnPagingConsole = true;
    record.RequiresAcknowledgement = true;
    auto event = std::make_shared<Event>(root.get());
    event->ParseModel(record);
    Model::Event written;
    event->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

TEST_F(EventTest, CancelRestoresEveryEditedPropertyAndEndingMovesTheActionsThatStartIt)
{
    auto event = add(QStringLiteral("Fire"), 5);
    event->AddAction(action(Types::ActionTypes::Event));
    Model::Event before;
    event->ApplyToModel(before);

    event->BeginEdit();
    event->BeginEdit();
    event->SetDescription(QStringLiteral("Other"));
    event->SetID(6);
    event->SetShowOnPagingConsole(true);
    event->SetRequiresAcknowledgement(true);
    event->SetFileName(QStringLiteral("x.png"));
    event->AddAction(action(Types::ActionTypes::Event));
    event->CancelEdit();
    Model::Event after;
    event->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));

    auto starter = action(Types::ActionTypes::Event);
    starter->SetEventID(5);
    root->AddAction(starter);
    event->BeginEdit();
    event->SetID(8);
    event->EndEdit();
    EXPECT_EQ(starter->EventID(), 8);
}

TEST(GlobalActionTest, ANewGlobalActionOwnsAnUnusedActionOfTheRoot)
{
    auto root = TestSupport::FakeMorv::Create();
    auto global = std::make_shared<GlobalAction>(root.get());
    const auto owned = global->OwnedAction();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->Type(), Types::ActionTypes::Unused);
    EXPECT_TRUE(root->ActionStore.contains(owned));
    EXPECT_EQ(global->ActionID(), owned->ID());
    EXPECT_EQ(global->Actions().size(), 1);
    EXPECT_EQ(global->DisplayString(), QStringLiteral("GA - Unnamed"));
    global->SetDescription(QStringLiteral("Doors"));
    EXPECT_EQ(global->DisplayString(), QStringLiteral("GA - Doors"));

    global->RemoveAction(owned);
    EXPECT_EQ(global->ActionID(), 0);
    EXPECT_TRUE(global->Actions().isEmpty());

    Model::GlobalAction record;
    record.ID = 3;
    record.ActionID = owned->ID();
    record.Description = QStringLiteral("Doors");
    global->ParseModel(record);
    Model::GlobalAction written;
    global->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

} // namespace
