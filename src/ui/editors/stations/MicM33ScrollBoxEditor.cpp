/*
 * Shows the items of a scroll box in a grid, with action buttons in each row, and applies the
 * user's changes to the box. SetScrollBox gives the grid its source, and changes of the grid's
 * rows lead to rebuildRowButtons. The grid's selection is copied into the box, where
 * RemoveItem_Click finds the item to delete. Row buttons hand their item to a handler, which lets
 * inBox confirm it before acting. Adding an action also needs the chain of parents from the box up
 * to the root.
 */
#include "ui/editors/stations/MicM33ScrollBoxEditor.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IActionOwner.h"
#include "config/stations/IMicM33Button.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "core/IMorv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/editors/stations/M33StationAction.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls::MicTemplates {

using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem;

namespace {

// These numbers repeat the order of the AddColumn calls in the constructor: Text 0, Entry Code 1,
// Action 2, row buttons 3. A column added before them shifts both.
constexpr int ActionColumn = 2;
constexpr int RowButtonsColumn = 3;

} // namespace

MicM33ScrollBoxEditor::MicM33ScrollBoxEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Me"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Add Item"), this);
    m_add->setObjectName(QStringLiteral("BtnAddItem"));
    m_remove = new QPushButton(tr("Remove Item"), this);
    m_remove->setObjectName(QStringLiteral("BtnRemoveItem"));
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, [this] { AddItem_Click(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { RemoveItem_Click(); });

    m_grid = new GUI::DataGrid::QivDataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdItems"));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Text"), QStringLiteral("Text")));
    auto entryCode = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Entry Code"), QStringLiteral("EntryCode"));
    m_grid->AddColumn(std::move(entryCode));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        tr("Action"), [](const GUI::DataGrid::SourceItem& row, int role) -> QVariant {
            // Rows of another type and roles other than display get an empty value; an item
            // without an action shows empty text.
            auto* item = qobject_cast<MicM33ScrollItem*>(row.Object);
            if (!item || role != Qt::DisplayRole)
                return {};
            const auto action = item->ItemAction();
            return action ? action->DisplayString() : QString();
        }));
    // Supplies no data of its own: the column only gives rebuildRowButtons a cell in which to
    // place its widgets.
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QString(), [](const GUI::DataGrid::SourceItem&, int) { return QVariant(); }));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);

    // The row buttons sit on the rows the grid shows: placed again whenever the rows change.
    connect(m_grid->model(), &QAbstractItemModel::modelReset, this, &MicM33ScrollBoxEditor::rebuildRowButtons, Qt::QueuedConnection);
    // Queued, so that the grid has also dealt with the model's signal before widgets are placed on
    // its rows.
    connect(m_grid->model(), &QAbstractItemModel::layoutChanged, this, &MicM33ScrollBoxEditor::rebuildRowButtons, Qt::QueuedConnection);
    connect(m_grid->model(), &QAbstractItemModel::rowsInserted, this, &MicM33ScrollBoxEditor::rebuildRowButtons, Qt::QueuedConnection);
    connect(m_grid->model(), &QAbstractItemModel::rowsRemoved, this, &MicM33ScrollBoxEditor::rebuildRowButtons, Qt::QueuedConnection);
    // Connected directly, unlike the row signals, so the box already knows the new selection when
    // Remove Item is clicked next.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MicM33ScrollBoxEditor::selectionChanged);
}

MicM33ScrollBoxEditor::~MicM33ScrollBoxEditor() = default;

void MicM33ScrollBoxEditor::SetScrollBox(const BoxPtr& value)
{
    if (m_box == value)
        return;
    m_box = value;
    m_grid->SetBaseItemsSource(m_box ? GUI::DataGrid::SourceList::Of(m_box, m_box->ScrollItems()) : nullptr);
    // Called at once as well, so the buttons match the new box without waiting for the queued
    // calls.
    rebuildRowButtons();
}

// Row buttons are replaced on a queued step, so a click can still arrive for an item that has left
// the box or been destroyed. Such a click, like one without a box, gets null here and the handler
// does nothing.
MicM33ScrollBoxEditor::ItemPtr MicM33ScrollBoxEditor::inBox(const ItemPtr& item) const
{
    if (!m_box || !item || !m_box->ScrollItems().contains(item))
        return nullptr;
    return item;
}

void MicM33ScrollBoxEditor::selectionChanged()
{
    if (!m_box)
        return;
    const auto selected = m_grid->SelectedItem();
    ItemPtr chosen;
    // The grid knows only a raw object pointer; the search finds the shared pointer that owns it.
    // With nothing selected no item matches, and the box's selection is cleared.
    for (const auto& item : m_box->ScrollItems()) {
        if (item.get() == selected.Object)
            chosen = item;
    }
    m_box->SetCurrentlySelectedScrollItem(chosen);
}

void MicM33ScrollBoxEditor::rebuildRowButtons()
{
    const auto shown = m_grid->ItemsSource();
    const int rows = m_grid->model()->rowCount();
    for (int row = 0; row < rows; ++row) {
        ItemPtr item;
        // A row past the end of the source, or one whose object is not in the box, keeps a null
        // item and therefore gets no buttons.
        if (m_box && shown && row < shown->size()) {
            for (const auto& candidate : m_box->ScrollItems()) {
                if (candidate.get() == shown->at(row).Object)
                    item = candidate;
            }
        }
        const QModelIndex index = m_grid->model()->index(row, RowButtonsColumn);
        if (!item) {
            m_grid->setIndexWidget(index, nullptr);
            continue;
        }
        // Created without a parent because setIndexWidget takes ownership, and deletes the widget
        // it placed on that cell before.
        auto* cell = new QWidget;
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(2, 0, 2, 0);
        // A weak pointer, so a button does not keep a removed item alive. Once the item is gone
        // lock() gives null, which inBox turns away.
        const std::weak_ptr<MicM33ScrollItem> weak = item;
        struct RowButton {
            const char* Name;
            const char* Text;
            void (MicM33ScrollBoxEditor::*Handler)(const ItemPtr&);
        };
        // QT_TR_NOOP only marks the texts for translation; tr() in the loop below looks them up
        // when the button is made.
        const RowButton rowButtons[] = {
            {"BtnAddAction", QT_TR_NOOP("Add Action"), &MicM33ScrollBoxEditor::AddAction_Click},
            {"BtnEditAction", QT_TR_NOOP("Edit Action"), &MicM33ScrollBoxEditor::EditAction_Click},
            {"BtnRemoveAction", QT_TR_NOOP("Remove Action"), &MicM33ScrollBoxEditor::RemoveAction_Click},
        };
        for (const auto& rowButton : rowButtons) {
            auto* button = new QPushButton(tr(rowButton.Text), cell);
            button->setObjectName(QString::fromLatin1(rowButton.Name));
            const auto handler = rowButton.Handler;
            connect(button, &QPushButton::clicked, this, [this, weak, handler] { (this->*handler)(weak.lock()); });
            cellLayout->addWidget(button);
        }
        m_grid->setIndexWidget(index, cell);
    }
    // Done last, when the buttons are in their cells.
    m_grid->resizeColumnToContents(RowButtonsColumn);
    m_grid->resizeColumnToContents(ActionColumn);
}

void MicM33ScrollBoxEditor::AddItem_Click()
{
    if (!m_box)
        return;
    auto item = std::make_shared<MicM33ScrollItem>(m_box.get());
    // Set before the item joins the box, so whoever follows the list first sees it with its text.
    item->SetText(QStringLiteral("Default Text"));
    m_box->AddScrollItem(item);
}

void MicM33ScrollBoxEditor::RemoveItem_Click()
{
    if (!m_box)
        return;
    const ItemPtr item = m_box->CurrentlySelectedScrollItem();
    if (!item)
        return;
    // The lambda holds the item itself, so a selection changed before the queued step does not
    // change which item is asked about.
    QMetaObject::invokeMethod(
        this,
        [this, item] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(RemoveItemAsync(item)); },
        Qt::QueuedConnection);
}

// The item comes by value: the coroutine's frame owns it across the wait, even if the caller's
// copy is gone.
QCoro::Task<> MicM33ScrollBoxEditor::RemoveItemAsync(ItemPtr item)
{
    const QPointer<MicM33ScrollBoxEditor> self(this);
    // Copied before the wait, so if another box is set while the question is open, the removal
    // still goes to this one. After the wait only locals are used.
    const BoxPtr box = m_box;
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(item->Text().value_or(QString()));
        const bool yes = co_await std::move(asked);
        if (yes && box)
            box->RemoveScrollItem(item);
    } catch (const std::exception&) {
        // RemoveItem_Click does not await the task, so a failure has to be reported here.
        GUI::Messages::SendError(QStringLiteral("Error removing scroll item"));
    }
}

void MicM33ScrollBoxEditor::AddAction_Click(const ItemPtr& row)
{
    const ItemPtr item = inBox(row);
    if (!item)
        return;
    // Each parent on the way to the root may be null; the add then ends quietly. Only a missing
    // station device is reported, further down.
    auto* button = m_box->ParentButton();
    auto* owningTemplate = button ? button->ParentTemplate() : nullptr;
    ConfigurationObjects::IMorv* root = owningTemplate ? owningTemplate->ParentSystem() : nullptr;
    if (!root)
        return;
    const auto action = M33StationAction::Add(*root, item->Text().value_or(QString()));
    if (!action) {
        GUI::Messages::SendError(QString::fromLatin1(NoStationDeviceText));
        return;
    }
    // The item gets its action before the editor opens. Without a context the action is still
    // added, just not opened.
    item->SetItemAction(action);
    if (m_context)
        m_context->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {action->ID()});
}

void MicM33ScrollBoxEditor::EditAction_Click(const ItemPtr& row)
{
    const ItemPtr item = inBox(row);
    // The ID is tested here because it is dereferenced below; an item without an action has none
    // to open.
    if (!item || !item->ItemActionID() || !m_context)
        return;
    m_context->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {*item->ItemActionID()});
}

void MicM33ScrollBoxEditor::RemoveAction_Click(const ItemPtr& row)
{
    // Null takes the action off the item; the item stays in the box.
    if (const ItemPtr item = inBox(row))
        item->SetItemAction(nullptr);
}

} // namespace Controls::MicTemplates

#include "moc_MicM33ScrollBoxEditor.cpp"
