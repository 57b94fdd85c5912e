/*
 * Keeps the ID, description and zone numbers of a group in memory, while the calls for remote zone
 * groups do nothing.
 */
#pragma once
// A zone group for tests: an ID and a description; the zone lists stay empty.

#include "config/interfaces/IZoneGroup.h"
#include "core/QivViewModelBase.h"

namespace TestSupport {

class FakeZoneGroup : public GUI::QivViewModelBase, public ConfigurationObjects::Interfaces::IZoneGroup {
    Q_OBJECT

public:
    explicit FakeZoneGroup(qint32 id, QString description = {}) : m_id(id), m_description(std::move(description)) {}

    qint32 ID() override { return m_id; }
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    std::optional<QString> Description() override { return m_description; }
    // Unset becomes empty text, so Description() still holds a value and DisplayString() falls
    // back to the ID.
    void SetDescription(const std::optional<QString>& value) override { m_description = value.value_or(QString()); }
    const GUI::ReadOnlyObservableList<qint32>& ZoneNumbers() override { return m_zoneView; }
    // Stays empty, since the add, remove and clear calls for remote groups have empty bodies.
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>>& RemoteZoneGroups() override { return m_remoteView; }
    // Lets every device through, null included, as the argument is not read.
    bool OutputDevicesFilter(const std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>&) override { return true; }
    void ClearRemoteZoneGroups() override {}
    void AddRemoteZoneGroup(const std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>&) override {}
    void ClearZones() override { m_zones.Clear(); }
    // Takes effect, unlike its remote counterpart: the number appears in ZoneNumbers(). Neither
    // its range nor a duplicate is checked here.
    void AddZone(qint32 zoneNumber) override { m_zones.Append(zoneNumber); }
    void RemoveZone(qint32 zoneNumber) override { m_zones.Remove(zoneNumber); }
    void RemoveRemoteZoneGroup(const std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>&) override {}

    QString DisplayString() override { return m_description.isEmpty() ? QString::number(m_id) : m_description; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    qint32 m_id;
    QString m_description;
    GUI::ObservableList<qint32> m_zones;
    // Declared after m_zones because it is initialised from that list; the remote pair below needs
    // the same order.
    GUI::ReadOnlyObservableList<qint32> m_zoneView{m_zones};
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>> m_remote;
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::RemoteZoneGroup>> m_remoteView{m_remote};
};

} // namespace TestSupport
