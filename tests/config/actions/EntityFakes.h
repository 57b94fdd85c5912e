#pragma once
// Stand-ins for the objects the referenced entities look up in the root: controllers, devices
// with zones, station and telephone templates, and console settings over a scratch store.

#include "config/controllers/LocalMorvController.h"
#include "support/FakeDevice.h"
#include "support/FakeReferences.h"
#include "support/FakeZoneBase.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/MicM33Template.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/TelephoneTemplate.h"
#include "core/ConsoleSettings.h"
#include "core/QivViewModelBase.h"
#include "support/FakeTouchTemplate.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace EntityFakes {

/// A controller with the given ID, name and address, and a mail server.
class FakeController : public ConfigurationObjects::Controllers::LocalMorvController {
public:
    FakeController(qint32 id, const QString& name, const std::optional<QString>& ip = std::nullopt) : LocalMorvController(nullptr)
    {
        SetID(id);
        SetDescription(name);
        if (ip)
            SetIP(ip);
        SetSmtpServer(QStringLiteral("mail.example.org"));
        SetSmtpPort(587);
        SetSmtpUserName(QStringLiteral("alarm"));
        SetSmtpPassword(QStringLiteral("mail-secret"));
        SetFromEmailAddress(QStringLiteral("alarm@example.org"));
    }
};

class FakeZone : public TestSupport::FakeZoneBase {
public:
    using FakeZoneBase::FakeZoneBase;
};

class FakeRelayZone : public FakeZone, public ConfigurationObjects::Devices::Interfaces::IRelayZone {
public:
    using FakeZone::FakeZone;
    qint32 ZoneNumber() override { return Number; }

    // Relay zones and fault triggers: a relay without keys.
    std::optional<Types::RelayTypes> ActivationType() override { return std::nullopt; }
    void SetActivationType(const std::optional<Types::RelayTypes>&) override {}
    bool IsReversedPolarity() override { return false; }
    void SetIsReversedPolarity(bool) override {}
    QString TriggerString() override { return QStringLiteral("None..."); }
    const GUI::ReadOnlyObservableList<KeyPtr>& TriggerKeys() override { return m_keyView; }
    QList<std::shared_ptr<ConfigurationObjects::Faults::Interfaces::IFaultDescription>> Triggers() override { return {}; }
    void AddTriggerKey(const KeyPtr&) override {}
    void RemoveTriggerKey(const KeyPtr&) override {}
    void ClearTriggerKeys() override {}

private:
    GUI::ObservableList<KeyPtr> m_keys;
    GUI::ReadOnlyObservableList<KeyPtr> m_keyView{m_keys};
};

class FakeDevice : public TestSupport::FakeDevice, public ConfigurationObjects::Devices::Interfaces::IZoneOwner {
public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    explicit FakeDevice(QList<ZonePtr> zones = {}, std::optional<Types::DeviceTypes> type = std::nullopt)
        : TestSupport::FakeDevice(nullptr, type, 1), ZoneList(std::move(zones))
    {
    }

    QList<ZonePtr> Zones() override { return ZoneList; }
    std::optional<bool> IsOutputDevice() override { return true; }
    std::optional<QString> Description() override { return std::nullopt; }
    void SetDescription(const std::optional<QString>&) override {}
    std::optional<Types::PalloType> PalloType1() override { return std::nullopt; }
    std::optional<Types::PalloType> PalloType2() override { return std::nullopt; }
    std::optional<Types::PalloType> PalloType3() override { return std::nullopt; }
    QString DeviceTypeName() override { return {}; }
    bool IsDefault() override { return false; }
    void InvalidateZones() override {}
    std::optional<float> DialoutRingingTimeoutSeconds() override { return std::nullopt; }
    void SetDialoutRingingTimeoutSeconds(const std::optional<float>&) override {}
    std::optional<float> DialoutUserInactivityTimeoutSeconds() override { return std::nullopt; }
    void SetDialoutUserInactivityTimeoutSeconds(const std::optional<float>&) override {}
    std::optional<qint32> PhoneMenuRepeatCount() override { return std::nullopt; }
    void SetPhoneMenuRepeatCount(const std::optional<qint32>&) override {}
    std::optional<qint32> PhoneNoiseFloorLevel() override { return std::nullopt; }
    void SetPhoneNoiseFloorLevel(const std::optional<qint32>&) override {}
    std::optional<qint32> PhoneEchoCancellationTimeMS() override { return std::nullopt; }
    void SetPhoneEchoCancellationTimeMS(const std::optional<qint32>&) override {}
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return QStringLiteral("Device"); }

    QList<ZonePtr> ZoneList;
};

/// A button/LCD template outside any root, known by its ID.
class FakeM33Template : public ConfigurationObjects::MicTemplates::StationM33::MicM33Template {
public:
    explicit FakeM33Template(qint32 id) : MicM33Template(nullptr) { SetID(id); }
};

using FakeTouchTemplate = TestSupport::FakeTouchTemplate;

/// A telephone template of no system with a fixed ID.
class FakeTelephoneTemplate : public ConfigurationObjects::Telephone::Templates::TelephoneTemplate {
public:
    explicit FakeTelephoneTemplate(qint32 id) : TelephoneTemplate(nullptr, id) {}
};

/// Console settings over an ini file in a scratch folder, in force while the object lives.
class ScopedSettings {
public:
    ScopedSettings()
        : Settings(std::make_shared<Helpers::ConsoleSettings>(
              std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("console.ini")), QSettings::IniFormat)))
    {
        Helpers::ConsoleSettings::SetCurrent(Settings);
    }
    ~ScopedSettings() { Helpers::ConsoleSettings::SetCurrent(nullptr); }

private:
    QTemporaryDir m_folder;

public:
    std::shared_ptr<Helpers::ConsoleSettings> Settings;
};

} // namespace EntityFakes
