// The data grid: its rows after a refresh (one table of sort, direction, filter and group over a
// small site), how it follows its source, header clicks, selection, the refusals and errors, and
// a picture of a grouped device grid.
#include "core/Messages.h"
#include "support/Screenshots.h"
#include "ui/framework/grid/DataGridTimePickerColumn.h"
#include "ui/framework/grid/GridItems.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "ui/framework/grid/QivCellDelegate.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridCheckBoxColumn.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace GridTests;
using namespace GUI::DataGrid;

// Five items, two shared owners (and one item without), two sites.
struct Site {
    // The racks are declared before the list, so they are destroyed after it and the items' raw
    // owner pointers stay valid for as long as the list holds them.
    QObject rackA;
    QObject rackB;
    std::shared_ptr<ItemList> list = std::make_shared<ItemList>();
    Site()
    {
        rackA.setObjectName(QStringLiteral("Rack A"));
        rackB.setObjectName(QStringLiteral("Rack B"));
        // The names mix upper and lower case on purpose of the sort cases: by character code
        // "Charlie" would come before "alpha", by culture it comes after "bravo". Only alpha has
        // no number and only bravo has no owner.
        list->AppendRange({
            std::make_shared<GridItem>(QStringLiteral("Delta"), 4, Kind::Station, &rackB, QStringLiteral("North")),
            std::make_shared<GridItem>(QStringLiteral("alpha"), std::nullopt, Kind::Speaker, &rackA, QStringLiteral("South")),
            std::make_shared<GridItem>(QStringLiteral("Charlie"), 3, Kind::Amplifier, &rackA, QStringLiteral("North")),
            std::make_shared<GridItem>(QStringLiteral("bravo"), 2, Kind::Station, nullptr, QStringLiteral("South")),
            std::make_shared<GridItem>(QStringLiteral("Echo"), 1, Kind::Amplifier, &rackB, QStringLiteral("North")),
        });
    }
    // Finds the first item with this name by a linear search and wraps it as the grid's own item
    // type, to compare with SelectedItem. An unknown name gives a default SourceItem.
    SourceItem item(const QString& name) const
    {
        for (const auto& i : *list) {
            if (i->Name() == name)
                return SourceList::itemOf(i);
        }
        return {};
    }
};

// The rows as a person reads them: headings in brackets, items by name.
QStringList rowsOf(QivDataGrid& grid)
{
    QStringList rows;
    // Object is used without a null check, so this suits only grids whose rows are headings or
    // objects, not plain values.
    FilteredItemsModel& model = grid.Model();
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.IsHeader(row) ? QStringLiteral("[%1]").arg(model.HeaderText(row))
                                        : model.ItemAt(row).Object->objectName());
    return rows;
}

// The order matters, because the tests address columns by index: 0 Number, 1 Name, 2 Enabled, 3
// Start, 4 Site. The third argument of a text column is its sort path; Site is given none, so a
// header click can't sort by it.
void addColumns(QivDataGrid& grid)
{
    grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("ID"), QStringLiteral("Number"), QStringLiteral("Number")));
    grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Name"), QStringLiteral("Name"), QStringLiteral("Name")));
    grid.AddColumn(std::make_unique<QivDataGridCheckBoxColumn>(QStringLiteral("Enabled"), QStringLiteral("Enabled")));
    grid.AddColumn(std::make_unique<DataGridTimePickerColumn>(QStringLiteral("Start"), QStringLiteral("Start")));
    grid.AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Site"), QStringLiteral("Site")));
}

// One row of the table: the settings given to the grid and the rows expected from them. An empty
// Sort, Filter or Group switches that step off, and Direction then matters only when Sort is set.
struct RefreshCase {
    const char* Name;
    QString Sort;
    Qt::SortOrder Direction;
    std::function<bool(const ItemPtr&)> Filter;
    QString Group;
    QStringList Rows;
};

// The presence check comes first, so an item without a number is rejected before the optional is
// dereferenced.
const auto evenNumbers = [](const ItemPtr& i) { return i->Number() && *i->Number() % 2 == 0; };
// A missing number counts as 0 and fails the test, so alpha is dropped together with Echo, whose
// number is 1.
const auto fromTwo = [](const ItemPtr& i) { return i->Number().value_or(0) >= 2; };

// Groups appear in the order in which their first item turns up after sorting and filtering. In
// SortFilterGroup, sorting gives alpha, bravo, Charlie, Delta, Echo; the filter leaves bravo,
// Charlie, Delta; so the headings run n/a, Rack A, Rack B. Without a sort Delta comes first, and
// Rack B leads. Equal sort keys keep source order: by Kind, Charlie and Echo (0) come before Delta
// and bravo (1), then alpha (2).
const std::vector<RefreshCase> refreshCases{
    {"SourceItself", {}, Qt::AscendingOrder, {}, {}, {"Delta", "alpha", "Charlie", "bravo", "Echo"}},
    {"TextAscendingByCulture", "Name", Qt::AscendingOrder, {}, {}, {"alpha", "bravo", "Charlie", "Delta", "Echo"}},
    {"TextDescending", "Name", Qt::DescendingOrder, {}, {}, {"Echo", "Delta", "Charlie", "bravo", "alpha"}},
    {"NumbersAbsentFirst", "Number", Qt::AscendingOrder, {}, {}, {"alpha", "Echo", "bravo", "Charlie", "Delta"}},
    {"NumbersAbsentLastDescending", "Number", Qt::DescendingOrder, {}, {}, {"Delta", "Charlie", "bravo", "Echo", "alpha"}},
    {"EnumerationsByValueStable", "Kind", Qt::AscendingOrder, {}, {}, {"Charlie", "Echo", "Delta", "bravo", "alpha"}},
    {"FilterInSourceOrder", {}, Qt::AscendingOrder, fromTwo, {}, {"Delta", "Charlie", "bravo"}},
    {"SortThenFilter", "Name", Qt::AscendingOrder, evenNumbers, {}, {"bravo", "Delta"}},
    {"GroupBySharedOwner", {}, Qt::AscendingOrder, {}, "Owner",
     {"[Rack B]", "Delta", "Echo", "[Rack A]", "alpha", "Charlie", "[n/a]", "bravo"}},
    {"GroupByPlainText", {}, Qt::AscendingOrder, {}, "Site",
     {"[North]", "Delta", "Charlie", "Echo", "[South]", "alpha", "bravo"}},
    {"GroupByEnumerationValue", {}, Qt::AscendingOrder, {}, "Kind",
     {"[Station]", "Delta", "bravo", "[Speaker]", "alpha", "[Amplifier]", "Charlie", "Echo"}},
    {"SortFilterGroup", "Name", Qt::AscendingOrder, fromTwo, "Owner",
     {"[n/a]", "bravo", "[Rack A]", "Charlie", "[Rack B]", "Delta"}},
    {"FilterToNothingWithAGroupPath", {}, Qt::AscendingOrder, [](const ItemPtr&) { return false; }, "Owner", {}},
};

class GridRefresh : public testing::TestWithParam<RefreshCase> {};

TEST_P(GridRefresh, DerivesTheRows)
{
    const RefreshCase& c = GetParam();
    Site site;
    QivDataGrid grid;
    addColumns(grid);
    grid.SetSortMemberPath(c.Sort);
    grid.SetSortDirection(c.Direction);
    // Cases without a filter leave the grid's own default in place; calling an empty std::function
    // would throw std::bad_function_call.
    if (c.Filter)
        grid.SetFilter(FilterOf<ItemPtr>(c.Filter));
    grid.SetGroupMemberPath(c.Group);
    // The source is set last and no refresh is called, so setting it must itself apply the sort,
    // filter and group chosen before.
    grid.SetBaseItemsSource(sourceOf(site.list));
    EXPECT_EQ(rowsOf(grid), c.Rows);
    // The model may show the source directly only when no step is active; one of the three is
    // enough to need a derived list.
    EXPECT_EQ(grid.Model().ShowsSource(), c.Sort.isEmpty() && !c.Filter && c.Group.isEmpty());
    // The source itself is never reordered.
    EXPECT_EQ(site.list->at(0)->Name(), QStringLiteral("Delta"));
    // Headings span the grid.
    for (int row = 0; row < grid.Model().rowCount(); ++row)
        EXPECT_EQ(grid.columnSpan(row, 0), grid.Model().IsHeader(row) ? grid.ColumnCount() : 1);
}

// The case name becomes part of the test name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GridRefresh, testing::ValuesIn(refreshCases),
                         [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.Name); });

TEST(QivDataGrid, GroupsObjectsByIdentityNotByEqualValues)
{
    // Two owners with the same name: grouping by heading text would merge them into one group of
    // three.
    QObject first;
    QObject second;
    first.setObjectName(QStringLiteral("Rack"));
    second.setObjectName(QStringLiteral("Rack"));
    auto list = std::make_shared<ItemList>(QList<ItemPtr>{
        std::make_shared<GridItem>(QStringLiteral("one"), 1, Kind::Station, &first),
        std::make_shared<GridItem>(QStringLiteral("two"), 2, Kind::Station, &second),
        std::make_shared<GridItem>(QStringLiteral("three"), 3, Kind::Station, &first)});
    QivDataGrid grid;
    grid.SetGroupMemberPath(QStringLiteral("Owner"));
    grid.SetBaseItemsSource(sourceOf(list));
    // "three" moves up next to "one", because both point to the first rack, while the second rack
    // gets a heading of its own with the same text.
    EXPECT_EQ(rowsOf(grid), (QStringList{"[Rack]", "one", "three", "[Rack]", "two"}));
}

TEST(QivDataGrid, EmptySourceWithAGroupPathShowsNoRowsAndNoSourceShowsNone)
{
    QivDataGrid grid;
    grid.SetGroupMemberPath(QStringLiteral("Colour")); // names nothing, but there is no item to ask
    grid.SetBaseItemsSource(sourceOf(std::make_shared<ItemList>()));
    EXPECT_EQ(grid.Model().rowCount(), 0);
    // An empty source gives an optional that holds an empty list, whereas a null source below
    // gives an optional without a value.
    EXPECT_EQ(grid.ItemsSource(), std::optional<QList<SourceItem>>(QList<SourceItem>{}));
    grid.SetBaseItemsSource(nullptr);
    EXPECT_FALSE(grid.ItemsSource().has_value());
}

TEST(QivDataGrid, FollowsItsSource)
{
    Site site;
    QivDataGrid grid;
    addColumns(grid);
    grid.SetBaseItemsSource(sourceOf(site.list));
    // Nothing derives: the rows are the source and follow it without a refresh.
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("Foxtrot"), 6));
    EXPECT_EQ(grid.Model().rowCount(), 6);
    EXPECT_TRUE(grid.Model().ShowsSource());
    // A filter alone: a source change refreshes.
    grid.SetFilter(FilterOf<ItemPtr>(evenNumbers));
    // Delta is 4, bravo 2 and Foxtrot 6; alpha without a number and the odd Charlie and Echo are
    // dropped.
    EXPECT_EQ(rowsOf(grid), (QStringList{"Delta", "bravo", "Foxtrot"}));
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("Golf"), 8));
    site.list->RemoveAt(0);
    // Removing index 0 takes Delta out of the source, and Golf with 8 passes the filter. Both
    // changes show without a call to RefreshItemsSource.
    EXPECT_EQ(rowsOf(grid), (QStringList{"bravo", "Foxtrot", "Golf"}));
    // A new source ends the subscription to the old one.
    auto other = std::make_shared<ItemList>(QList<ItemPtr>{std::make_shared<GridItem>(QStringLiteral("Hotel"), 10)});
    grid.SetBaseItemsSource(sourceOf(other));
    // India has an even number, so the filter would not hide it; its absence shows that the old
    // list no longer feeds the grid.
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("India"), 12));
    EXPECT_EQ(rowsOf(grid), QStringList{"Hotel"});
}

TEST(QivDataGrid, HeaderClicksSortAscendingThenDescendingAndClearTheOtherMarks)
{
    Site site;
    QivDataGrid grid;
    addColumns(grid);
    grid.SetBaseItemsSource(sourceOf(site.list));
    // The first sort on an unmarked column is ascending, and repeating it on the same column turns
    // the direction round.
    grid.SortByColumn(1);
    EXPECT_EQ(grid.Column(1).SortMark(), Qt::AscendingOrder);
    EXPECT_EQ(rowsOf(grid), (QStringList{"alpha", "bravo", "Charlie", "Delta", "Echo"}));
    grid.SortByColumn(1);
    EXPECT_EQ(grid.Column(1).SortMark(), Qt::DescendingOrder);
    EXPECT_EQ(rowsOf(grid).first(), QStringLiteral("Echo"));
    // Moving to another column starts again at ascending, although the last direction was
    // descending, and takes the mark off the column left behind.
    grid.SortByColumn(0);
    EXPECT_EQ(grid.Column(1).SortMark(), std::nullopt);
    EXPECT_EQ(grid.Column(0).SortMark(), Qt::AscendingOrder);
    EXPECT_EQ(grid.SortMemberPath(), QStringLiteral("Number"));
    EXPECT_EQ(rowsOf(grid), (QStringList{"alpha", "Echo", "bravo", "Charlie", "Delta"}));
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), 0);
    // Neither the check-box column nor a text column without a sort path sorts.
    grid.SortByColumn(2);
    grid.SortByColumn(4);
    // The refused clicks change nothing: the mark stays on the column that was sorted last.
    EXPECT_EQ(grid.Column(0).SortMark(), Qt::AscendingOrder);
    EXPECT_EQ(grid.Column(4).SortMark(), std::nullopt);
    // A column that is not a sortable kind only moves the marks.
    grid.SortByColumn(3);
    EXPECT_EQ(grid.Column(0).SortMark(), std::nullopt);
    EXPECT_EQ(grid.Column(3).SortMark(), Qt::AscendingOrder);
    // The mark now stands on Start, but the sort path is still the one from the Number column.
    EXPECT_EQ(grid.SortMemberPath(), QStringLiteral("Number"));
    // A sort path makes a text column sortable.
    auto& site4 = dynamic_cast<QivDataGridTextColumn&>(grid.Column(4));
    site4.SetSortMemberPath(QStringLiteral("Site"));
    // Setting the path alone is enough; nothing else is called to allow sorting on the column.
    EXPECT_EQ(site4.CanUserSort(), true);
}

TEST(QivDataGrid, KeepsTheSelectedItemWhileARefreshKeepsIt)
{
    Site site;
    QivDataGrid grid;
    addColumns(grid);
    grid.SetBaseItemsSource(sourceOf(site.list));
    grid.SetSelectedItem(site.item(QStringLiteral("Charlie")));
    // Charlie has 3 and passes this filter, but moves from row 2 to row 1. Grouping by owner then
    // puts headings in between and moves it to row 3, so the selection has to follow the item and
    // not the row number.
    grid.SetFilter(FilterOf<ItemPtr>(fromTwo));
    EXPECT_EQ(grid.SelectedItem(), site.item(QStringLiteral("Charlie")));
    grid.SetGroupMemberPath(QStringLiteral("Owner"));
    EXPECT_EQ(grid.SelectedItem(), site.item(QStringLiteral("Charlie")));
    // 3 is odd, so Charlie leaves the rows and the selection becomes null instead of passing to a
    // neighbour.
    grid.SetFilter(FilterOf<ItemPtr>(evenNumbers));
    EXPECT_TRUE(grid.SelectedItem().isNull());
}

TEST(QivDataGrid, RefusesRowsOfItsOwn)
{
    QivDataGrid grid;
    QStandardItemModel model;
    // Both ways of giving the grid rows directly must throw the same error: a foreign model and an
    // items source.
    for (const auto& attempt : std::initializer_list<std::function<void()>>{
             [&] { grid.setModel(&model); }, [&] { grid.SetItemsSource(QVariant()); }}) {
        try {
            attempt();
            // Reached only when the attempt did not throw. FAIL returns from the test, so a later
            // attempt is then not tried.
            FAIL();
        } catch (const GUI::InvalidOperationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Don't set ItemsSource on QivDataGrid.  Set BaseItemsSource instead"));
        }
    }
}

TEST(QivDataGrid, PathsThatNameNoPropertyFailInThePagesCallAndAreReportedAfterASourceChange)
{
    Site site;
    QivDataGrid grid;
    grid.SetBaseItemsSource(sourceOf(site.list));
    // Turns a thrown InvalidOperationError into its message, and a call that succeeds into an
    // empty string. Other exceptions pass through and fail the test.
    const auto failure = [&](const std::function<void()>& call) -> QString {
        try {
            call();
        } catch (const GUI::InvalidOperationError& e) {
            return e.message();
        }
        return {};
    };
    // The source already has items, so the unknown group path is noticed in the setter itself,
    // without a separate refresh.
    EXPECT_EQ(failure([&] { grid.SetGroupMemberPath(QStringLiteral("Colour")); }),
              QStringLiteral("Could not find member Colour"));
    // The bad group path is cleared first, so that the next error can come only from the sort
    // path.
    grid.SetGroupMemberPath({});
    // Unlike the group path, a bad sort path is accepted here and raises its error only in the
    // refresh that follows.
    grid.SetSortMemberPath(QStringLiteral("Colour"));
    EXPECT_EQ(failure([&] { grid.RefreshItemsSource(); }), QStringLiteral("Property Colour not found in GridItem"));
    // A property without an ordering sorts as no value: nothing fails.
    grid.SetSortMemberPath(QStringLiteral("Tags"));
    EXPECT_EQ(failure([&] { grid.RefreshItemsSource(); }), QString());

    // Started by a source change, the same refresh reports the error and shows the rows filtered,
    // unsorted and ungrouped.
    grid.SetSortMemberPath(QStringLiteral("Colour"));
    QStringList errors;
    // Declared after errors and so destroyed before it; the handler captures that list by
    // reference.
    QObject receiver;
    GUI::Messages::RegisterErrorHandler(&receiver, [&errors](const QString& e) { errors.append(e); });
    // Not wrapped in failure: an exception that escaped from the append would fail the test, so
    // the error has to arrive through the handler.
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("Able"), 0));
    // Lets queued events run before the reported errors are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Property Colour not found in GridItem")});
    // No filter is set in this test, so the fallback shows all six items in source order.
    EXPECT_EQ(rowsOf(grid), (QStringList{"Delta", "alpha", "Charlie", "bravo", "Echo", "Able"}));
}

TEST(QivDataGrid, ColumnsReadAndWriteTheirPropertiesThroughTheModel)
{
    Site site;
    QivDataGrid grid;
    addColumns(grid);
    grid.SetBaseItemsSource(sourceOf(site.list));
    FilteredItemsModel& model = grid.Model();
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("Name")));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole), QVariant(QString())); // no number
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole), QVariant(QStringLiteral("4")));
    // 08:00 is the start time a GridItem has until SetStart is called.
    EXPECT_EQ(model.data(model.index(0, 3), Qt::DisplayRole), QVariant(QStringLiteral("08:00")));
    // Nothing is sorted, filtered or grouped, so model row 0 is also item 0 of the list, and the
    // written value can be read back from the item itself.
    EXPECT_TRUE(model.setData(model.index(0, 3), QTime(9, 30), Qt::EditRole));
    EXPECT_EQ(site.list->at(0)->Start(), QTime(9, 30));
    EXPECT_TRUE(model.setData(model.index(0, 2), true, Qt::EditRole));
    EXPECT_TRUE(site.list->at(0)->Enabled());
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable)); // Number has no setter
    // Name declares a WRITE accessor in its property, which is what makes its cell editable where
    // Number's is not.
    EXPECT_TRUE(model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    // A new heading shows at once.
    grid.Column(1).SetHeader(QStringLiteral("Device"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("Device")));
}

TEST(QivDataGrid, ASelectionWithAutoEditBeginsEditing)
{
    Site site;
    QivDataGrid grid;
    addColumns(grid);
    grid.SetBaseItemsSource(sourceOf(site.list));
    grid.resize(600, 300);
    grid.show();
    grid.AutoEdit = true;
    // Row 2, column 1 is Charlie's name, a writable text cell. Making it current is the only step
    // taken; edit is never called.
    grid.setCurrentIndex(grid.Model().index(2, 1));
    // Qt's item views create cell editors as children of the viewport, so that is where to look
    // for one.
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Charlie"));
}

TEST(QivDataGrid, TheCurrentCellScrollsIntoViewAfterTheDelay)
{
    auto list = std::make_shared<ItemList>();
    // 200 rows are far more than a grid 200 pixels high can show, so row 150 starts out of view.
    for (int i = 0; i < 200; ++i)
        list->Append(std::make_shared<GridItem>(QStringLiteral("Item %1").arg(i), i));
    QivDataGrid grid;
    addColumns(grid);
    grid.SetBaseItemsSource(sourceOf(list));
    grid.resize(500, 200);
    grid.show();
    grid.CurrentCellScrollDelay = std::chrono::milliseconds(20);
    // NoUpdate moves the current cell without selecting it, so the scroll has to come from the
    // current cell alone.
    grid.selectionModel()->setCurrentIndex(grid.Model().index(150, 1), QItemSelectionModel::NoUpdate);
    // Checked before any events run: the view must not have jumped at once.
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    // Runs the event loop until the view has scrolled. The 2000 ms are only an upper limit, well
    // above the 20 ms delay, to allow for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.verticalScrollBar()->value() > 0; }, 2000));
}

TEST(QivDataGrid, AnEditorTaggedSkipOrWithItsPopupOpenIsNotEnded)
{
    QLineEdit editor;
    EXPECT_TRUE(QivCellDelegate::EndsEdit(&editor));
    // The tag is an ordinary dynamic property, so any widget can carry it without a class of its
    // own.
    editor.setProperty(QivCellDelegate::TagProperty, QStringLiteral("skip"));
    EXPECT_FALSE(QivCellDelegate::EndsEdit(&editor));

    QComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    box.show();
    box.showPopup();
    EXPECT_FALSE(QivCellDelegate::EndsEdit(&box));
    box.hidePopup();
    // The same box may be ended again once its popup is closed, so the answer depends on its state
    // at the time of the call.
    EXPECT_TRUE(QivCellDelegate::EndsEdit(&box));
}

TEST(QivDataGrid, FindsTheEditorInsideNestedContainers)
{
    QWidget cell;
    auto* outer = new QWidget(&cell);
    // A sibling of the wrong type that comes before the branch with the combo box; the search must
    // go past it.
    new QLineEdit(outer);
    auto* inner = new QWidget(outer);
    // A layout is a child object but no widget, so the search must cope with children of both
    // sorts.
    new QHBoxLayout(inner);
    auto* box = new QComboBox(inner);
    EXPECT_EQ(QivDataGrid::GetChildOfType<QComboBox>(&cell), box);
    // The starting widget counts as a match itself, so asking for a plain QWidget gives the cell
    // and not its first child.
    EXPECT_EQ(QivDataGrid::GetChildOfType<QWidget>(&cell), &cell);
    EXPECT_EQ(QivDataGrid::GetChildOfType<QHeaderView>(&cell), nullptr);
}

TEST(QivDataGrid, PictureOfADeviceGridGroupedByOwner)
{
    QObject frameA;
    QObject frameB;
    frameA.setObjectName(QStringLiteral("Amplifier frame 1"));
    frameB.setObjectName(QStringLiteral("Amplifier frame 2"));
    auto list = std::make_shared<ItemList>();
    // Taken in turn by i % 3: items 1, 4 and 7 go to frame 1, items 2, 5 and 8 to frame 2, and
    // items 3, 6 and 9 have no owner.
    const QObject* owners[] = {&frameA, &frameB, nullptr};
    for (int i = 0; i < 9; ++i) {
        auto item = std::make_shared<GridItem>(QStringLiteral("Zone amplifier %1").arg(i + 1), 101 + i,
                                               Kind::Amplifier, const_cast<QObject*>(owners[i % 3]),
                                               i % 2 ? QStringLiteral("North wing") : QStringLiteral("South wing"));
        // Switches off i = 1, 4 and 7, which are exactly the items of frame 2, so the picture
        // shows both check-box states.
        item->SetEnabled(i % 3 != 1);
        // Gives each item its own hour and steps the minutes through 0, 15, 30 and 45; i = 5 gives
        // 11:15.
        item->SetStart(QTime(6 + i, 15 * (i % 4)));
        list->Append(item);
    }
    QivDataGrid grid;
    addColumns(grid);
    // Widths are set after addColumns, since a column must exist before it can be resized.
    grid.setColumnWidth(0, 60);
    grid.setColumnWidth(1, 170);
    grid.setColumnWidth(2, 70);
    grid.setColumnWidth(3, 70);
    grid.SetSortMemberPath(QStringLiteral("Name"));
    grid.SetGroupMemberPath(QStringLiteral("Owner"));
    grid.SetBaseItemsSource(sourceOf(list));
    // The sort path is already Name; this call also puts the sort mark on the column for the
    // picture.
    grid.SortByColumn(1);
    grid.resize(560, 380);
    grid.show();
    // Index 4 is "Zone amplifier 5", in the second group, so the selected row is not the first
    // one.
    grid.SetSelectedItem(SourceList::itemOf(list->at(4)));
    QApplication::processEvents();
    const QString path = TestSupport::saveScreenshot(grid, QStringLiteral("datagrid-grouped"));
    // Loading the picture back shows that a readable image was really written; a missing or broken
    // file gives a null QImage.
    EXPECT_FALSE(QImage(path).isNull());
    // Holds only for an ascending sort: "Zone amplifier 1" then comes first and brings its frame
    // to the top. Descending would start with item 9, which has no owner.
    EXPECT_EQ(grid.Model().HeaderText(0), QStringLiteral("Amplifier frame 1"));
    EXPECT_TRUE(grid.alternatingRowColors());
    EXPECT_EQ(grid.palette().color(QPalette::AlternateBase).rgba(), 0xFFECECECu);
}

} // namespace
