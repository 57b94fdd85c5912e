#pragma once
// Page-by-page navigation over a long list: back, a drop-down of page numbers, "of <last page>",
// forward; the view of a PagerViewModel. On construction the control makes its view model and
// gives it the PageSize of that moment (later changes do not reach it). While the control lives,
// ItemsSource, PagedItemsSource, SortDirection and SortMemberPath are kept in step both ways; the
// page numbers and the last page follow the view model; the drop-down's choice and CurrentPage
// follow each other; the buttons run the view model's commands.

#include "ui/Forward.h"

#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Controls {

class PagerControl : public QWidget {
    Q_OBJECT

public:
    using ViewModelFactory = std::function<std::unique_ptr<ViewModels::PagerViewModel>()>;
    static constexpr qint32 DefaultPageSize = 50;

    explicit PagerControl(const ViewModelFactory& makeViewModel, qint32 pageSize = DefaultPageSize, QWidget* parent = nullptr);
    ~PagerControl() override;

    ViewModels::PagerViewModel& ViewModel() const { return *m_viewModel; }

    QVariantList PagedItemsSource() const { return m_pagedItemsSource; }
    void SetPagedItemsSource(const QVariantList& value);
    qint32 PageSize() const { return m_pageSize; }
    void SetPageSize(qint32 value) { m_pageSize = value; }
    Qt::SortOrder SortDirection() const { return m_sortDirection; }
    void SetSortDirection(Qt::SortOrder value);
    QString SortMemberPath() const { return m_sortMemberPath; }
    void SetSortMemberPath(const QString& value);
    QVariantList ItemsSource() const { return m_itemsSource; }
    void SetItemsSource(const QVariantList& value);

signals:
    void PagedItemsSourceChanged();

private:
    void viewModelChanged(const QString& name);
    void fillPages();

    std::unique_ptr<ViewModels::PagerViewModel> m_viewModel;
    QVariantList m_pagedItemsSource;
    qint32 m_pageSize;
    Qt::SortOrder m_sortDirection = Qt::AscendingOrder;
    QString m_sortMemberPath;
    QVariantList m_itemsSource;
    QPushButton* m_btnBack;
    QComboBox* m_cmbPages;
    QLabel* m_lblMaxPage;
    QPushButton* m_btnForward;
};

} // namespace Controls
