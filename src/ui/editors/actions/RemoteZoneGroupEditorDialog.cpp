/*
 * Edits a zone group's remote entries in a grid, with a chooser below it that sets the remote
 * system of the selected row. m_selected holds the selection; clicks in the grid and calls from
 * code both pass through SetSelectedRemoteZoneGroup, which brings grid and chooser into line.
 * Changes go straight into the group and its entries, so accepting only cleans up and validates.
 * SetEditZoneGroup has to supply a group before the buttons have any effect.
 */
#include "ui/editors/actions/RemoteZoneGroupEditorDialog.h"

#include "config/actions/RemoteZoneGroup.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IOzdController.h"
#include "config/controllers/IRemoteM710Controller.h"
#include "config/controllers/IRemoteM920Controller.h"
#include "config/controllers/IRemoteMorvController.h"
#include "config/interfaces/IZoneGroup.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls {

namespace {

namespace CC = ConfigurationObjects::Controllers;

// A controller is external when it implements one of these four interfaces. A null pointer gives
// false, as each cast of null is null.
bool isExternal(const GUI::ViewModelPtr& controller)
{
    auto* object = controller.get();
    return dynamic_cast<CC::IOzdController*>(object) || dynamic_cast<CC::IRemoteM710Controller*>(object)
        || dynamic_cast<CC::IRemoteM920Controller*>(object) || dynamic_cast<CC::IRemoteMorvController*>(object);
}

} // namespace

RemoteZoneGroupEditorDialog::RemoteZoneGroupEditorDialog(QWidget* parent)
    : Platform::ContentDialog(parent), m_grid(new GUI::DataGrid::QivDataGrid(ContentArea())), m_systems(new QComboBox(ContentArea())),
      m_add(new QPushButton(QStringLiteral("Add"), ContentArea())), m_remove(new QPushButton(QStringLiteral("Remove"), ContentArea()))
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(QStringLiteral("Remote Zone Groups"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_grid->setObjectName(QStringLiteral("GrdRemoteZoneGroups"));
    m_systems->setObjectName(QStringLiteral("CmbRemoteSystem"));
    m_add->setObjectName(QStringLiteral("BtnAddRemoteZoneGroup"));
    m_remove->setObjectName(QStringLiteral("BtnRemoveRemoteZoneGroup"));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Remote System"), QStringLiteral("RemoteSystemName")));
    m_grid->AddColumn(
        std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Remote Zone Group"), QStringLiteral("RemoteZoneGroupID")));
    m_grid->setMinimumSize(420, 160);

    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Remote System:"), ContentArea());
    row->addWidget(label);
    row->addWidget(m_systems, 1);
    row->addWidget(m_add);
    row->addWidget(m_remove);
    layout->addLayout(row);

    connect(m_add, &QPushButton::clicked, this, [this] { BtnAdd_Click(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { BtnRemove_Click(); });
    // activated is raised by the operator's pick and not by setCurrentIndex, so showing a row's
    // system does not write it back.
    connect(m_systems, &QComboBox::activated, this, &RemoteZoneGroupEditorDialog::onSystemChosen);
    // With no row selected the variant holds no RemotePtr and value() gives null, which clears the
    // selection here as well.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        SetSelectedRemoteZoneGroup(std::dynamic_pointer_cast<ConfigurationObjects::RemoteZoneGroup>(
            m_grid->SelectedItem().Value.value<RemotePtr>()));
    });
    // Nothing is selected yet, so this leaves the chooser empty and disabled.
    fillSystemChooser();
}

RemoteZoneGroupEditorDialog::~RemoteZoneGroupEditorDialog() = default;

// The result is empty without a root, so callers can pass on the null of a missing group
// unchecked.
GUI::ViewModelList RemoteZoneGroupEditorDialog::ExternalControllersOf(ConfigurationObjects::IMorv* root)
{
    GUI::ViewModelList external;
    if (!root)
        return external;
    for (const GUI::ViewModelPtr& controller : root->Controllers())
        if (controller && isExternal(controller))
            external.append(controller);
    return external;
}

void RemoteZoneGroupEditorDialog::SetEditZoneGroup(ZoneGroupPtr value)
{
    // The group is stored first, because the steps below read it. The selection is dropped before
    // the new rows are shown, so m_selected does not go on pointing at an entry of the former
    // group.
    m_group = std::move(value);
    m_externalControllers = ExternalControllersOf(m_group ? m_group->ParentSystem() : nullptr);
    SetSelectedRemoteZoneGroup(nullptr);
    showRows();
}

void RemoteZoneGroupEditorDialog::showRows()
{
    // Without a group the grid gets a fixed empty list, so that the rows of the former group do
    // not stay on show.
    if (m_group)
        m_grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(m_group, m_group->RemoteZoneGroups()));
    else
        m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(QList<RemotePtr>{}));
}

void RemoteZoneGroupEditorDialog::SetSelectedRemoteZoneGroup(RemotePtr value)
{
    // Ends the round trip between grid and dialog. When code selects B, m_selected becomes B, the
    // grid is told, and its selectionChanged calls back with B, which returns here.
    if (value == m_selected)
        return;
    m_selected = std::move(value);
    // A change that came from the grid is already shown there, so the grid is told only when it
    // differs. A null selection is passed on as an empty SourceItem.
    if (m_grid->SelectedItem().Value.value<RemotePtr>() != m_selected)
        m_grid->SetSelectedItem(m_selected ? GUI::DataGrid::SourceList::itemOf(m_selected) : GUI::DataGrid::SourceItem{});
    fillSystemChooser();
}

// The chooser stands for the selected row's system: it offers the external systems of the group's
// root only while a row is selected.
void RemoteZoneGroupEditorDialog::fillSystemChooser()
{
    // While this is set, onSystemChosen ignores whatever the chooser reports during the refill.
    m_filling = true;
    m_systems->clear();
    m_systems->setEnabled(m_selected != nullptr);
    if (m_selected && m_group) {
        // The systems are read from the root again instead of from m_externalControllers, so one
        // added since SetEditZoneGroup is offered too.
        for (const GUI::ViewModelPtr& controller : ExternalControllersOf(m_group->ParentSystem()))
            m_systems->addItem(controller->DisplayString(), QVariant::fromValue(controller));
        const GUI::ViewModelPtr current = m_selected->RemoteSystem();
        // Stays -1 for a new row without a system, or one whose system is not on offer. QComboBox
        // selects the first entry added to an empty list by itself, so without setting -1 the
        // chooser would show a system the row does not have.
        int index = -1;
        for (int i = 0; i < m_systems->count(); ++i)
            if (m_systems->itemData(i).value<GUI::ViewModelPtr>() == current)
                index = i;
        m_systems->setCurrentIndex(index);
    }
    m_filling = false;
}

void RemoteZoneGroupEditorDialog::onSystemChosen(int index)
{
    if (m_filling || !m_selected || index < 0)
        return;
    if (const auto controller = m_systems->itemData(index).value<GUI::ViewModelPtr>())
        m_selected->SetRemoteSystem(controller);
}

void RemoteZoneGroupEditorDialog::BtnAdd_Click()
{
    // A RemoteZoneGroup is built on a ZoneGroup, so nothing is added for another implementation of
    // IZoneGroup.
    auto* group = m_group ? dynamic_cast<ConfigurationObjects::ZoneGroup*>(m_group.get()) : nullptr;
    if (!group)
        return;
    auto remote = std::make_shared<ConfigurationObjects::RemoteZoneGroup>(group);
    m_group->AddRemoteZoneGroup(remote);
    // The new row is selected from the event loop, after this click has returned. The lambda's
    // copy keeps the entry alive until then, and Qt drops the call if the dialog is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, remote] { SetSelectedRemoteZoneGroup(remote); }, Qt::QueuedConnection);
}

void RemoteZoneGroupEditorDialog::BtnRemove_Click()
{
    if (!m_group || !m_selected)
        return;
    m_group->RemoveRemoteZoneGroup(m_selected);
    // Returns at once if the grid has already reported the loss of the selected row.
    SetSelectedRemoteZoneGroup(nullptr);
}

bool RemoteZoneGroupEditorDialog::PrimaryButtonClick()
{
    if (!m_group)
        return true;
    // The loop runs over a copy of the list, since RemoveRemoteZoneGroup changes the group's own
    // list.
    const QList<RemotePtr> rows = m_group->RemoteZoneGroups().items();
    for (const RemotePtr& remote : rows)
        if (remote && !remote->RemoteSystem())
            m_group->RemoveRemoteZoneGroup(remote);
    // The selected row may be one just dropped, for example an added row that was never given a
    // system.
    if (m_selected && !m_group->RemoteZoneGroups().contains(m_selected))
        SetSelectedRemoteZoneGroup(nullptr);
    // The edited group is checked on every accept, whichever row is selected (or none).
    if (auto* group = dynamic_cast<ConfigurationObjects::ZoneGroup*>(m_group.get())) {
        // Runs after the clean-up, so a row without a system is no longer there to be checked.
        // Rows dropped above stay dropped even when this fails and the dialog remains open.
        if (const auto failure = ConfigurationObjects::ZoneGroup::ValidateZoneGroup(*group)) {
            GUI::Messages::SendError(failure->ErrorMessage());
            return false;
        }
    }
    return true;
}

// Nothing is awaited: the work is done synchronously and only its result is handed to the dialog.
QCoro::Task<bool> RemoteZoneGroupEditorDialog::OnPrimaryButtonClickAsync() { co_return PrimaryButtonClick(); }

} // namespace Controls

#include "moc_RemoteZoneGroupEditorDialog.cpp"
