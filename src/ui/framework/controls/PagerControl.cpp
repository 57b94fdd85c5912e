/*
 * Shows a PagerViewModel as a row of widgets and mirrors four of its properties in members. A
 * setter stores its value and passes it on if the view model holds another; PropertyChanged comes
 * back through viewModelChanged, which refreshes the mirror or the widgets. A page chosen in the
 * drop-down goes straight to the view model, and fillPages brings the drop-down back in line.
 */
#include "ui/framework/controls/PagerControl.h"

#include "ui/framework/controls/PagerViewModel.h"
#include "ui/framework/dataform/CommandBinding.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Controls {

// The factory must return an object, as the body uses the view model at once.
PagerControl::PagerControl(const ViewModelFactory& makeViewModel, qint32 pageSize, QWidget* parent)
    : QWidget(parent), m_viewModel(makeViewModel()), m_pageSize(pageSize), m_btnBack(new QPushButton(QStringLiteral("<"), this)),
      m_cmbPages(new QComboBox(this)), m_lblMaxPage(new QLabel(this)), m_btnForward(new QPushButton(QStringLiteral(">"), this))
{
    setObjectName(QStringLiteral("PagerControl"));
    m_btnBack->setObjectName(QStringLiteral("BtnBack"));
    m_cmbPages->setObjectName(QStringLiteral("CmbPages"));
    m_lblMaxPage->setObjectName(QStringLiteral("LblMaxPage"));
    m_lblMaxPage->setTextFormat(Qt::PlainText);
    m_btnForward->setObjectName(QStringLiteral("BtnForward"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* part : {static_cast<QWidget*>(m_btnBack), static_cast<QWidget*>(m_cmbPages),
                          static_cast<QWidget*>(m_lblMaxPage), static_cast<QWidget*>(m_btnForward)})
        layout->addWidget(part);
    layout->addStretch(1);

    // The page size goes in before the change signal is connected; whatever it alters is picked up
    // by the reads further down.
    m_viewModel->SetPageSize(m_pageSize);
    GUI::DataForm::BindCommand(*m_btnBack, m_viewModel->BackCommand());
    GUI::DataForm::BindCommand(*m_btnForward, m_viewModel->ForwardCommand());
    connect(m_viewModel.get(), &ViewModels::PagerViewModel::PropertyChanged, this, &PagerControl::viewModelChanged);
    connect(m_cmbPages, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means no choice and carries no page. The comparison keeps a page that the view
        // model already holds from being sent back to it.
        if (index >= 0 && m_cmbPages->itemData(index).toInt() != m_viewModel->CurrentPage())
            m_viewModel->SetCurrentPage(m_cmbPages->itemData(index).toInt());
    });
    // The view model's values first, as a binding takes its source's at the start.
    m_itemsSource = m_viewModel->ItemsSource();
    m_pagedItemsSource = m_viewModel->PagedItemsSource();
    m_sortDirection = m_viewModel->SortDirection();
    m_sortMemberPath = m_viewModel->SortMemberPath();
    fillPages();
    viewModelChanged(QStringLiteral("MaxPage"));
}

// Defined here, where PagerViewModel is a complete type, because unique_ptr needs that to delete
// it.
PagerControl::~PagerControl() = default;

void PagerControl::SetPagedItemsSource(const QVariantList& value)
{
    m_pagedItemsSource = value;
    if (m_viewModel->PagedItemsSource() != value)
        m_viewModel->SetPagedItemsSource(value);
    // Sent even when the value is unchanged; if the view model raises PropertyChanged for it too,
    // viewModelChanged sends it as well.
    emit PagedItemsSourceChanged();
}

void PagerControl::SetSortDirection(Qt::SortOrder value)
{
    // Written first, so that a different value which the view model settles on and announces
    // during the call replaces it.
    m_sortDirection = value;
    if (m_viewModel->SortDirection() != value)
        m_viewModel->SetSortDirection(value);
}

void PagerControl::SetSortMemberPath(const QString& value)
{
    m_sortMemberPath = value;
    if (m_viewModel->SortMemberPath() != value)
        m_viewModel->SetSortMemberPath(value);
}

void PagerControl::SetItemsSource(const QVariantList& value)
{
    m_itemsSource = value;
    if (m_viewModel->ItemsSource() != value)
        m_viewModel->SetItemsSource(value);
}

void PagerControl::viewModelChanged(const QString& name)
{
    if (name == QLatin1String("ItemsSource"))
        m_itemsSource = m_viewModel->ItemsSource();
    else if (name == QLatin1String("PagedItemsSource")) {
        m_pagedItemsSource = m_viewModel->PagedItemsSource();
        emit PagedItemsSourceChanged();
    } else if (name == QLatin1String("SortDirection"))
        m_sortDirection = m_viewModel->SortDirection();
    else if (name == QLatin1String("SortMemberPath"))
        m_sortMemberPath = m_viewModel->SortMemberPath();
    else if (name == QLatin1String("PageList") || name == QLatin1String("CurrentPage"))
        fillPages();
    else if (name == QLatin1String("MaxPage"))
        m_lblMaxPage->setText(QStringLiteral("of %1").arg(m_viewModel->MaxPage()));
}

void PagerControl::fillPages()
{
    // Without the blocker a refill would reach the page handler: adding page 1 to the emptied box
    // selects it, and with CurrentPage 3 the handler would set the view model back to 1.
    const QSignalBlocker blocker(m_cmbPages);
    const QList<qint32> pages = m_viewModel->PageList();
    // The entries are rebuilt when their count, values or order differ; a step from page 2 to 3 in
    // the same list just moves the index.
    bool same = m_cmbPages->count() == pages.size();
    for (int i = 0; same && i < pages.size(); ++i)
        same = m_cmbPages->itemData(i).toInt() == pages[i];
    if (!same) {
        m_cmbPages->clear();
        for (qint32 page : pages)
            m_cmbPages->addItem(QString::number(page), page);
    }
    // A current page that is not listed gives -1, which leaves the box without a choice.
    m_cmbPages->setCurrentIndex(m_cmbPages->findData(m_viewModel->CurrentPage()));
}

} // namespace Controls

#include "moc_PagerControl.cpp"
