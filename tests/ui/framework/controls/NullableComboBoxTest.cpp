// The drop-downs on the filtered-list scheme: the combo box's items and selection through
// refreshes, and the nullable box's clearing, enumeration display and selection events.
#include "core/types/DeviceEnumerations.h"
#include "ui/framework/grid/GridItems.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/controls/QivComboBox.h"
#include "core/Messages.h"
#include "ui/framework/grid/InvalidOperationError.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace GridTests;
using GUI::Controls::NullableComboBox;
using GUI::Controls::QivComboBox;
using GUI::DataGrid::FilterOf;
using GUI::DataGrid::FixedSourceList;
using GUI::DataGrid::SourceList;

// The names are out of order and in mixed case, and the numbers give their alphabetical rank.
// item(i) counts in the source list, so it names the same object however the box sorts or filters.
struct Site {
    std::shared_ptr<ItemList> list = std::make_shared<ItemList>(QList<ItemPtr>{
        std::make_shared<GridItem>(QStringLiteral("Delta"), 4), std::make_shared<GridItem>(QStringLiteral("alpha"), 1),
        std::make_shared<GridItem>(QStringLiteral("Charlie"), 3), std::make_shared<GridItem>(QStringLiteral("bravo"), 2)});
    ItemPtr item(int i) const { return list->at(i); }
};

// Reads the texts through the box's own model, so the result reflects the sort, the filter and the
// display path together.
QStringList shownTexts(QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

TEST(QivComboBox, SortsFiltersAndShowsItemsByTheDisplayPath)
{
    Site site;
    QivComboBox box;
    box.SetDisplayMemberPath(QStringLiteral("Name"));
    box.SetBaseItemsSource(sourceOf(site.list));
    EXPECT_EQ(shownTexts(box), (QStringList{"Delta", "alpha", "Charlie", "bravo"}));
    // With neither a sort path nor a filter the box shows the list itself, and follows it.
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("echo"), 5));
    EXPECT_EQ(box.count(), 5);
    // The sort path takes effect at once and ignores case: alpha and bravo come before Charlie.
    box.SetSortMemberPath(QStringLiteral("Name"));
    EXPECT_EQ(shownTexts(box), (QStringList{"alpha", "bravo", "Charlie", "Delta", "echo"}));
    // Even numbers stay: bravo with 2 and Delta with 4. The sort path is still set, so they appear
    // by name, and "able" with 6 later lands in front of them.
    box.SetFilter(FilterOf<ItemPtr>([](const ItemPtr& i) { return *i->Number() % 2 == 0; }));
    EXPECT_EQ(shownTexts(box), (QStringList{"bravo", "Delta"}));
    // A source change refreshes while a filter or a sort path is set.
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("able"), 6));
    EXPECT_EQ(shownTexts(box), (QStringList{"able", "bravo", "Delta"}));
}

TEST(QivComboBox, KeepsItsItemsWhenTheSourceIsClearedWhileFiltering)
{
    Site site;
    QivComboBox box;
    box.SetDisplayMemberPath(QStringLiteral("Name"));
    // This filter lets every item through; what matters is that a filter is set at all when the
    // source is cleared.
    box.SetFilter(FilterOf<ItemPtr>([](const ItemPtr&) { return true; }));
    box.SetBaseItemsSource(sourceOf(site.list));
    box.SetSelectedItem(SourceList::itemOf(site.item(2)));
    // With a filter set, a null source does not empty the box: the items and the selection both
    // stay.
    box.SetBaseItemsSource(nullptr);
    EXPECT_EQ(shownTexts(box), (QStringList{"Delta", "alpha", "Charlie", "bravo"}));
    EXPECT_EQ(box.SelectedItem().Object, site.item(2).get());
}

TEST(QivComboBox, KeepsTheSelectionWhileTheFilterKeepsTheItem)
{
    Site site;
    QivComboBox box;
    box.SetBaseItemsSource(sourceOf(site.list));
    box.SetSelectedItem(SourceList::itemOf(site.item(2))); // Charlie, 3
    // Charlie moves from index 2 to 1, because alpha in front of it is filtered out. The selection
    // follows the object and not the index.
    box.SetFilter(FilterOf<ItemPtr>([](const ItemPtr& i) { return *i->Number() >= 2; }));
    EXPECT_EQ(box.SelectedItem().Object, site.item(2).get());
    EXPECT_EQ(box.currentIndex(), 1);
    // Now the selected item itself is filtered out. The selection becomes empty, with index -1,
    // instead of passing to a neighbouring row.
    box.SetFilter(FilterOf<ItemPtr>([](const ItemPtr& i) { return *i->Number() != 3; }));
    EXPECT_TRUE(box.SelectedItem().isNull());
    EXPECT_EQ(box.currentIndex(), -1);
}

TEST(QivComboBox, RefusesAnItemsSourceOfItsOwn)
{
    QivComboBox box;
    QStandardItemModel model;
    // Both ways in, Qt's own setModel and SetItemsSource, must be refused with the same message.
    // Wrapping them as functions delays each call until it is inside the try block.
    for (const auto& attempt : std::initializer_list<std::function<void()>>{
             [&] { box.setModel(&model); }, [&] { box.SetItemsSource(QVariant()); }}) {
        try {
            attempt();
            FAIL();
        } catch (const GUI::InvalidOperationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Don't set ItemsSource on QivComboBox.  Set BaseItemsSource instead"));
        }
    }
}

// The same bad path surfaces in two ways: as an exception where a page sets it, and as a message
// to the error handler when a source change triggers the refresh, where no page call could catch
// it.
TEST(QivComboBox, ASortPathNamingNoPropertyFailsInThePagesCallOnly)
{
    Site site;
    QivComboBox box;
    box.SetBaseItemsSource(sourceOf(site.list));
    try {
        // The call throws but the path stays set, which is why the append below runs into the same
        // error again.
        box.SetSortMemberPath(QStringLiteral("Colour"));
        FAIL();
    } catch (const GUI::InvalidOperationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Property Colour not found in GridItem"));
    }
    // A source change reports the same error instead of throwing, and shows the source unsorted.
    QStringList errors;
    QObject receiver;
    GUI::Messages::RegisterErrorHandler(&receiver, [&errors](const QString& e) { errors.append(e); });
    site.list->Append(std::make_shared<GridItem>(QStringLiteral("aaa"), 9));
    // Lets the event loop run before the errors are read, so that a report delivered through it
    // has arrived.
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Property Colour not found in GridItem")});
    // The four original items and the appended one are all shown, despite the failed sort.
    EXPECT_EQ(box.count(), 5);
}

TEST(NullableComboBox, ClearsItsSelectionAndReportsItAsItsOwn)
{
    Site site;
    NullableComboBox box;
    EXPECT_EQ(box.DisplayMemberPath(), QStringLiteral("DisplayString"));
    box.SetDisplayMemberPath(QStringLiteral("Name"));
    box.SetItemsSource(sourceOf(site.list));
    // The spy starts after the source is set, so the two signals counted below are the selection
    // of alpha and its clearing.
    QSignalSpy changes(&box, &NullableComboBox::SelectionChanged);
    // The value here is the item pointer itself, wrapped in a QVariant, and SelectedItem then
    // refers to the same object.
    box.SetSelectedValue(QVariant::fromValue(site.item(1)));
    EXPECT_EQ(box.SelectedItem().Object, site.item(1).get());
    EXPECT_EQ(box.Box().currentText(), QStringLiteral("alpha"));
    box.ClearButton().click();
    EXPECT_TRUE(box.SelectedItem().isNull());
    EXPECT_FALSE(box.SelectedValue().isValid());
    ASSERT_EQ(changes.size(), 2);
    // The second signal comes from the clear button, and its first argument is the new index, -1
    // for no selection.
    EXPECT_EQ(changes.at(1).at(0).toInt(), -1);
    EXPECT_EQ(box.findChild<QivComboBox*>(QStringLiteral("cmbItems")), &box.Box());
}

TEST(NullableComboBox, BindsToEnumShowsDisplayNamesAndForgetsTheDisplayPath)
{
    NullableComboBox box;
    box.SetItemsSource(FixedSourceList::Of(QList<Types::DeviceTypes>{Types::DeviceTypes::SignGroup, Types::DeviceTypes::ZoneMixerA}));
    // The switch installs an item template and empties the display path. The texts then come from
    // the enumeration's display names: SignGroup reads "Display Zone Controller", while ZoneMixerA
    // reads the same with or without the template.
    box.SetBindsToEnum(true);
    EXPECT_TRUE(box.DisplayMemberPath().isEmpty());
    EXPECT_EQ(shownTexts(box.Box()), (QStringList{"Display Zone Controller", "ZoneMixerA"}));
    box.SetSelectedValue(QVariant::fromValue(Types::DeviceTypes::ZoneMixerA));
    EXPECT_EQ(box.Box().currentIndex(), 1);
    // Off again: the template goes; the display path stays what the switch left (none).
    box.SetBindsToEnum(false);
    EXPECT_FALSE(box.GetItemTemplate());
    EXPECT_TRUE(box.DisplayMemberPath().isEmpty());
    EXPECT_EQ(shownTexts(box.Box()), (QStringList{"SignGroup", "ZoneMixerA"}));
    // Without the resource the template is cleared too.
    box.Resources().clear();
    // The template is looked up in the box's resources when the switch is turned on. With the
    // resources emptied there is none to find, so the box is left without a template.
    box.SetBindsToEnum(true);
    EXPECT_FALSE(box.GetItemTemplate());
}

} // namespace
