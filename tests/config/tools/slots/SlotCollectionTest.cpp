/*
 * Checks a collection of slots kept in step with a list of IDs in both directions. Editing a slot
 * rewrites the shared ids list in slot order, leaving out empty slots, whose ID is 0; changing ids
 * from outside adds, fills or drops slots. build() loads ids before it creates the collection, so
 * a test can then act on one side and read the other. The collection keeps at least one slot, and
 * a slot it has dropped must no longer write to ids.
 */
#include "config/tools/slots/SlotCollectionOf.h"
#include "config/tools/slots/ZoneGroupSlotWrapper.h"
#include "core/Messages.h"
#include "support/FakeZoneGroup.h"

#include <gtest/gtest.h>

using ConfigurationObjects::Interfaces::IZoneGroup;
using ConfigurationObjects::Tools::SlotCollectionOf;
using ConfigurationObjects::Tools::ZoneGroupSlotWrapper;
using TestSupport::FakeZoneGroup;

namespace {

using Collection = SlotCollectionOf<ZoneGroupSlotWrapper, IZoneGroup>;

// The fixture owns groups, groupView and ids, and each collection gets pointers to the last two,
// so a collection has to go before the fixture does; the tests hold it in a local unique_ptr.
// Groups exist for the IDs 3, 5 and 7 only.
class SlotCollectionTest : public ::testing::Test {
protected:
    SlotCollectionTest()
    {
        for (qint32 id : {3, 5, 7})
            groups.Append(std::make_shared<FakeZoneGroup>(id, QStringLiteral("Group %1").arg(id)));
    }

    std::unique_ptr<Collection> build(QList<qint32> initial, bool removeCleared = false)
    {
        ids.Reset(std::move(initial));
        auto collection = std::make_unique<Collection>(nullptr, &groupView, &ids);
        collection->SetRemoveCleared(removeCleared);
        return collection;
    }

    static QList<qint32> slotIds(const Collection& collection)
    {
        QList<qint32> result;
        for (const auto& slot : collection.TypedSlots())
            result.append(slot->ItemID());
        return result;
    }

    std::shared_ptr<ZoneGroupSlotWrapper> emptySlot() { return std::make_shared<ZoneGroupSlotWrapper>(nullptr, &groupView, nullptr); }

    GUI::ObservableList<std::shared_ptr<IZoneGroup>> groups;
    // Built from groups, so it must be declared after it: members are initialised in declaration
    // order.
    GUI::ReadOnlyObservableList<std::shared_ptr<IZoneGroup>> groupView{groups};
    GUI::ObservableList<qint32> ids;
};

TEST_F(SlotCollectionTest, BuildingGivesOneSlotPerNonzeroIdAndAtLeastOne)
{
    struct Case {
        QList<qint32> ids;
        QList<qint32> expectedSlots;
    };
    // Zeros give no slot of their own, duplicates give one each, and a list without a nonzero ID
    // still gives one empty slot. {7, 0, 3} stays as it is in ids, though the slots are only 7 and
    // 3.
    for (const auto& [initial, expected] : {Case{{7, 0, 3}, {7, 3}}, Case{{}, {0}}, Case{{0, 0}, {0}}, Case{{5, 5}, {5, 5}}}) {
        auto collection = build(initial);
        EXPECT_EQ(slotIds(*collection), expected);
        EXPECT_EQ(collection->IDs().items(), initial) << "building does not rewrite the IDs";
    }
}

TEST_F(SlotCollectionTest, MissingSourceOrIdListIsRefusedByName)
{
    try {
        // With everything null the source is reported first; the second case supplies it to reach
        // the check of the ID list.
        Collection(nullptr, nullptr, nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf("itemsSource"), -1);
    }
    try {
        Collection(nullptr, &groupView, nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf("idList"), -1);
    }
}

TEST_F(SlotCollectionTest, EditingSlotsRewritesTheIdsInSlotOrder)
{
    auto collection = build({});
    collection->TypedSlots().at(0)->SetItemID(5);
    EXPECT_EQ(ids.items(), (QList<qint32>{5}));

    collection->AddSlot(emptySlot(), true);
    collection->TypedSlots().at(1)->SetItemID(5);
    EXPECT_EQ(ids.items(), (QList<qint32>{5, 5})) << "the same item in two slots is listed twice";

    collection->TypedSlots().at(0)->SetItemID(3);
    EXPECT_EQ(ids.items(), (QList<qint32>{3, 5}));
}

TEST_F(SlotCollectionTest, ClearingASlotRemovesItOnlyWhenAsked)
{
    // In both modes ids shrinks from 3, 7 to 7. The mode decides only whether the cleared slot
    // stays as an empty one.
    for (const bool removeCleared : {true, false}) {
        auto collection = build({3, 7}, removeCleared);
        collection->TypedSlots().at(0)->SetItemID(0);
        EXPECT_EQ(ids.items(), (QList<qint32>{7}));
        EXPECT_EQ(slotIds(*collection), (removeCleared ? QList<qint32>{7} : QList<qint32>{0, 7}));
    }
}

TEST_F(SlotCollectionTest, RemovingTheOnlySlotEmptiesItAndItStillReachesTheIds)
{
    auto collection = build({3});
    const auto only = collection->TypedSlots().at(0);
    collection->RemoveSlot(only, true);
    EXPECT_EQ(slotIds(*collection), (QList<qint32>{0}));
    EXPECT_TRUE(ids.isEmpty());
    // The emptied slot must still be the one in use: had a new empty slot taken its place, this
    // edit would not reach ids.
    only->SetItemID(7);
    EXPECT_EQ(ids.items(), (QList<qint32>{7}));
}

TEST_F(SlotCollectionTest, RemovingOneOfSeveralEmptySlotsRemovesThatSlotAndKeepsTheOthersWatched)
{
    auto collection = build({7});
    const auto first = emptySlot();
    const auto second = emptySlot();
    collection->AddSlot(first, true);
    collection->AddSlot(second, true);

    // Both added slots have ID 0, so the match must be by object. Removing by ID could take first
    // and leave second watched.
    collection->RemoveSlot(second, true);
    ASSERT_EQ(collection->TypedSlots().size(), 2);
    EXPECT_EQ(collection->TypedSlots().at(1), first);

    first->SetItemID(5);
    EXPECT_EQ(ids.items(), (QList<qint32>{7, 5})) << "an edit of the slot left behind is kept";
    second->SetItemID(3);
    EXPECT_EQ(ids.items(), (QList<qint32>{7, 5})) << "the removed slot no longer writes";
}

TEST_F(SlotCollectionTest, RemovingASlotOfAnotherCollectionChangesNothing)
{
    auto collection = build({3, 5});
    collection->RemoveSlot(emptySlot(), true);
    EXPECT_EQ(slotIds(*collection), (QList<qint32>{3, 5}));
    EXPECT_EQ(ids.items(), (QList<qint32>{3, 5}));
}

TEST_F(SlotCollectionTest, OutsideChangesOfTheIdsReshapeTheSlots)
{
    auto collection = build({3, 5});
    ids.Append(7);
    EXPECT_EQ(slotIds(*collection), (QList<qint32>{3, 5, 7}));
    ids.Remove(3);
    EXPECT_EQ(slotIds(*collection), (QList<qint32>{5, 7}));

    // An empty slot added by the owner takes the next appended ID.
    collection->AddSlot(emptySlot(), false);
    ids.Append(3);
    EXPECT_EQ(slotIds(*collection), (QList<qint32>{5, 7, 3}));
}

TEST_F(SlotCollectionTest, ClearingTheIdsLeavesOneEmptySlotAndTheDroppedSlotsStopWriting)
{
    auto collection = build({3, 5, 7});
    // Keeps the slot alive after the collection has let it go, so that a late edit can be tried on
    // it.
    const auto dropped = collection->TypedSlots().at(0);
    ids.Clear();
    EXPECT_EQ(slotIds(*collection), (QList<qint32>{0}));
    EXPECT_TRUE(ids.isEmpty());

    dropped->SetItemID(5);
    EXPECT_TRUE(ids.isEmpty());
    collection->TypedSlots().at(0)->SetItemID(3);
    EXPECT_EQ(ids.items(), (QList<qint32>{3}));
}

TEST_F(SlotCollectionTest, AStuckSynchronisationIsReportedToTheOperator)
{
    QStringList errors;
    QObject window;
    GUI::Messages::RegisterErrorHandler(&window, [&](const QString& text) { errors.append(text); });

    auto collection = build({});
    // build({}) already gave one empty slot, so this makes two.
    collection->AddSlot(emptySlot(), false);
    ids.Append(0); // two empty slots for no ID: none can be dropped
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Error in slot collection: ")));
}

TEST_F(SlotCollectionTest, SlotsNameTheirItemsAndEnumerationSkipsTheMissingOnes)
{
    // No group has ID 9: its slot stays and names itself Unknown (9), but Items() leaves it out.
    auto collection = build({5, 9, 3});
    const auto& column = collection->TypedSlots();
    EXPECT_EQ(column.at(0)->ItemDisplayString(), QStringLiteral("Group 5"));
    EXPECT_EQ(column.at(1)->ItemDisplayString(), QStringLiteral("Unknown (9)"));
    EXPECT_EQ(emptySlot()->ItemDisplayString(), QString());

    QList<qint32> enumerated;
    for (const auto& item : collection->Items())
        enumerated.append(item->ID());
    EXPECT_EQ(enumerated, (QList<qint32>{5, 3}));
}

} // namespace
