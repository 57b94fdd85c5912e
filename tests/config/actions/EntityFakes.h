#pragma once
// Stand-ins for the objects the referenced entities look up in the root: controllers, devices
// with zones, station and telephone templates, and console settings over a scratch store.

#include "config/controllers/LocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/MicM33Template.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/ConsoleSettings.h"
#include "core/QivViewModelBase.h"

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

class FakeZone : public virtual ConfigurationObjects::Devices::Interfaces::IZone {
public:
    explicit FakeZone(qint32 number) : Number(number) {}
    qint32 ZoneNumber() override { return Number; }
    qint32 Number;
};

class FakeRelayZone : public FakeZone, public ConfigurationObjects::Devices::Interfaces::IRelayZone {
public:
    using FakeZone::FakeZone;
    qint32 ZoneNumber() override { return Number; }
};

class FakeDevice : public GUI::QivViewModelBase,
                   public ConfigurationObjects::Devices::Interfaces::IDevice,
                   public ConfigurationObjects::Devices::Interfaces::IZoneOwner {
public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    explicit FakeDevice(QList<ZonePtr> zones = {}, std::optional<Types::DeviceTypes> type = std::nullopt)
        : ZoneList(std::move(zones)), DeviceType(type)
    {
    }

    QList<ZonePtr> Zones() override { return ZoneList; }
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    void SetParentSystem(ConfigurationObjects::IMorv*) override {}
    qint32 ID() override { return 1; }
    void SetID(qint32) override {}
    qint32 SystemNumber() override { return 1; }
    std::optional<qint32> MicNumber() override { return std::nullopt; }
    void SetMicNumber(const std::optional<qint32>&) override {}
    std::optional<qint32> GetMicNumber(qint32) override { return std::nullopt; }
    void SetMicNumber(qint32, const std::optional<qint32>&) override {}
    bool HasMicNumber(qint32) override { return false; }
    std::optional<Types::DeviceTypes> Type() override { return DeviceType; }
    void SetType(const std::optional<Types::DeviceTypes>& value) override { DeviceType = value; }
    QList<std::shared_ptr<IDevice>> DeviceList() override { return {}; }
    std::shared_ptr<IDevice> OwnerDevice() override { return nullptr; }
    void SetOwnerDevice(const std::shared_ptr<IDevice>&) override {}
    std::optional<bool> IsOutputDevice() override { return true; }
    bool IsDigitalMicStation() override { return false; }
    bool IsLogicDevice() override { return false; }
    QStringList IPAddresses() override { return {}; }
    std::optional<qint32> OwnerDeviceID() override { return std::nullopt; }
    bool IsBrantisBridgeDevice() override { return false; }
    bool IsIpSpeaker() override { return IpSpeaker; }
    std::optional<qint32> FrameNumber() override { return std::nullopt; }
    void SetFrameNumber(const std::optional<qint32>&) override {}
    QList<std::shared_ptr<ConfigurationObjects::MorvAction>> EffectiveActions() override { return {}; }
    std::optional<QString> Description() override { return std::nullopt; }
    void SetDescription(const std::optional<QString>&) override {}
    std::optional<Types::PalloType> PalloType1() override { return std::nullopt; }
    std::optional<Types::PalloType> PalloType2() override { return std::nullopt; }
    std::optional<Types::PalloType> PalloType3() override { return std::nullopt; }
    QString DeviceTypeName() override { return {}; }
    bool IsDefault() override { return false; }
    void InvalidateZones() override {}
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return QStringLiteral("Device"); }

    QList<ZonePtr> ZoneList;
    std::optional<Types::DeviceTypes> DeviceType;
    bool IpSpeaker = false;
};

/// A button/LCD template outside any root, known by its ID.
class FakeM33Template : public ConfigurationObjects::MicTemplates::StationM33::MicM33Template {
public:
    explicit FakeM33Template(qint32 id) : MicM33Template(nullptr) { SetID(id); }
};

class FakeTouchTemplate : public ConfigurationObjects::MicTemplates::ITouchMicTemplate {
public:
    explicit FakeTouchTemplate(qint32 id) : Id(id) {}
    qint32 ID() override { return Id; }
    QList<std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplatePage>> Pages() override { return {}; }
    qint32 Id;
};

class FakeTelephoneTemplate : public ConfigurationObjects::Telephone::ITelephoneTemplate {
public:
    explicit FakeTelephoneTemplate(qint32 id) : Id(id) {}
    qint32 ID() override { return Id; }
    qint32 Id;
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
