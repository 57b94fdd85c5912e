/*
 * Flattens the root's devices and their zones into rows and keeps them current. m_devices holds
 * the listed devices with their zones; m_rows points into it by index, in device order and with
 * each device row before its zones, an order that the binary search in headerRow relies on.
 * SetRoot and changes of the device list lead to Rebuild, which resets the model, while a changed
 * filter, zone list or group replaces only the zone rows of the devices concerned. Ticks are read
 * from m_ticked, a copy of the group's numbers that setData does not touch.
 */
#include "ui/pages/configuration/ZonePickerModel.h"

#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"

#include <QTimer>

#include <algorithm>

namespace Views::Configuration {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;

const QString ZoneFilterProperty = QStringLiteral("ZoneFilter");
const QString ZonesProperty = QStringLiteral("Zones");
const QString SelectedGroupProperty = QStringLiteral("CurrentlySelectedZoneGroup");

// A cast across from the zone interface to the view-model base; null when the zone is null or its
// object has no such base.
GUI::QivViewModelBase* objectOf(const ZonePickerModel::ZonePtr& zone)
{
    return dynamic_cast<GUI::QivViewModelBase*>(zone.get());
}

} // namespace

ZonePickerModel::ZonePickerModel(QObject* parent) : QAbstractListModel(parent) {}

// The callbacks use members of this object, so they are cut off before those members are
// destroyed.
ZonePickerModel::~ZonePickerModel()
{
    m_groupSubscription.Disconnect();
    m_devicesSubscription.Disconnect();
}

void ZonePickerModel::SetRoot(std::shared_ptr<ConfigurationObjects::Morv> root)
{
    if (root == m_root)
        return;
    // The old root is let go before m_root changes, so its later signals cannot act on the new
    // root's rows.
    disconnect(m_rootConnection);
    m_devicesSubscription.Disconnect();
    m_root = std::move(root);
    if (m_root) {
        m_rootConnection = connect(m_root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == SelectedGroupProperty)
                followGroup();
        });
        // Devices come and go in batches (a load, an import): one rebuild after the batch.
        m_devicesSubscription = m_root->DeviceList().Subscribe(this, [this](const auto& change) {
            if (change.Phase != GUI::ListChangePhase::After || m_rebuildQueued)
                return;
            // If 200 devices arrive before control returns to the event loop, the first change
            // starts the timer, the other 199 stop at the flag, and one Rebuild follows.
            m_rebuildQueued = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared first, so that a change arriving during the rebuild can queue another
                // one.
                m_rebuildQueued = false;
                Rebuild();
            });
        });
    }
    Rebuild();
}

void ZonePickerModel::Rebuild()
{
    beginResetModel();
    // These handlers carry indices into the old m_devices, so they must go before the list is
    // filled anew.
    for (const auto& connection : std::as_const(m_deviceConnections))
        disconnect(connection);
    m_deviceConnections.clear();
    m_devices.clear();
    m_rows.clear();
    m_groupSubscription.Disconnect();
    m_group = nullptr;
    m_ticked.clear();
    if (m_root) {
        // The zone groups' own rule says which devices' zones a group may hold.
        const auto& groups = m_root->ZoneGroups();
        // The first group answers for all of them. Without a group there is nothing to ask, and
        // every device that has zones is listed.
        const auto probe = groups.isEmpty() ? nullptr : groups.at(0);
        for (const auto& listed : m_root->DeviceList().items()) {
            auto device = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(listed);
            if (!device || (probe && !probe->OutputDevicesFilter(listed)))
                continue;
            QList<ZonePtr> zones = device->Zones();
            if (zones.isEmpty())
                continue;
            // The handler below captures this index. It stays right because m_devices changes its
            // size only in this function, after the old handlers are disconnected.
            const int index = int(m_devices.size());
            m_devices.push_back(DeviceEntry{device, std::move(zones), 0});
            m_deviceConnections.append(connect(device.get(), &GUI::QivViewModelBase::PropertyChanged, this,
                                               [this, index](const QString& name) { onDeviceChanged(index, name); }));
        }
    }
    // Must run while m_rows is empty, so that no row signal is sent in the middle of the reset,
    // and before the loop below, since shownZones needs the ticks to decide what a filtered device
    // shows.
    followGroup();
    for (int d = 0; d < int(m_devices.size()); ++d) {
        // Example: device 0 showing its zones 0 and 2, then device 1 showing its zone 0, gives
        // {0,-1}, {0,0}, {0,2}, {1,-1}, {1,0}.
        m_rows.push_back({d, -1});
        const QList<int> shown = shownZones(m_devices[d]);
        for (const int zone : shown)
            m_rows.push_back({d, zone});
        m_devices[d].Shown = int(shown.size());
    }
    endResetModel();
}

// Moves the subscription to the group now selected and takes over its numbers. Without a usable
// group the ticks become empty, and so do all the boxes.
void ZonePickerModel::followGroup()
{
    m_groupSubscription.Disconnect();
    m_group = m_root ? m_root->CurrentlySelectedZoneGroup() : nullptr;
    // The built-in groups are not in the page's list: none of them is ticked up as if chosen.
    if (m_group && ConfigurationObjects::ZoneGroup::IsSpecialID(m_group->ID()))
        m_group = nullptr;
    if (m_group)
        m_groupSubscription = m_group->ZoneNumbers().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                onZoneNumbersChanged();
        });
    onZoneNumbersChanged();
}

void ZonePickerModel::onZoneNumbersChanged()
{
    // The set is built anew from the whole list at every change, and a number listed twice counts
    // once. It has to be complete before the refilter, which reads it.
    m_ticked.clear();
    if (m_group) {
        const auto& numbers = m_group->ZoneNumbers().items();
        m_ticked = QSet<qint32>(numbers.begin(), numbers.end());
    }
    // A filtered device also shows the zones the group holds.
    refilterFiltered();
    // One number may occur under several devices, so the whole list is announced, but only for the
    // check state.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::CheckStateRole});
}

void ZonePickerModel::onDeviceChanged(int device, const QString& property)
{
    if (device >= int(m_devices.size()))
        return;
    // New zones are fetched from the device, a new filter text only needs the refilter below, and
    // other properties are ignored.
    if (property == ZonesProperty)
        m_devices[device].Zones = m_devices[device].Device->Zones();
    else if (property != ZoneFilterProperty)
        return;
    refilter(device);
    const int header = headerRow(device);
    emit dataChanged(index(header), index(header));
    // refilter compares indices, not zones. If the device swaps its zones for as many others, the
    // rows stay in place, and this signal makes the view read them again.
    if (property == ZonesProperty && m_devices[device].Shown > 0)
        emit dataChanged(index(header + 1), index(header + m_devices[device].Shown));
}

// Returns positions in entry.Zones, not zone numbers. With zones 5, 6 and 7, a filter that matches
// only 5 and a group that holds 7, the result is 0 and 2. Null zones are skipped, so data() can
// use the zone of a row without checking it.
QList<int> ZonePickerModel::shownZones(DeviceEntry& entry) const
{
    QList<int> shown;
    shown.reserve(entry.Zones.size());
    const bool filtered = !entry.Device->ZoneFilter().isEmpty();
    // Fetched once for the whole loop. The empty filter of an unfiltered device is not called.
    const auto filter = filtered ? entry.Device->ZonesFilter() : ConfigurationObjects::Devices::Device::ListFilter{};
    for (int i = 0; i < int(entry.Zones.size()); ++i) {
        const ZonePtr& zone = entry.Zones[i];
        if (!zone)
            continue;
        if (filtered) {
            // The device's own rule, with the ticks read from the set.
            if (!m_ticked.contains(zone->ZoneNumber()) && !filter(std::dynamic_pointer_cast<GUI::QivViewModelBase>(zone)))
                continue;
        }
        shown.append(i);
    }
    return shown;
}

// Finds the first row of the device, which is its device row; in the example in Rebuild, device 1
// gives 3. The result is -1 when the device has no rows, as while a rebuild is still filling the
// list.
int ZonePickerModel::headerRow(int device) const
{
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), device,
                                        [](const RowRef& row, int d) { return row.Device < d; });
    return found == m_rows.end() || found->Device != device ? -1 : int(found - m_rows.begin());
}

void ZonePickerModel::refilter(int device)
{
    const int header = headerRow(device);
    if (header < 0)
        return;
    DeviceEntry& entry = m_devices[device];
    const QList<int> shown = shownZones(entry);
    const auto first = m_rows.begin() + header + 1;
    // An unchanged result ends here without row signals, so ticking a zone that is already shown
    // does not disturb the view.
    bool same = entry.Shown == int(shown.size());
    for (int i = 0; same && i < entry.Shown; ++i)
        same = (first + i)->Zone == shown[i];
    if (same)
        return;
    if (entry.Shown > 0) {
        // The range includes its last row: a device row at 3 with two zones shown removes rows 4
        // to 5. m_rows and Shown change between the begin and end calls, as Qt's model contract
        // requires.
        beginRemoveRows({}, header + 1, header + entry.Shown);
        m_rows.erase(first, first + entry.Shown);
        entry.Shown = 0;
        endRemoveRows();
    }
    if (!shown.isEmpty()) {
        beginInsertRows({}, header + 1, header + int(shown.size()));
        std::vector<RowRef> rows;
        rows.reserve(shown.size());
        for (const int zone : shown)
            rows.push_back({device, zone});
        // The position is worked out again because the erase above has invalidated `first`.
        m_rows.insert(m_rows.begin() + header + 1, rows.begin(), rows.end());
        entry.Shown = int(shown.size());
        endInsertRows();
    }
}

void ZonePickerModel::refilterFiltered()
{
    // During a rebuild m_devices is already filled while m_rows is still empty.
    if (m_rows.empty())
        return;
    // Ticks affect which rows appear only under a filter; other devices show all their zones
    // anyway.
    for (int d = 0; d < int(m_devices.size()); ++d)
        if (!m_devices[d].Device->ZoneFilter().isEmpty())
            refilter(d);
}

// A flat list: a valid parent has no children.
int ZonePickerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool ZonePickerModel::IsDeviceRow(int row) const
{
    return row >= 0 && row < int(m_rows.size()) && m_rows[row].Zone < 0;
}

ZonePickerModel::DevicePtr ZonePickerModel::DeviceAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return m_devices[m_rows[row].Device].Device;
}

ZonePickerModel::ZonePtr ZonePickerModel::ZoneAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[row].Zone < 0)
        return nullptr;
    const RowRef& ref = m_rows[row];
    return m_devices[ref.Device].Zones.value(ref.Zone);
}

// Compares by pointer, so an equal but separate device object is not found.
int ZonePickerModel::DeviceRow(const ConfigurationObjects::Devices::Device* device) const
{
    for (int d = 0; d < int(m_devices.size()); ++d)
        if (m_devices[d].Device.get() == device)
            return headerRow(d);
    return -1;
}

QVariant ZonePickerModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row >= int(m_rows.size()))
        return {};
    const RowRef& ref = m_rows[row];
    const DeviceEntry& entry = m_devices[ref.Device];
    if (ref.Zone < 0) {
        switch (role) {
        case Qt::DisplayRole:
            return entry.Device->DisplayString();
        case Qt::ToolTipRole:
            return entry.Device->DisplayString();
        case FilterTextRole:
            return entry.Device->ZoneFilter();
        case IsDeviceRole:
            return true;
        default:
            return {};
        }
    }
    const ZonePtr& zone = entry.Zones[ref.Zone];
    switch (role) {
    case Qt::DisplayRole: {
        // A disabled zone has no numbered text; its box, greyed out, still says which zone it is.
        const QString numbered = zone->NumberedDisplayString();
        if (!numbered.isEmpty())
            return numbered;
        auto* object = objectOf(zone);
        // A zone numbered 12 whose display string is Lobby reads "12: Lobby"; without a view-model
        // object only "12: " is left.
        return QStringLiteral("%1: %2").arg(zone->ZoneNumber()).arg(object ? object->DisplayString() : QString());
    }
    case Qt::ToolTipRole:
        if (auto* object = objectOf(zone))
            return object->DisplayString();
        return {};
    case Qt::CheckStateRole:
        return m_ticked.contains(zone->ZoneNumber()) ? Qt::Checked : Qt::Unchecked;
    case IsDeviceRole:
        return false;
    default:
        return {};
    }
}

bool ZonePickerModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    if (!index.isValid() || row >= int(m_rows.size()))
        return false;
    if (IsDeviceRow(row)) {
        if (role != FilterTextRole && role != Qt::EditRole)
            return false;
        // No signal is sent from here. The rows follow when the device reports its changed
        // ZoneFilter and onDeviceChanged runs.
        DeviceAt(row)->SetZoneFilter(value.toString());
        return true;
    }
    if (role != Qt::CheckStateRole)
        return false;
    const ZonePtr zone = ZoneAt(row);
    if (!zone || !zone->IsEnabled())
        return false;
    // True means the request was passed on, not that the tick changed. The box changes once the
    // group's numbers do, so a request that is turned down leaves it as it was.
    emit ZoneTickRequested(zone, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

// No row is selectable. A disabled zone lacks ItemIsEnabled, so the base delegate does not toggle
// its box.
Qt::ItemFlags ZonePickerModel::flags(const QModelIndex& index) const
{
    const int row = index.row();
    if (!index.isValid() || row >= int(m_rows.size()))
        return Qt::NoItemFlags;
    if (IsDeviceRow(row))
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    const ZonePtr zone = ZoneAt(row);
    Qt::ItemFlags result = Qt::ItemIsUserCheckable;
    if (zone && zone->IsEnabled())
        result |= Qt::ItemIsEnabled;
    return result;
}

} // namespace Views::Configuration

#include "moc_ZonePickerModel.cpp"
