/*
 * Checks that the pager control and its view model stay in step while rows are split into pages.
 * The control gets a factory for its model and a page size; the fixture's factory keeps a pointer
 * to the fake model so that tests can look at both sides. Input goes in through the control, its
 * buttons and drop-down, or through the model, and the other side is then read. The page size is
 * the exception: it reaches the model once, at construction.
 */
#include "ui/framework/controls/PagerControl.h"

#include "support/FakePagerViewModel.h"
#include "support/Screenshots.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using Controls::PagerControl;
using TestSupport::FakePagerViewModel;

namespace {

// The values run from 1 to count, so each value is its own position and rows(10) equals the first
// page of any longer list.
QVariantList rows(int count)
{
    QVariantList list;
    for (int i = 1; i <= count; ++i)
        list.append(i);
    return list;
}

struct Pager : ::testing::Test {
    // Must be declared before pager: the factory assigns it while pager is being constructed, and
    // a later initialiser would set it back to null. It does not own the model, which is handed
    // over to the control.
    FakePagerViewModel* model = nullptr;
    PagerControl pager{[this] {
                           auto made = std::make_unique<FakePagerViewModel>();
                           model = made.get();
                           return made;
                       },
                       10};
    template <class W>
    W* part(const char* name) { return pager.findChild<W*>(QString::fromLatin1(name)); }
};

TEST_F(Pager, TheViewModelGetsThePageSizeOnceAndTheControlFollowsIt)
{
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->PageSizesGiven, QList<qint32>{10});
    pager.SetPageSize(25);
    EXPECT_EQ(model->PageSizesGiven, QList<qint32>{10}) << "later changes do not reach the view model";

    // The model still pages by 10 although the control now says 25, so 23 rows make three pages.
    pager.SetItemsSource(rows(23));
    EXPECT_EQ(model->ItemsSource().size(), 23);
    EXPECT_EQ(pager.PagedItemsSource(), rows(10));
    auto* pages = part<QComboBox>("CmbPages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentText(), QStringLiteral("1"));
    EXPECT_EQ(part<QLabel>("LblMaxPage")->text(), QStringLiteral("of 3"));
    EXPECT_FALSE(part<QPushButton>("BtnBack")->isEnabled());

    part<QPushButton>("BtnForward")->click();
    EXPECT_EQ(model->CurrentPage(), 2);
    EXPECT_EQ(pages->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(part<QPushButton>("BtnBack")->isEnabled());

    // The drop-down counts from 0, so index 2 is page 3, which holds the last three rows, 21 to
    // 23.
    pages->setCurrentIndex(2);
    EXPECT_EQ(model->CurrentPage(), 3) << "the drop-down sets the current page";
    EXPECT_EQ(pager.PagedItemsSource(), (QVariantList{21, 22, 23}));
    EXPECT_FALSE(part<QPushButton>("BtnForward")->isEnabled());
    pager.resize(260, 32);
    TestSupport::saveScreenshot(pager, "pager-control");
}

TEST_F(Pager, SortAndSourcesAreKeptInStepBothWays)
{
    pager.SetSortMemberPath(QStringLiteral("Name"));
    pager.SetSortDirection(Qt::DescendingOrder);
    EXPECT_EQ(model->SortMemberPath(), QStringLiteral("Name"));
    EXPECT_EQ(model->SortDirection(), Qt::DescendingOrder);
    model->SetSortMemberPath(QStringLiteral("ID"));
    model->SetSortDirection(Qt::AscendingOrder);
    EXPECT_EQ(pager.SortMemberPath(), QStringLiteral("ID"));
    EXPECT_EQ(pager.SortDirection(), Qt::AscendingOrder);
    // Setting the source on the model must reach the control too. Four rows fit on one page, so
    // the paged rows equal the whole source.
    model->SetItemsSource(rows(4));
    EXPECT_EQ(pager.ItemsSource(), rows(4));
    EXPECT_EQ(pager.PagedItemsSource(), rows(4));
    EXPECT_EQ(part<QLabel>("LblMaxPage")->text(), QStringLiteral("of 1"));
}

} // namespace
