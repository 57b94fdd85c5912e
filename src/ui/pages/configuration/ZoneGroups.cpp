/*
 * Edits the zone groups of the open configuration: a grid chooses the group, a form shows its
 * properties and a picker ticks its zones. The root's CurrentlySelectedZoneGroup is the shared
 * state; the grid writes its selection there, the root's signal brings changes back, and ticks
 * apply to the group it names. The picker's model and delegate merely send requests, and this page
 * changes the group. Removing a group and editing remote groups run as queued coroutines, after
 * the click handler has returned.
 */
#include "ui/pages/configuration/ZoneGroups.h"

#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "ui/editors/actions/RemoteZoneGroupEditorDialog.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/pages/configuration/ZonePickerDelegate.h"
#include "ui/pages/configuration/ZonePickerModel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::ZoneGroup;
using ConfigurationObjects::Devices::Device;
using Extensions = ConfigurationObjects::Extensions::AsyncExtensions;

const QString ZonesProperty = QStringLiteral("Zones");

// Casts across from the owner interface to the device class. The result is null for a null owner
// and for one that is not a Device.
Device* deviceOf(ConfigurationObjects::Devices::Interfaces::IZoneOwner* owner)
{
    return dynamic_cast<Device*>(owner);
}

} // namespace

ZoneGroups::ZoneGroups(QWidget* parent)
    : QivPageBase(parent), m_grid(new GUI::DataGrid::QivDataGrid(this)), m_form(new GUI::DataForm::QivDataForm(this)),
      m_picker(new QListView(this)), m_zones(new ZonePickerModel(this)), m_delegate(new ZonePickerDelegate(this)),
      m_add(new QPushButton(QStringLiteral("Add Zone Group"), this)),
      m_remove(new QPushButton(QStringLiteral("Remove Zone Group"), this)),
      m_remote(new QPushButton(QStringLiteral("Remote Zone Groups..."), this))
{
    setObjectName(QStringLiteral("ZoneGroups"));
    SetTitle(QStringLiteral("Zone Groups"));
    m_grid->setObjectName(QStringLiteral("GrdZoneGroups"));
    m_form->setObjectName(QStringLiteral("ZoneGroupForm"));
    m_picker->setObjectName(QStringLiteral("ZonePicker"));
    m_add->setObjectName(QStringLiteral("btnAddZoneGroup"));
    m_remove->setObjectName(QStringLiteral("btnRemoveZoneGroup"));
    m_remote->setObjectName(QStringLiteral("btnEditZoneGroups"));

    using GUI::DataGrid::QivDataGridTextColumn;
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("ID"), QStringLiteral("ID")));
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Description"), QStringLiteral("Description")));
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Zones"), QStringLiteral("ZoneCount")));
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Remote Zone Groups"),
                                                              QStringLiteral("RemoteZoneGroupString")));
    m_grid->SetFilter(ZoneGroupsFilter());
    // Cells are not edited in place; the form below the grid takes the selected group.
    m_grid->SetIsReadOnly(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_picker->setModel(m_zones);
    m_picker->setItemDelegate(m_delegate);
    m_picker->setUniformItemSizes(true);
    m_picker->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of the picker are neither selected nor edited. Ticks and the buttons for all zones
    // arrive as the two signals connected at the end of the constructor.
    m_picker->setSelectionMode(QAbstractItemView::NoSelection);
    m_picker->setMinimumWidth(420);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_remote);
    buttons->addStretch();
    left->addLayout(buttons);
    left->addWidget(m_form);
    layout->addLayout(left, 3);
    layout->addWidget(m_picker, 2);

    connect(m_add, &QPushButton::clicked, this, [this] { BtnAddZoneGroup_Click(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { BtnRemoveZoneGroup_Click(); });
    // Without a selected row the item's value is empty and converts to a null group, which
    // editRemoteZoneGroupsAsync handles.
    connect(m_remote, &QPushButton::clicked, this,
            [this] { BtnEditZoneGroups_Click(m_grid->SelectedItem().Value.value<ZoneGroupPtr>()); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onGridSelectionChanged(); });
    connect(m_zones, &ZonePickerModel::ZoneTickRequested, this, [this](const ZonePtr& zone, bool ticked) {
        if (ticked)
            ZoneIntentionallyChecked(zone);
        else
            ZoneIntentionallyUnChecked(zone);
    });
    // The delegate knows the row alone, so the model translates it to a device; the handlers
    // return on a null one.
    connect(m_delegate, &ZonePickerDelegate::AllZonesRequested, this, [this](int row, bool select) {
        if (select)
            BtnSelectAllZones_Click(m_zones->DeviceAt(row));
        else
            BtnClearAllZones_Click(m_zones->DeviceAt(row));
    });
}

ZoneGroups::~ZoneGroups() = default;

// Keeps groups with special IDs off the page. The grid and selectedGroup share this one filter, so
// a group hidden from the grid cannot be changed through the picker either. An item that holds no
// group is judged as ID 0.
const GUI::DataGrid::ItemFilter& ZoneGroups::ZoneGroupsFilter()
{
    static const GUI::DataGrid::ItemFilter filter = [](const GUI::DataGrid::SourceItem& item) {
        const auto group = item.Value.value<ZoneGroupPtr>();
        const qint32 id = group ? group->ID() : 0;
        return !ZoneGroup::IsSpecialID(id);
    };
    return filter;
}

void ZoneGroups::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    disconnect(m_rootConnection);
    const auto system = root();
    // Comes before the check for a missing root, so the picker lets go of the previous
    // configuration in that case too.
    m_zones->SetRoot(system);
    if (!system) {
        m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(QList<ZoneGroupPtr>{}));
        return;
    }
    m_grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(system, system->ZoneGroups()));
    m_rootConnection = connect(system.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QStringLiteral("CurrentlySelectedZoneGroup"))
            showSelectedGroup();
    });
    // The signal tells of later changes, so the group already selected in the root is shown once
    // here.
    showSelectedGroup();
}

std::shared_ptr<ConfigurationObjects::Morv> ZoneGroups::root() const
{
    return Context() ? Context()->ConfigSystem() : nullptr;
}

// Gives the root's selected group, or null when there is no root, no selection, or the filter
// hides the group. The tick handlers therefore need a single null check.
ZoneGroups::ZoneGroupPtr ZoneGroups::selectedGroup() const
{
    const auto system = root();
    auto group = system ? system->CurrentlySelectedZoneGroup() : nullptr;
    return group && ZoneGroupsFilter()(GUI::DataGrid::SourceList::itemOf(group)) ? group : nullptr;
}

// Asked by add and remove before they touch the list: an enterprise-controlled configuration, or
// none at all, refuses both.
bool ZoneGroups::canChangeList() const
{
    const auto system = root();
    return system && !system->EnterpriseControlled();
}

// Carries the grid's selection to the form and the root. This and showSelectedGroup can trigger
// each other, and the comparison in each ends the circle: picking G2 sets it in the root, whose
// signal finds G2 already selected in the grid and just sets the form again.
void ZoneGroups::onGridSelectionChanged()
{
    const auto group = m_grid->SelectedItem().Value.value<ZoneGroupPtr>();
    m_form->SetCurrentItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(group));
    if (const auto system = root(); system && system->CurrentlySelectedZoneGroup() != group)
        system->SetCurrentlySelectedZoneGroup(group);
}

void ZoneGroups::showSelectedGroup()
{
    const auto group = selectedGroup();
    // An empty item clears the grid's selection when there is no group to show.
    if (m_grid->SelectedItem().Value.value<ZoneGroupPtr>() != group)
        m_grid->SetSelectedItem(group ? GUI::DataGrid::SourceList::itemOf(group) : GUI::DataGrid::SourceItem{});
    m_form->SetCurrentItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(group));
}

void ZoneGroups::BtnAddZoneGroup_Click()
{
    if (!canChangeList())
        return;
    const auto system = root();
    auto group = std::make_shared<ZoneGroup>(system.get());
    // The ID is given before the group joins the list, since the grid's filter decides by ID
    // whether to show it.
    group->SetID(system->NextZoneGroupID());
    system->AddZoneGroup(group);
    // Comes after the adding, so the row exists when the root's signal makes the grid select it.
    system->SetCurrentlySelectedZoneGroup(group);
}

void ZoneGroups::BtnRemoveZoneGroup_Click()
{
    if (!canChangeList())
        return;
    auto group = m_grid->SelectedItem().Value.value<ZoneGroupPtr>();
    if (!group)
        return;
    QMetaObject::invokeMethod(
        this, [this, group] { Extensions::Forget(removeZoneGroupAsync(group)); }, Qt::QueuedConnection);
}

QCoro::Task<> ZoneGroups::removeZoneGroupAsync(ZoneGroupPtr group)
{
    // The page may go while the user is being asked. The root is then read anew, and it may be
    // null by that time.
    const QPointer<ZoneGroups> self(this);
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(group->DisplayString());
        const bool yes = co_await std::move(asked);
        if (!yes || !self)
            co_return;
        if (const auto system = self->root())
            system->RemoveZoneGroup(group);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error removing zone group"));
    }
}

void ZoneGroups::BtnEditZoneGroups_Click(const ZoneGroupPtr& group)
{
    if (!Context())
        return;
    QMetaObject::invokeMethod(
        this, [this, group] { Extensions::Forget(editRemoteZoneGroupsAsync(group)); }, Qt::QueuedConnection);
}

QCoro::Task<> ZoneGroups::editRemoteZoneGroupsAsync(ZoneGroupPtr group)
{
    try {
        // Held weakly: the window it is modal to may take it down with itself.
        const QPointer<Controls::RemoteZoneGroupEditorDialog> dialog = new Controls::RemoteZoneGroupEditorDialog(window());
        // Deletes the dialog on each way out, whether by return or exception. It reads the pointer
        // at that moment, so a dialog already destroyed with its window is null and the delete
        // does nothing. The reference is valid because the pointer was declared first and outlives
        // this object.
        const struct Owner {
            const QPointer<Controls::RemoteZoneGroupEditorDialog>& dialog;
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        if (!group)
            co_return;
        group->BeginEdit();
        dialog->SetEditZoneGroup(group);
        // The height is taken once the group is set, so the hint can reflect its content. Equal
        // minimum and maximum then fix the width and leave the height free.
        dialog->resize(RemoteDialogWidth, dialog->sizeHint().height());
        dialog->setMinimumWidth(RemoteDialogWidth);
        dialog->setMaximumWidth(RemoteDialogWidth);
        // Without a registered host the dialog gets one of its own over this window, held here
        // until it has closed.
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        // The dialog writes into the group itself; which button closed it does not matter.
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        co_await std::move(shown);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error editing zone group"));
    }
}

// Resets the zone filter on the device that owns the zone. The zone must not be null; both callers
// check that. An owner that is not a Device is left alone.
void ZoneGroups::clearZoneFilters(const ZonePtr& zone)
{
    Device* device = deviceOf(zone->Owner());
    if (!device)
        return;
    device->SetZoneFilter(QString());
    // A card frame's card: the frame lists the zones too.
    if (auto owner = std::dynamic_pointer_cast<Device>(device->OwnerDevice());
        owner && dynamic_cast<ConfigurationObjects::Devices::Interfaces::IZoneOwner*>(owner.get()))
        owner->SetZoneFilter(QString());
}

// Adds a ticked zone to the selected group by its number. In a group with zones 3 and 7, ticking 7
// returns early and leaves the filters as they are, while ticking 9 adds it and resets them.
void ZoneGroups::ZoneIntentionallyChecked(const ZonePtr& zone)
{
    const auto group = selectedGroup();
    if (!group || !zone)
        return;
    const qint32 number = zone->ZoneNumber();
    if (group->ZoneNumbers().contains(number))
        return;
    group->AddZone(number);
    clearZoneFilters(zone);
}

void ZoneGroups::ZoneIntentionallyUnChecked(const ZonePtr& zone)
{
    const auto group = selectedGroup();
    if (!group || !zone)
        return;
    const qint32 number = zone->ZoneNumber();
    // A zone that is not in the group has nothing to remove, so the filters stay too.
    if (!group->ZoneNumbers().contains(number))
        return;
    group->RemoveZone(number);
    clearZoneFilters(zone);
}

// Adds the device's enabled zones that the group lacks. For zones 1 to 4 with 3 disabled and a
// group holding 2, it adds 1 and 4. Membership is read again for each zone, so a number that
// occurs twice is added once.
void ZoneGroups::BtnSelectAllZones_Click(const DevicePtr& device)
{
    const auto group = selectedGroup();
    if (!group || !device)
        return;
    for (const ZonePtr& zone : device->Zones())
        if (zone && zone->IsEnabled() && !group->ZoneNumbers().contains(zone->ZoneNumber()))
            group->AddZone(zone->ZoneNumber());
    // The change was made on the group, so the device is told separately that its zones need
    // another look, once for the whole batch.
    device->TrackPropertyChanged(false, ZonesProperty);
}

// Removes the device's zones from the group, whether enabled or not. With zones 1 to 4, 3 disabled
// and a group of 2, 3 and 9, both 2 and 3 go and 9 stays, being no zone of this device.
void ZoneGroups::BtnClearAllZones_Click(const DevicePtr& device)
{
    const auto group = selectedGroup();
    if (!group || !device)
        return;
    for (const ZonePtr& zone : device->Zones())
        if (zone && group->ZoneNumbers().contains(zone->ZoneNumber()))
            group->RemoveZone(zone->ZoneNumber());
    device->TrackPropertyChanged(false, ZonesProperty);
}

} // namespace Views::Configuration

#include "moc_ZoneGroups.cpp"
