/*
 * Lays out the page and keeps the grid, the form and the input tree in step with one model. A row
 * chosen in the grid goes to the model, whose notice of a new view model comes back to set the
 * grid's row, the form and the tree. Tree items carry handles to their rows, and the buttons read
 * the current item's handle to find what to act on. ApplyContext makes the model; until then the
 * handlers find none and do nothing.
 */
#include "ui/pages/globalactions/GlobalActions.h"

#include "config/actions/GlobalAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/framework/converters/ValueConverter.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/pages/globalactions/GlobalActionDeviceViewModel.h"
#include "ui/pages/globalactions/GlobalActionInputViewModel.h"
#include "ui/pages/globalactions/GlobalActionViewModel.h"
#include "ui/pages/globalactions/GlobalActionsConfigurationViewModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Views::Configuration {

namespace {

using namespace ViewModels::Configuration;

// The item data role, on column 0, under which showInputs stores a RowHandle and chosenInput and
// chosenDevice read it back.
constexpr int RowRole = Qt::UserRole + 1;

// What a tree item stands for: a device item has a null Input, an input item has both. The shared
// pointers keep the rows alive as long as the item that holds them.
struct RowHandle {
    std::shared_ptr<GlobalActionDeviceViewModel> Device;
    std::shared_ptr<GlobalActionInputViewModel> Input;
};

} // namespace

} // namespace Views::Configuration

// The macro specialises a Qt template, so it stands at global scope, ahead of the QVariant calls
// that store and read the handle.
Q_DECLARE_METATYPE(Views::Configuration::RowHandle)

namespace Views::Configuration {

GlobalActions::GlobalActions(QWidget* parent)
    : QivPageBase(parent), m_grid(new GUI::DataGrid::QivDataGrid(this)), m_form(new GUI::DataForm::QivDataForm(this)),
      m_inputs(new QTreeWidget(this)), m_add(new QPushButton(QStringLiteral("Add Global Action"), this)),
      m_remove(new QPushButton(QStringLiteral("Remove Global Action"), this)), m_edit(new QPushButton(QStringLiteral("Edit"), this)),
      m_swap(new QPushButton(QStringLiteral("Swap"), this)), m_clear(new QPushButton(QStringLiteral("Clear"), this)),
      m_deviceActions(new QPushButton(QStringLiteral("Device Actions..."), this))
{
    setObjectName(QStringLiteral("GlobalActions"));
    SetTitle(QStringLiteral("Global Actions"));
    m_grid->setObjectName(QStringLiteral("GrdGlobalActions"));
    m_form->setObjectName(QStringLiteral("DataForm"));
    m_inputs->setObjectName(QStringLiteral("LogicInputDevices"));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("ID"), QStringLiteral("ID")));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Description"), QStringLiteral("Description")));
    // The grid only lists and selects; the description is edited in the form.
    m_grid->SetIsReadOnly(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_inputs->setColumnCount(3);
    m_inputs->setHeaderLabels({QStringLiteral("Contributing Logic Inputs"), QStringLiteral("On"), QStringLiteral("Off")});
    m_inputs->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_inputs->setUniformRowHeights(true);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_grid, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_add);
    listButtons->addWidget(m_remove);
    listButtons->addStretch();
    left->addLayout(listButtons);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_form);
    right->addWidget(m_inputs, 1);
    auto* inputButtons = new QHBoxLayout;
    for (QPushButton* button : {m_edit, m_swap, m_clear, m_deviceActions})
        inputButtons->addWidget(button);
    inputButtons->addStretch();
    right->addLayout(inputButtons);
    // Stretch 1 for the list against 2 for this side: of 900 spare pixels about 300 go to the list
    // and 600 here.
    layout->addLayout(right, 2);

    // The model is looked up at the click, not captured, so the button works on whichever model
    // ApplyContext made last.
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_model)
            m_model->AddGlobalActionCommand().Execute();
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (m_model)
            m_model->RemoveGlobalActionCommand().Execute();
    });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        if (const auto row = chosenInput())
            row->EditCommand().Execute();
    });
    connect(m_swap, &QPushButton::clicked, this, [this] {
        if (const auto row = chosenInput())
            row->SwapCommand().Execute();
    });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        if (const auto row = chosenInput())
            row->ClearCommand().Execute();
    });
    // Works with a device item or an input under it as the current item, since both handles carry
    // the device.
    connect(m_deviceActions, &QPushButton::clicked, this, [this] { ButtonBase_OnClick(chosenDevice()); });
    connect(m_inputs, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
    // Grid to model. An empty grid selection converts to a null pointer and so clears the model's
    // selection. The comparison ends the round trip: when the model itself has set the grid's row,
    // both sides are already equal and nothing is selected again.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_model)
            return;
        const auto chosen = m_grid->SelectedItem().Value.value<GlobalActionsConfigurationViewModel::GlobalActionPtr>();
        if (chosen != m_model->CurrentlySelectedAction())
            m_model->SetCurrentlySelectedAction(chosen);
    });
    updateButtons();
}

GlobalActions::~GlobalActions() = default;

void GlobalActions::ApplyContext(ContextPtr context)
{
    // The base class takes the context first, and the argument is moved from, so the lines below
    // read Context() instead.
    QivPageBase::ApplyContext(std::move(context));
    // Cuts the page off from the model of the previous context, which another holder could keep
    // alive. On the first call the connection is empty and this does nothing.
    disconnect(m_modelConnection);
    m_model = std::make_shared<GlobalActionsConfigurationViewModel>(Context().get());
    const auto root = m_model->Root();
    if (root)
        m_grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(root, root->GlobalActions()));
    // Model to page. The notice for the view model is the one to wait for:
    // SetCurrentlySelectedAction raises "CurrentlySelectedAction" earlier, while the old view
    // model is still in place, and this one when both are new.
    m_modelConnection = connect(m_model.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name != QStringLiteral("CurrentlySelectedActionViewModel"))
            return;
        const auto selected = m_model->CurrentlySelectedAction();
        // The row is set only when it differs, as after Add or Remove; when the change began in
        // the grid, it is already right.
        if (m_grid->SelectedItem().Value.value<GlobalActionsConfigurationViewModel::GlobalActionPtr>() != selected)
            m_grid->SetSelectedItem(selected ? GUI::DataGrid::SourceList::itemOf(selected) : GUI::DataGrid::SourceItem{});
        m_form->SetCurrentItem(m_model->CurrentlySelectedActionViewModel());
        showInputs();
    });
    // A new model raises no notice for the selection it finds in the root, so the first fill is
    // done by hand. This read also makes the view model.
    m_form->SetCurrentItem(m_model->CurrentlySelectedActionViewModel());
    // The grid's handler finds this row equal to the root's selection and stops, so the view model
    // just made is kept.
    if (const auto selected = m_model->CurrentlySelectedAction())
        m_grid->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(selected));
    showInputs();
}

void GlobalActions::showInputs()
{
    // Deleting the items also drops their handles, which may have kept the rows of the previous
    // global action alive until now.
    m_inputs->clear();
    const auto viewModel = m_model ? m_model->CurrentlySelectedActionViewModel() : nullptr;
    if (!viewModel) {
        updateButtons();
        return;
    }
    for (const auto& device : viewModel->LogicInputDevices()) {
        auto* deviceItem = new QTreeWidgetItem(m_inputs, {device->DisplayString()});
        deviceItem->setData(0, RowRole, QVariant::fromValue(RowHandle{device, nullptr}));
        QFont bold = deviceItem->font(0);
        bold.setBold(true);
        deviceItem->setFont(0, bold);
        for (const auto& input : device->Inputs()) {
            auto* item = new QTreeWidgetItem(deviceItem);
            item->setData(0, RowRole, QVariant::fromValue(RowHandle{device, input}));
            showInput(*item, *input);
            // The row tells of every change of its state; the item follows while both exist.
            connect(input.get(), &GUI::QivViewModelBase::PropertyChanged, m_inputs, [this, item, row = input.get()](const QString& name) {
                // Only a change of State repaints the item, but the buttons are checked at every
                // notice. The raw row pointer is enough because the row is the sender; a shared
                // one stored in its own connection would keep the row alive.
                if (name == QStringLiteral("State"))
                    showInput(*item, *row);
                updateButtons();
            });
        }
    }
    m_inputs->expandAll();
    updateButtons();
}

void GlobalActions::showInput(QTreeWidgetItem& item, GlobalActionInputViewModel& row)
{
    // Made at the first call and shared by every row after that.
    static const GUI::Converters::ValueConverter colours("Converters::GlobalActionInputColorConverter");
    const QVariant state = QVariant::fromValue(row.State());
    // One converter gives both brushes for a state; the parameter says which.
    const auto background = colours.Convert(state, GUI::Converters::TargetKind::Brush, QStringLiteral("background")).value<QBrush>();
    const auto foreground = colours.Convert(state, GUI::Converters::TargetKind::Brush, QStringLiteral("foreground")).value<QBrush>();
    item.setText(0, row.InputDisplayString());
    // A slot with no action gives two empty strings, so its column holds a single space.
    item.setText(1, row.On().StateString() + u' ' + row.On().DestinationString());
    item.setText(2, row.Off().StateString() + u' ' + row.Off().DestinationString());
    // The 3 must match the column count set in the constructor, or a new column would stay without
    // colour and tooltip.
    for (int column = 0; column < 3; ++column) {
        item.setBackground(column, background);
        item.setForeground(column, foreground);
        item.setToolTip(column, row.FlyoverText());
    }
}

// Null both when nothing is current and when the current item is a device, which is how
// updateButtons tells the two kinds of item apart.
std::shared_ptr<GlobalActionInputViewModel> GlobalActions::chosenInput() const
{
    auto* item = m_inputs->currentItem();
    return item ? item->data(0, RowRole).value<RowHandle>().Input : nullptr;
}

std::shared_ptr<GlobalActionDeviceViewModel> GlobalActions::chosenDevice() const
{
    auto* item = m_inputs->currentItem();
    return item ? item->data(0, RowRole).value<RowHandle>().Device : nullptr;
}

// Runs when the current item changes, when a row gives a notice and after each refill of the tree.
// The refill matters for Remove, which depends on the model's selection and not on the tree.
void GlobalActions::updateButtons()
{
    const auto input = chosenInput();
    m_edit->setEnabled(input && input->EditCommand().CanExecute());
    m_swap->setEnabled(input != nullptr);
    m_clear->setEnabled(input != nullptr);
    m_deviceActions->setEnabled(chosenDevice() != nullptr);
    m_remove->setEnabled(m_model && m_model->RemoveGlobalActionCommand().CanExecute());
}

// The row may be null, as chosenDevice gives with no current item; then nothing is opened.
void GlobalActions::ButtonBase_OnClick(const std::shared_ptr<GlobalActionDeviceViewModel>& row)
{
    if (!row || !row->Device() || !Context())
        return;
    // The target page is named by its meta-object and is handed the device's ID, not the device
    // itself.
    Context()->Navigate(Views::Common::DeviceActionsEditor::staticMetaObject, {row->Device()->ID()});
}

} // namespace Views::Configuration

#include "moc_GlobalActions.cpp"
