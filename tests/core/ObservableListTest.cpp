/*
 * Checks ObservableList, its read-only view and the Qt item model built on it. A change to the
 * list is told to subscribers twice, once before and once after it takes effect, and the tests
 * record these notices and compare them with the list's contents. The model tests then look at the
 * same changes as Qt row signals. Further tests cover when a subscription ends, how contains keeps
 * up with changes, and who keeps the list alive.
 */
#include "core/ObservableList.h"
#include "core/ObservableListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace GUI;

namespace {

// Turns a change into one comparable line, such as "before Move 0>1 [a]": phase, action, old
// index, new index, items. An After notice has no prefix.
QString describe(const ListChange<QString>& c)
{
    // Indexed by the numeric value of the action, so the names must stay in the order of the
    // enumerators.
    static const char* actions[] = {"Insert", "Remove", "Replace", "Move", "Reset"};
    return QString("%1%2 %3>%4 [%5]")
        .arg(c.Phase == ListChangePhase::Before ? "before " : "")
        .arg(actions[int(c.Action)])
        .arg(c.Index)
        .arg(c.NewIndex)
        .arg(c.Items.join(','));
}

TEST(ObservableList, TellsEveryChangeBeforeAndAfterWithTheItemsConcerned)
{
    ObservableList<QString> list;
    QStringList seen;
    QObject context;
    list.Subscribe(&context, [&](const ListChange<QString>& c) {
        // The size is recorded only in the Before phase, to prove that the list is still unchanged
        // then: the first Append reports size 0.
        if (c.Phase == ListChangePhase::Before)
            seen.append(describe(c) + " size " + QString::number(list.size()));
        else
            seen.append(describe(c));
    });
    list.Append("a");
    list.Append("b");
    list.Move(0, 1);
    list.Remove("a");
    list.Replace(0, "c");
    list.Clear();
    // After the move the list is b, a, so "a" is removed at index 1. Replace carries the new item,
    // c, and not the b it displaces; Reset carries no items.
    EXPECT_EQ(seen, (QStringList{"before Insert 0>0 [a] size 0", "Insert 0>0 [a]",
                                 "before Insert 1>1 [b] size 1", "Insert 1>1 [b]",
                                 "before Move 0>1 [a] size 2", "Move 0>1 [a]",
                                 "before Remove 1>1 [a] size 2", "Remove 1>1 [a]",
                                 "before Replace 0>0 [c] size 1", "Replace 0>0 [c]",
                                 "before Reset 0>0 [] size 1", "Reset 0>0 []"}));
    EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
    EXPECT_FALSE(list.Remove("missing"));
}

TEST(ObservableList, ListenersDetachOnTheirOwnAndWithTheirContext)
{
    ObservableList<int> list;
    int first = 0, second = 0, third = 0;
    QObject keep;
    // Adds 1 only for the After notice, so the counter equals the number of changes heard.
    auto handle = list.Subscribe(&keep, [&](const ListChange<int>& c) { first += c.Phase == ListChangePhase::After; });
    {
        QObject shortLived;
        list.Subscribe(&shortLived, [&](const ListChange<int>& c) { second += c.Phase == ListChangePhase::After; });
        list.Append(1);
    }
    // A listener that disconnects another one in the middle of a delivery.
    ListSubscription victim;
    // Subscribed before the victim and captures it by reference, since the handle is assigned only
    // on the next statement. When 2 is appended this listener runs first, and the victim must not
    // be called even though the delivery has already begun.
    list.Subscribe(&keep, [&](const ListChange<int>&) { victim.Disconnect(); });
    victim = list.Subscribe(&keep, [&](const ListChange<int>&) { ++third; });
    list.Append(2);
    handle.Disconnect();
    list.Append(3);
    // The first listener hears 1 and 2 but not 3, which comes after its Disconnect; the second
    // hears only 1, as its context is gone by then.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
    EXPECT_FALSE(handle.IsConnected());
}

TEST(ObservableList, ReadOnlyViewIsLive)
{
    ObservableList<int> list;
    ReadOnlyObservableList<int> view(list);
    list.Append(5);
    list.Append(6);
    EXPECT_EQ(view.size(), 2);
    EXPECT_EQ(view[1], 6);
    int changes = 0;
    QObject context;
    view.Subscribe(&context, [&](const ListChange<int>&) { ++changes; });
    list.RemoveAt(0);
    // One removal, counted in both phases.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(view.items(), QList<int>{6});
}

TEST(ObservableList, RangeInsertTellsOnceWithEveryItem)
{
    ObservableList<QString> list(QList<QString>{"a", "d"});
    QStringList seen;
    QObject context;
    list.Subscribe(&context, [&](const ListChange<QString>& c) {
        seen.append(describe(c) + " size " + QString::number(list.size()));
    });
    list.InsertRange(1, {"b", "c"});
    list.AppendRange({"e"});
    // An empty range is no change and must tell nobody; the expected list has no entry for it.
    list.InsertRange(0, {});
    EXPECT_EQ(seen, (QStringList{"before Insert 1>1 [b,c] size 2", "Insert 1>1 [b,c] size 4",
                                 "before Insert 4>4 [e] size 4", "Insert 4>4 [e] size 5"}));
    EXPECT_EQ(list.items(), (QList<QString>{"a", "b", "c", "d", "e"}));
    // Index 6 lies beyond the end of five items. The throw must leave the list as it was.
    EXPECT_THROW(list.InsertRange(6, {"x"}), std::out_of_range);
    EXPECT_EQ(list.size(), 5);
}

// A long list of shared pointers answers from a count it keeps with every kind of change; each
// answer is checked against the items themselves, listed twice and gone included.
TEST(ObservableList, ContainsStaysTrueToTheItemsOfALongList)
{
    using Item = std::shared_ptr<int>;
    // A pool larger than the list, so that agrees also asks for items never added or already gone.
    QList<Item> made;
    for (int i = 0; i < 80; ++i)
        made.append(std::make_shared<int>(i));
    ObservableList<Item> list(made.mid(0, 40));
    // Compares contains with a plain search through the items, for each pool item. The last line
    // covers null: if contains reports it, it must really be listed.
    const auto agrees = [&] {
        for (const auto& item : made) {
            if (list.contains(item) != list.items().contains(item))
                return false;
        }
        return !list.contains(nullptr) || list.items().contains(nullptr);
    };
    QObject context;
    bool duringChange = true;
    // Runs the comparison in both phases of each change, so the count may not run ahead of the
    // items or lag behind them. One mismatch keeps the flag false to the end.
    list.Subscribe(&context, [&](const ListChange<Item>&) { duringChange = duringChange && agrees(); });
    EXPECT_TRUE(agrees());
    list.Append(made[40]);
    list.Append(made[0]); // listed twice
    list.InsertRange(3, made.mid(41, 10));
    list.Remove(made[0]);
    EXPECT_TRUE(list.contains(made[0])) << "the second listing stays";
    list.RemoveAt(0);
    list.Replace(5, made[60]);
    list.Replace(6, nullptr);
    list.Move(0, 10);
    EXPECT_TRUE(agrees());
    // Replaces everything with pool items 20 to 69, so the count has to be rebuilt; item 0 is
    // gone, which the failing Remove below confirms.
    list.Reset(made.mid(20, 50));
    list.Append(made[79]);
    EXPECT_TRUE(agrees());
    EXPECT_FALSE(list.Remove(made[0]));
    list.Clear();
    EXPECT_FALSE(list.contains(made[20]));
    EXPECT_TRUE(duringChange) << "listeners see the count of the list they are told of";
}

TEST(ObservableListModel, RowsFollowTheList)
{
    const auto shared = std::make_shared<ObservableList<QString>>(QList<QString>{"a", "b", "c"});
    ObservableList<QString>& list = *shared;
    ObservableListModel<QString> model(shared, [](const QString& s, int role) {
        return role == Qt::DisplayRole ? QVariant(s.toUpper()) : QVariant();
    });
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    EXPECT_EQ(model.rowCount(), 3);
    list.Insert(1, "x");
    // Move takes the final index, while Qt's row moves name the row to insert before, counted with
    // the moved row still in place. Moving down to 3 is thus destination 4 for Qt; moving back up
    // to 0 needs no such shift.
    list.Move(0, 3);  // a x b c -> x b c a
    list.Move(3, 0);  // back
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(moved.count(), 2);
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown.append(model.data(model.index(r), Qt::DisplayRole).toString());
    EXPECT_EQ(shown, (QStringList{"A", "X", "B", "C"}));
    list.AppendRange({"y", "z"});
    EXPECT_EQ(inserted.count(), 2) << "a range is one insertion of its rows";
    // Arguments 1 and 2 of rowsInserted are the first and last new row: four rows stood before, so
    // y and z take 4 and 5.
    EXPECT_EQ(inserted.last().at(1).toInt(), 4);
    EXPECT_EQ(inserted.last().at(2).toInt(), 5);
    list.Clear();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

// A view may outlive the page or object that owned its list: the model keeps it alive.
TEST(ObservableListModel, KeepsTheListsOwnerAlive)
{
    struct Owner {
        ObservableList<int> Numbers{QList<int>{4, 5}};
    };
    auto owner = std::make_shared<Owner>();
    const std::weak_ptr<Owner> watch = owner;
    // The list is a plain member here, so the model is given the owner to hold and the list to
    // read.
    ObservableListModel<int> model(owner, owner->Numbers, [](const int& n, int) { return QVariant(n); });
    owner.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toInt(), 5);
    // The test's own pointer is gone, so lock succeeds only through the model's hold, and the new
    // row shows that the model still follows the list.
    watch.lock()->Numbers.Append(6);
    EXPECT_EQ(model.rowCount(), 3);
}

} // namespace
