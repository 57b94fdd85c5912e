/*
 * Cuts a list of rows into pages and announces changes through PropertyChanged. A new source or a
 * page step ends in SetCurrentPage, which limits the page number, cuts out the rows and refreshes
 * both commands. SetPageSize cuts nothing itself, so give the size before the rows.
 */
#pragma once
// A pager view model for tests: pages of PageSize rows over ItemsSource, numbered from 1, with
// the commands stepping the current page. It records the page size it was given.

#include "core/RelayCommand.h"
#include "ui/framework/controls/PagerViewModel.h"

#include <algorithm>

namespace TestSupport {

class FakePagerViewModel : public ViewModels::PagerViewModel {
    Q_OBJECT

public:
    QList<qint32> PageSizesGiven;

    QVariantList ItemsSource() const override { return m_items; }
    // Goes back to page 1, since the old page may not exist in the new rows.
    void SetItemsSource(const QVariantList& value) override
    {
        m_items = value;
        emit PropertyChanged(QStringLiteral("ItemsSource"));
        emit PropertyChanged(QStringLiteral("PageList"));
        emit PropertyChanged(QStringLiteral("MaxPage"));
        SetCurrentPage(1);
    }
    QVariantList PagedItemsSource() const override { return m_paged; }
    void SetPagedItemsSource(const QVariantList& value) override
    {
        m_paged = value;
        emit PropertyChanged(QStringLiteral("PagedItemsSource"));
    }
    Qt::SortOrder SortDirection() const override { return m_direction; }
    // Stored and announced only; the rows keep their order.
    void SetSortDirection(Qt::SortOrder value) override
    {
        m_direction = value;
        emit PropertyChanged(QStringLiteral("SortDirection"));
    }
    QString SortMemberPath() const override { return m_path; }
    void SetSortMemberPath(const QString& value) override
    {
        m_path = value;
        emit PropertyChanged(QStringLiteral("SortMemberPath"));
    }
    QList<qint32> PageList() const override
    {
        QList<qint32> pages;
        for (qint32 page = 1; page <= MaxPage(); ++page)
            pages.append(page);
        return pages;
    }
    qint32 CurrentPage() const override { return m_current; }
    void SetCurrentPage(qint32 value) override
    {
        // The inner max keeps the upper limit at 1 when there are no pages, as std::clamp needs a
        // range that is not reversed.
        m_current = std::clamp(value, 1, std::max(1, MaxPage()));
        // With size 10, page 3 starts at row 20; mid returns a shorter last page.
        SetPagedItemsSource(m_items.mid((m_current - 1) * m_pageSize, m_pageSize));
        emit PropertyChanged(QStringLiteral("CurrentPage"));
        m_back.RaiseCanExecuteChanged();
        m_forward.RaiseCanExecuteChanged();
    }
    // Rounds up: 25 rows at size 10 give 34 / 10 = 3. Size 0 gives 0 pages and avoids a division
    // by zero.
    qint32 MaxPage() const override { return m_pageSize > 0 ? qint32((m_items.size() + m_pageSize - 1) / m_pageSize) : 0; }
    void SetPageSize(qint32 value) override
    {
        PageSizesGiven.append(value);
        m_pageSize = value;
    }
    GUI::RelayCommand& BackCommand() override { return m_back; }
    GUI::RelayCommand& ForwardCommand() override { return m_forward; }

private:
    QVariantList m_items;
    QVariantList m_paged;
    Qt::SortOrder m_direction = Qt::AscendingOrder;
    QString m_path;
    qint32 m_current = 1;
    qint32 m_pageSize = 0;
    GUI::RelayCommand m_back{[this] { SetCurrentPage(m_current - 1); }, [this] { return m_current > 1; }};
    GUI::RelayCommand m_forward{[this] { SetCurrentPage(m_current + 1); }, [this] { return m_current < MaxPage(); }};
};

} // namespace TestSupport
