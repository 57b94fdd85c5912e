/*
 * Checks how the pager cuts a list of items into pages: the source and the page size decide the
 * number of pages, the current page selects the rows shown, and the commands and sorting move that
 * page. Each item carries its index as its number, so the rows of a page can be read back as plain
 * numbers. Sorting finds its member by name, and a name that does not exist is reported through
 * the message handler.
 */
#include "ui/framework/pager/PagedListViewModel.h"

#include "core/Messages.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The Qt property makes the number reachable by name, which sorting by the path "Number" needs.
class PagedItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Number READ Number CONSTANT)

public:
    explicit PagedItem(int number) : m_number(number) {}
    int Number() const { return m_number; }

private:
    int m_number;
};

struct PagedListViewModelTest : ::testing::Test {
    // The lists given to the pager hold bare pointers, so the items are owned here. The pager is
    // declared later and is destroyed before them.
    std::vector<std::unique_ptr<PagedItem>> owned;
    ViewModels::PagedListViewModel pager;

    // Numbers start again at 0 on each call. Earlier lists stay usable, because a growing vector
    // moves the owners and not the items.
    QVariantList items(int count)
    {
        QVariantList list;
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<PagedItem>(i));
            list.append(QVariant::fromValue<QObject*>(owned.back().get()));
        }
        return list;
    }
    static QList<int> numbers(const QVariantList& list)
    {
        QList<int> result;
        for (const QVariant& item : list)
            result.append(qobject_cast<PagedItem*>(item.value<QObject*>())->Number());
        return result;
    }
};

TEST_F(PagedListViewModelTest, StartsOnPageOneOfTwentyFive)
{
    EXPECT_EQ(pager.PageList(), QList<qint32>{1});
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(pager.PageSize(), 25);
    // Zero until a source is set; an empty source gives 1, as the table in the next test shows.
    EXPECT_EQ(pager.MaxPage(), 0);
}

TEST_F(PagedListViewModelTest, PagesOverTheList)
{
    struct Case {
        int Count;
        int PageSize;
        int MaxPage;
        QList<qint32> PageList;
        // What the full pages leave over: 120 items by 50 fill two pages and leave 20. With size 5
        // raised to 10, 30 items make three full pages.
        int LastPageRows;
    };
    const Case cases[] = {
        {120, 50, 3, {1, 2, 3}, 20}, // a short last page
        {50, 50, 1, {1}, 50},         // exactly one page
        {0, 50, 1, {}, 0},            // empty: one page, no page list
        {30, 5, 3, {1, 2, 3}, 10},    // a size below the floor pages by ten
    };
    for (const Case& c : cases) {
        // A new model for each row, so no page or size is carried over from the row before.
        ViewModels::PagedListViewModel model;
        model.SetPageSize(c.PageSize);
        model.SetItemsSource(items(c.Count));
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(model.PageSize(), std::max(c.PageSize, 10));
        EXPECT_EQ(model.MaxPage(), c.MaxPage);
        EXPECT_EQ(model.PageList(), c.PageList);
        EXPECT_EQ(model.CurrentPage(), 1);
        model.SetCurrentPage(c.MaxPage);
        EXPECT_EQ(model.PagedItemsSource().size(), c.LastPageRows);
    }
}

TEST_F(PagedListViewModelTest, BackAndForwardStayWithinThePages)
{
    pager.SetPageSize(10);
    pager.SetItemsSource(items(25));
    EXPECT_FALSE(pager.BackCommand().CanExecute());
    // 25 items by ten give pages of 10, 10 and 5, so two steps reach the third page with the
    // numbers 20 to 24.
    pager.ForwardCommand().Execute();
    pager.ForwardCommand().Execute();
    EXPECT_EQ(pager.CurrentPage(), 3);
    EXPECT_EQ(numbers(pager.PagedItemsSource()), (QList<int>{20, 21, 22, 23, 24}));
    EXPECT_FALSE(pager.ForwardCommand().CanExecute());
    // Executing the command on the last page changes nothing, even when the caller ignores
    // CanExecute.
    pager.ForwardCommand().Execute();
    EXPECT_EQ(pager.CurrentPage(), 3);
    pager.BackCommand().Execute();
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_EQ(numbers(pager.PagedItemsSource()).first(), 10);
}

TEST_F(PagedListViewModelTest, SortingGoesBackToTheFirstPageInOrder)
{
    pager.SetPageSize(10);
    pager.SetItemsSource(items(15));
    pager.SetCurrentPage(2);
    pager.SetSortDirection(Qt::DescendingOrder);
    pager.SetSortMemberPath(QStringLiteral("Number"));
    // Sorting left page 2 for page 1. The numbers 14 to 0 run over the whole list, not within one
    // page, so the first ten rows are 14 to 5.
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(numbers(pager.PagedItemsSource()).first(), 14);
    EXPECT_EQ(numbers(pager.PagedItemsSource()).last(), 5);
}

TEST_F(PagedListViewModelTest, AMissingSortMemberIsReportedAndLeavesTheOrder)
{
    QObject receiver;
    QStringList errors;
    GUI::Messages::RegisterErrorHandler(&receiver, [&](const QString& text) { errors.append(text); });
    pager.SetItemsSource(items(3));
    pager.SetSortDirection(Qt::DescendingOrder);
    pager.SetSortMemberPath(QStringLiteral("Missing"));
    // Delivers posted events, so an error text that was queued reaches the handler before the
    // check.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(errors.contains(QStringLiteral("Could not get member : Missing")));
    // Descending order would give 2, 1, 0; the source order shows that nothing was sorted.
    EXPECT_EQ(numbers(pager.PagedItemsSource()), (QList<int>{0, 1, 2}));
}

} // namespace

#include "PagedListViewModelTest.moc"
