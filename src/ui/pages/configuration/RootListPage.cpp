/*
 * Builds a list page from the Row it is given: a grid with add and remove buttons and, when the
 * row names one, a form beside it for the selected object. ApplyContext binds the grid to the
 * current configuration root. From then on the selection runs both ways between root and grid, and
 * each direction compares before it writes, which ends the echo. Adding and removing go through
 * the row's functions and are refused without a root or when the root is enterprise controlled.
 * Removal can first ask the user in a coroutine that may outlive the page.
 */
#include "ui/pages/configuration/RootListPage.h"

#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Views::Configuration {

namespace {

// The form's column: as wide as the form's fields ask, as tall as the page allows; the rest of
// the form scrolls up and down.
class FormScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // A scroll area's own minimum ignores its content's width, and with the horizontal bar off a
    // narrower column would cut fields off. The width of the vertical bar is always included,
    // shown or not: a form asking 300 with a 15 wide bar and no frame gives 315.
    QSize minimumSizeHint() const override
    {
        const QSize base = QScrollArea::minimumSizeHint();
        if (!widget())
            return base;
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), base.height()};
    }

protected:
    // QScrollArea installs itself as event filter on the widget it is given, so the form's events
    // arrive here without a further installEventFilter. The base must still see them to resize the
    // content.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // New fields in the form: the column asks for their width again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

namespace {

using Extensions = ConfigurationObjects::Extensions::AsyncExtensions;

// Gives back shared ownership of the object behind a grid row, or null when the row holds no view
// model. The object must already be owned by a shared_ptr, otherwise shared_from_this throws.
GUI::ViewModelPtr objectOf(const GUI::DataGrid::SourceItem& item)
{
    auto* object = qobject_cast<GUI::QivViewModelBase*>(item.Object);
    return object ? std::static_pointer_cast<GUI::QivViewModelBase>(object->shared_from_this()) : nullptr;
}

} // namespace

// The factory keeps the two pointers, not copies of the text, so both strings must outlive it, as
// literals do. Each call makes a new column.
RootListPage::ColumnFactory RootListPage::TextColumn(const char* header, const char* path)
{
    return [header, path] {
        return std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QString::fromLatin1(header), QString::fromLatin1(path));
    };
}

// The row is moved into m_row, so everything after that reads m_row. Members initialise in
// declaration order, so m_row has to be declared before the buttons that take their texts from it.
RootListPage::RootListPage(Row row, QWidget* parent)
    : QivPageBase(parent), m_row(std::move(row)), m_grid(new GUI::DataGrid::QivDataGrid(this)),
      m_add(new QPushButton(m_row.AddText, this)), m_remove(new QPushButton(m_row.RemoveText, this)),
      m_buttons(new QHBoxLayout), m_extra(new QVBoxLayout)
{
    setObjectName(m_row.ObjectName);
    SetTitle(m_row.Title);
    m_grid->setObjectName(m_row.GridName);
    m_add->setObjectName(QStringLiteral("btnAdd"));
    m_remove->setObjectName(QStringLiteral("btnRemove"));
    for (const ColumnFactory& column : m_row.Columns)
        m_grid->AddColumn(column());
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_grid, 1);
    m_buttons->addWidget(m_add);
    m_buttons->addWidget(m_remove);
    m_buttons->addStretch();
    left->addLayout(m_buttons);
    left->addLayout(m_extra);
    layout->addLayout(left, 3);
    if (!m_row.FormName.isEmpty()) {
        m_form = new GUI::DataForm::QivDataForm(this);
        m_form->setObjectName(m_row.FormName);
        // The form's help texts wrap in its narrow column: taller than the page, it scrolls
        // rather than squeezing its rows over each other.
        auto* scroller = new FormScroller(this);
        scroller->setObjectName(m_row.FormName + QStringLiteral("Scroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(m_form);
        layout->addWidget(scroller, 2);
        // Beside a form the list's column is narrow: its buttons stand one above the other.
        m_buttons->setDirection(QBoxLayout::TopToBottom);
    }

    connect(m_add, &QPushButton::clicked, this, [this] { BtnAdd_Click(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { BtnRemove_Click(); });
    // Holds only as long as the grid keeps this selection model.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onGridSelectionChanged(); });
}

RootListPage::~RootListPage() = default;

RootListPage::RootPtr RootListPage::ConfigRoot() const
{
    return Context() ? Context()->ConfigSystem() : nullptr;
}

GUI::ViewModelPtr RootListPage::SelectedItem() const
{
    return objectOf(m_grid->SelectedItem());
}

void RootListPage::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // Drops the previous root's signal first, so that a root no longer shown cannot move the
    // selection here.
    disconnect(m_rootConnection);
    const RootPtr root = ConfigRoot();
    if (!root) {
        m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(GUI::ViewModelList{}));
        return;
    }
    m_grid->SetBaseItemsSource(m_row.Items(root));
    if (m_row.Selected && !m_row.SelectedProperty.isEmpty())
        m_rootConnection = connect(root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == m_row.SelectedProperty)
                showRootSelection();
        });
    showRootSelection();
}

void RootListPage::showRootSelection()
{
    const RootPtr root = ConfigRoot();
    if (!root || !m_row.Selected)
        return;
    const GUI::ViewModelPtr selected = m_row.Selected(*root);
    // Changing the grid's selection runs onGridSelectionChanged, which finds the root already
    // agreeing and does not write back to it.
    if (SelectedItem() != selected)
        m_grid->SetSelectedItem(selected ? GUI::DataGrid::SourceItem{QVariant(), selected.get()} : GUI::DataGrid::SourceItem{});
    if (m_form && m_form->CurrentItem() != selected)
        m_form->SetCurrentItem(selected);
}

void RootListPage::onGridSelectionChanged()
{
    const GUI::ViewModelPtr item = SelectedItem();
    // A row without Select or Selected leaves the root alone; the form and OnSelectionChanged
    // still follow the grid.
    if (const RootPtr root = ConfigRoot(); root && m_row.Select && m_row.Selected && m_row.Selected(*root) != item)
        m_row.Select(*root, item);
    if (m_form && m_form->CurrentItem() != item)
        m_form->SetCurrentItem(item);
    OnSelectionChanged(item);
}

bool RootListPage::canChangeList() const
{
    const RootPtr root = ConfigRoot();
    return root && !root->EnterpriseControlled();
}

void RootListPage::BtnAdd_Click()
{
    if (!canChangeList() || !m_row.Add)
        return;
    const GUI::ViewModelPtr added = m_row.Add(*ConfigRoot());
    if (!added)
        return;
    if (m_row.Select)
        m_row.Select(*ConfigRoot(), added);
    // Also covers rows without Select, where no root selection would bring the grid to the new
    // item.
    m_grid->SetSelectedItem(GUI::DataGrid::SourceItem{QVariant(), added.get()});
    if (const auto column = m_row.EditColumnAfterAdd) {
        // Once the new row is laid out: select it, make the column's cell current and edit it.
        const QPointer<RootListPage> self(this);
        // The lambda's shared pointer keeps the new object alive until the queued step has run.
        QMetaObject::invokeMethod(
            this,
            [self, added, column] {
                if (!self)
                    return;
                self->m_grid->SetSelectedItem(GUI::DataGrid::SourceItem{QVariant(), added.get()});
                const QModelIndex current = self->m_grid->currentIndex();
                const int row = current.isValid() ? current.row() : self->m_grid->selectionModel()->selectedRows().value(0).row();
                const QModelIndex cell = self->m_grid->model()->index(row, *column);
                self->m_grid->setCurrentIndex(cell);
                self->m_grid->edit(cell);
            },
            Qt::QueuedConnection);
    }
}

void RootListPage::BtnRemove_Click()
{
    if (!canChangeList() || !m_row.Remove)
        return;
    // The root's selection, where the row has one, takes precedence over the grid's.
    const GUI::ViewModelPtr item = m_row.Selected ? m_row.Selected(*ConfigRoot()) : SelectedItem();
    if (!item)
        return;
    if (const auto refused = RemovalRefused(item)) {
        GUI::Messages::SendError(*refused);
        return;
    }
    if (!m_row.AskFirst) {
        m_row.Remove(*ConfigRoot(), item);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, item] { Extensions::Forget(removeAsync(item)); }, Qt::QueuedConnection);
}

QCoro::Task<> RootListPage::removeAsync(GUI::ViewModelPtr item)
{
    // The page can be destroyed while the question is open. The guard detects that, and the error
    // text is copied now because the handler below may run without the page.
    const QPointer<RootListPage> self(this);
    const QString error = m_row.RemoveError;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(item->DisplayString());
        const bool yes = co_await std::move(asked);
        if (!yes || !self)
            co_return;
        // The root is fetched again after the wait, since the context may have changed or gone
        // meanwhile.
        if (const RootPtr root = self->ConfigRoot())
            self->m_row.Remove(*root, item);
    } catch (...) {
        GUI::Messages::SendError(error);
    }
}

} // namespace Views::Configuration

#include "moc_RootListPage.cpp"
