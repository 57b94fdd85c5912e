/*
 * Cuts a list into pages and exposes one of them, sorting the whole list before the cut. The
 * setters store a value, announce it through PropertyChanged, and then recount the pages or refill
 * the visible one. The commands and firstPage both go through SetCurrentPage, which refills only
 * when the number changes; the source and sort setters therefore call FillPage themselves for the
 * case where page 1 is already current. Sorting works on a copy, so the source keeps its given
 * order.
 */
#include "ui/framework/pager/PagedListViewModel.h"

#include "core/Messages.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "ui/framework/grid/ItemProperties.h"

#include <QCollator>

#include <algorithm>

namespace ViewModels {

namespace {

// Pairs the value with its QObject when the variant holds a QObject pointer type; other values get
// a null object.
GUI::DataGrid::SourceItem sourceItem(const QVariant& value)
{
    QObject* object = value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>() : nullptr;
    return {value, object};
}

} // namespace

PagedListViewModel::PagedListViewModel()
    : m_back([this] { SetCurrentPage(m_currentPage - 1); }, [this] { return m_currentPage > 1; }),
      m_forward([this] { SetCurrentPage(m_currentPage + 1); }, [this] { return m_currentPage < m_maxPage; })
{
}

void PagedListViewModel::SetItemsSource(const QVariantList& value)
{
    m_items = value;
    emit PropertyChanged(QStringLiteral("ItemsSource"));
    CalculatePages();
    firstPage();
    FillPage();
}

void PagedListViewModel::SetPagedItemsSource(const QVariantList& value)
{
    m_paged = value;
    emit PropertyChanged(QStringLiteral("PagedItemsSource"));
}

void PagedListViewModel::SetSortDirection(Qt::SortOrder value)
{
    if (m_direction == value)
        return;
    m_direction = value;
    emit PropertyChanged(QStringLiteral("SortDirection"));
    firstPage();
    FillPage();
}

void PagedListViewModel::SetSortMemberPath(const QString& value)
{
    if (m_sortMember == value)
        return;
    m_sortMember = value;
    emit PropertyChanged(QStringLiteral("SortMemberPath"));
    firstPage();
    FillPage();
}

void PagedListViewModel::SetCurrentPage(qint32 value)
{
    if (m_currentPage == value)
        return;
    m_currentPage = value;
    emit PropertyChanged(QStringLiteral("CurrentPage"));
    m_back.RaiseCanExecuteChanged();
    m_forward.RaiseCanExecuteChanged();
    FillPage();
}

void PagedListViewModel::SetPageSize(qint32 value)
{
    const qint32 size = std::max(value, MinimumPageSize);
    if (m_pageSize == size)
        return;
    m_pageSize = size;
    emit PropertyChanged(QStringLiteral("PageSize"));
    CalculatePages();
}

void PagedListViewModel::CalculatePages()
{
    const auto count = qint32(m_items.size());
    if (count > 0) {
        // Rounds up: 51 items at 25 a page give 2 + 1 = 3 pages, 50 give exactly 2.
        m_maxPage = count / m_pageSize + (count % m_pageSize ? 1 : 0);
        QList<qint32> pages;
        for (qint32 page = 1; page <= m_maxPage; ++page)
            pages.append(page);
        setPageList(std::move(pages));
    } else {
        m_maxPage = 1;
        setPageList({1});
    }
    emit PropertyChanged(QStringLiteral("MaxPage"));
    // A new page count can switch the forward command even when the current page stays at 1.
    m_forward.RaiseCanExecuteChanged();
    firstPage();
}

void PagedListViewModel::FillPage()
{
    QVariantList items = m_items;
    if (items.isEmpty()) {
        // An empty source ends with no page numbers at all, replacing the single 1 that
        // CalculatePages left.
        setPageList({});
        SetPagedItemsSource({});
        return;
    }
    if (!m_sortMember.isEmpty())
        items = sorted(std::move(items));
    // A list shorter than a page is shown whole. Otherwise page 3 at 25 a page starts at offset
    // 50; widening to qsizetype comes first so that the product cannot overflow qint32.
    if (items.size() >= m_pageSize)
        items = items.mid(qsizetype(std::max(m_currentPage - 1, 0)) * m_pageSize, m_pageSize);
    SetPagedItemsSource(items);
}

QVariantList PagedListViewModel::sorted(QVariantList items) const
{
    using GUI::DataGrid::ItemProperties;
    if (!ItemProperties::Find(sourceItem(items.first()), m_sortMember)) {
        GUI::Messages::SendError(QStringLiteral("Could not get member : ") + m_sortMember);
        return items;
    }
    struct Keyed {
        QVariant Key;
        QVariant Item;
    };
    // Keys are read once per item, not at each comparison, and the list itself keeps its order so
    // that the catch can hand it back unsorted.
    QList<Keyed> keyed;
    keyed.reserve(items.size());
    try {
        for (const QVariant& item : items)
            keyed.append({ItemProperties::GetPropertyValue(sourceItem(item), m_sortMember), item});
    } catch (const GUI::InvalidOperationError&) {
        GUI::Messages::SendError(QStringLiteral("Could not get member : ") + m_sortMember);
        return items;
    }
    QCollator collator;
    const bool descending = m_direction == Qt::DescendingOrder;
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int order = ItemProperties::CompareKeys(a.Key, b.Key, collator);
        // Descending flips the test instead of reversing the result, so items with equal keys keep
        // their source order both ways.
        return descending ? order > 0 : order < 0;
    });
    QVariantList result;
    result.reserve(keyed.size());
    for (Keyed& entry : keyed)
        result.append(std::move(entry.Item));
    return result;
}

void PagedListViewModel::setPageList(QList<qint32> pages)
{
    m_pageList = std::move(pages);
    emit PropertyChanged(QStringLiteral("PageList"));
}

void PagedListViewModel::firstPage()
{
    SetCurrentPage(m_pageList.isEmpty() ? 1 : m_pageList.first());
}

} // namespace ViewModels

#include "moc_PagedListViewModel.cpp"
