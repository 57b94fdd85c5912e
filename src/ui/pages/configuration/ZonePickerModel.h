#pragma once
// The zones the zone-groups page offers, as one flat list: for every device whose zones a zone
// group may hold, a device row (its name and its zone filter) followed by one row per zone the
// device's ZonesFilter shows. A site of thousands of devices is one model, not a widget per zone.
//
// The ticks are one set of the root's selected zone group's numbers, followed through a single
// subscription to that group's ZoneNumbers (renewed when the root's selection changes). Ticking a
// zone row only asks: ZoneTickRequested goes to the page, which applies the rules of a tick; the
// row then shows whatever the group holds. UI thread only.

#include "config/Forward.h"
#include "config/devices/interfaces/IZone.h"
#include "core/ObservableList.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QSet>

#include <memory>
#include <vector>

namespace Views::Configuration {

class ZonePickerModel : public QAbstractListModel {
    Q_OBJECT

public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;

    enum Roles {
        IsDeviceRole = Qt::UserRole + 1, // true on a device row
        FilterTextRole,                  // a device row's ZoneFilter (read and written)
    };

    explicit ZonePickerModel(QObject* parent = nullptr);
    ~ZonePickerModel() override;

    /// Lists the root's devices and follows its selected zone group; none empties the list.
    void SetRoot(std::shared_ptr<ConfigurationObjects::Morv> root);
    /// Lists the devices again (their zones, their filters).
    void Rebuild();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool IsDeviceRow(int row) const;
    /// The device of a device row or of a zone row.
    DevicePtr DeviceAt(int row) const;
    /// The zone of a zone row; none on a device row.
    ZonePtr ZoneAt(int row) const;
    /// The row of the device; -1 when it is not listed.
    int DeviceRow(const ConfigurationObjects::Devices::Device* device) const;
    /// Whether the selected group holds the number (the tick of every zone row of that number).
    bool IsTicked(qint32 zoneNumber) const { return m_ticked.contains(zoneNumber); }
    const std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>& Group() const { return m_group; }

signals:
    /// A zone row was ticked (true) or cleared (false) by the operator.
    void ZoneTickRequested(const ZonePtr& zone, bool ticked);

private:
    struct DeviceEntry {
        DevicePtr Device;
        QList<ZonePtr> Zones;
        int Shown = 0; // zone rows the device has now
    };
    struct RowRef {
        int Device;
        int Zone; // -1: the device row
    };

    void followGroup();
    void onZoneNumbersChanged();
    void onDeviceChanged(int device, const QString& property);
    /// The indices of the zones of `device` its filter shows.
    QList<int> shownZones(DeviceEntry& entry) const;
    /// Brings the zone rows of one device in line with its filter.
    void refilter(int device);
    void refilterFiltered();
    int headerRow(int device) const;

    std::shared_ptr<ConfigurationObjects::Morv> m_root;
    std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> m_group;
    GUI::ListSubscription m_groupSubscription;
    GUI::ListSubscription m_devicesSubscription;
    QMetaObject::Connection m_rootConnection;
    QList<QMetaObject::Connection> m_deviceConnections;
    QSet<qint32> m_ticked;
    std::vector<DeviceEntry> m_devices;
    std::vector<RowRef> m_rows;
    bool m_rebuildQueued = false;
};

} // namespace Views::Configuration
