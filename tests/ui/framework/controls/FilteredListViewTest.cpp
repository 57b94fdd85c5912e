// The list views on the filtered-list scheme, and the drop-down's template rule.
#include "ui/framework/controls/ComboBoxItemTemplateSelector.h"
#include "ui/framework/controls/QivComboBox.h"
#include "ui/framework/controls/QivItemsControl.h"
#include "ui/framework/controls/QivItemsRepeater.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/grid/GridItems.h"
#include "ui/framework/grid/InvalidOperationError.h"

#include <QAbstractItemView>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace GridTests;
using namespace GUI::Controls;
using GUI::DataGrid::FilterOf;

// The mixed case is deliberate test data: a case-sensitive sort would give Charlie, Delta, alpha,
// while the tests expect alpha first. The numbers follow the same alphabetical order and leave 2
// free for "bravo".
std::shared_ptr<ItemList> items()
{
    return std::make_shared<ItemList>(QList<ItemPtr>{std::make_shared<GridItem>(QStringLiteral("Delta"), 4),
                                                     std::make_shared<GridItem>(QStringLiteral("alpha"), 1),
                                                     std::make_shared<GridItem>(QStringLiteral("Charlie"), 3)});
}

// Setting the sort path leaves the shown order alone; the change of the source further down causes
// the refresh that applies it.
TEST(QivListBox, ReadsANewSortPathOnlyAtTheNextRefresh)
{
    auto list = items();
    QivListBox box;
    box.SetBaseItemsSource(sourceOf(list));
    box.SetSortMemberPath(QStringLiteral("Name"));
    EXPECT_EQ(namesOf(box.ItemsSource()), (QStringList{"Delta", "alpha", "Charlie"}));
    // Selected before the refresh, to show that the selection survives the re-sorting. The check
    // compares object identity, and list->at(2) still means Charlie afterwards because the source
    // keeps its own order.
    box.SetSelectedItem(GUI::DataGrid::SourceList::itemOf(list->at(2)));
    list->Append(std::make_shared<GridItem>(QStringLiteral("bravo"), 2));
    EXPECT_EQ(namesOf(box.ItemsSource()), (QStringList{"alpha", "bravo", "Charlie", "Delta"}));
    EXPECT_EQ(box.SelectedItem().Object, list->at(2).get());
}

TEST(QivItemsControl, SortsAscendingOnlyAndRefreshesOnEveryChange)
{
    auto list = items();
    QivItemsControl control;
    control.SetBaseItemsSource(sourceOf(list));
    // Unlike the list box, this control applies the path at once: the numbers 1, 3, 4 give alpha,
    // Charlie, Delta.
    control.SetSortMemberPath(QStringLiteral("Number"));
    EXPECT_EQ(namesOf(control.ItemsSource()), (QStringList{"alpha", "Charlie", "Delta"}));
    // The filter works on top of the sort: alpha, with the number 1, drops out and the other two
    // keep their order.
    control.SetFilter(FilterOf<ItemPtr>([](const ItemPtr& i) { return *i->Number() > 1; }));
    EXPECT_EQ(namesOf(control.ItemsSource()), (QStringList{"Charlie", "Delta"}));
    // Clearing the source empties the control even though a filter is set. QivComboBox behaves
    // differently here and keeps its items.
    control.SetBaseItemsSource(nullptr);
    EXPECT_EQ(namesOf(control.ItemsSource()), QStringList{"<none>"});
    EXPECT_EQ(control.selectionMode(), QAbstractItemView::NoSelection);
}

// A read-only view of plain values, kept alive by its owner: the items are the values.
struct Numbers {
    // The list has to be declared before the view, which is constructed from it.
    GUI::ObservableList<qint32> list{QList<qint32>{5, 2, 8}};
    GUI::ReadOnlyObservableList<qint32> view{list};
};

TEST(QivItemsRepeater, ShowsPlainValuesOfAReadOnlyViewAndFollowsIt)
{
    auto numbers = std::make_shared<Numbers>();
    QivItemsRepeater repeater;
    // The shared pointer is passed along with the view as its owner, because the view is only a
    // member of Numbers and cannot be kept alive by itself.
    repeater.SetBaseItemsSource(GUI::DataGrid::SourceList::Of(numbers, numbers->view));
    // Plain values are read from item.Value, where the object lists use item.Object. Of 5, 2 and 8
    // the filter drops 2, and the 9 appended below passes it and shows up without another call.
    repeater.SetFilter([](const GUI::DataGrid::SourceItem& item) { return item.Value.toInt() > 3; });
    EXPECT_EQ(namesOf(repeater.ItemsSource()), (QStringList{"5", "8"}));
    numbers->list.Append(9);
    EXPECT_EQ(namesOf(repeater.ItemsSource()), (QStringList{"5", "8", "9"}));
    // The model hands out the value as text: row 2 is the string "9", not the number.
    EXPECT_EQ(repeater.model()->data(repeater.model()->index(2, 0)), QVariant(QStringLiteral("9")));
    // Plain values have no properties to sort by.
    EXPECT_THROW(repeater.SetSortMemberPath(QStringLiteral("Name")), GUI::InvalidOperationError);
}

// The calls go through the common base class, yet the message must carry the name of the concrete
// control.
TEST(FilteredListViews, RefuseAnItemsSourceOfTheirOwnByName)
{
    QivItemsControl control;
    QivListBox box;
    QivItemsRepeater repeater;
    const std::pair<FilteredListView*, QString> views[] = {
        {&control, "QivItemsControl"}, {&box, "QivListBox"}, {&repeater, "QivItemsRepeater"}};
    for (const auto& [view, name] : views) {
        try {
            view->SetItemsSource(QVariant());
            // ADD_FAILURE lets the loop go on to the remaining views, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << name.toStdString();
        } catch (const GUI::InvalidOperationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Don't set ItemsSource on %1.  Set BaseItemsSource instead").arg(name));
        }
    }
}

// The selector decides by the widget it is asked from: the box itself gets the closed template,
// the viewport of its list the open one. What it returns is a callable that turns an item into
// text, hence the second pair of brackets.
TEST(ComboBoxItemTemplateSelector, GivesTheDropDownTemplateInsideTheOpenList)
{
    ComboBoxItemTemplateSelector selector;
    selector.SelectedTemplate = [](const GUI::DataGrid::SourceItem&) { return QStringLiteral("closed"); };
    selector.DropDownTemplate = [](const GUI::DataGrid::SourceItem&) { return QStringLiteral("open"); };
    auto list = items();
    QivComboBox box;
    box.SetBaseItemsSource(sourceOf(list));
    EXPECT_EQ(selector.SelectTemplateCore({}, &box)({}), QStringLiteral("closed"));
    EXPECT_EQ(selector.SelectTemplateCore({}, box.view()->viewport())({}), QStringLiteral("open"));

    box.SetItemTemplateSelector(selector);
    box.setCurrentIndex(1);
    EXPECT_EQ(box.currentText(), QStringLiteral("closed"));
    // The open list shows its rows through its delegate, which asks the selector from the list.
    QStyleOptionViewItem option;
    option.initFrom(box.view());
    // Measures a row of the open list. A width above zero shows only that the delegate found
    // something to draw, not which of the two templates it used.
    const QSize closedSize = box.view()->itemDelegate()->sizeHint(option, box.model()->index(1, 0));
    EXPECT_GT(closedSize.width(), 0);
}

} // namespace
