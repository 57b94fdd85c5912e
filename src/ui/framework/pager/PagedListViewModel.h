#pragma once
// The pager's working view model: cuts ItemsSource into pages of PageSize items (never fewer
// than ten), optionally sorted by one property of the items, and steps through them. Every change
// of the items, the sort or the page size goes back to the first page.
//
// A sort by a property the items lack is reported through Messages::SendError ("Could not get
// member : <name>") and the page stays unsorted.

#include "core/RelayCommand.h"
#include "ui/framework/controls/PagerViewModel.h"

namespace ViewModels {

class PagedListViewModel : public PagerViewModel {
    Q_OBJECT

public:
    static constexpr qint32 DefaultPageSize = 25;
    static constexpr qint32 MinimumPageSize = 10;

    PagedListViewModel();

    QVariantList ItemsSource() const override { return m_items; }
    void SetItemsSource(const QVariantList& value) override;
    QVariantList PagedItemsSource() const override { return m_paged; }
    void SetPagedItemsSource(const QVariantList& value) override;
    Qt::SortOrder SortDirection() const override { return m_direction; }
    void SetSortDirection(Qt::SortOrder value) override;
    QString SortMemberPath() const override { return m_sortMember; }
    void SetSortMemberPath(const QString& value) override;
    QList<qint32> PageList() const override { return m_pageList; }
    qint32 CurrentPage() const override { return m_currentPage; }
    void SetCurrentPage(qint32 value) override;
    qint32 MaxPage() const override { return m_maxPage; }
    qint32 PageSize() const { return m_pageSize; }
    void SetPageSize(qint32 value) override;
    GUI::RelayCommand& BackCommand() override { return m_back; }
    GUI::RelayCommand& ForwardCommand() override { return m_forward; }

    void CalculatePages();
    void FillPage();

private:
    void setPageList(QList<qint32> pages);
    void firstPage();
    QVariantList sorted(QVariantList items) const;

    QVariantList m_items;
    QVariantList m_paged;
    Qt::SortOrder m_direction = Qt::AscendingOrder;
    QString m_sortMember;
    QList<qint32> m_pageList{1};
    qint32 m_currentPage = 1;
    qint32 m_maxPage = 0;
    qint32 m_pageSize = DefaultPageSize;
    GUI::RelayCommand m_back;
    GUI::RelayCommand m_forward;
};

} // namespace ViewModels
