#pragma once
// A system for controller tests: a root with its local controller, scratch console settings, and
// the stand-ins a controller looks up in the root (devices of the controller, languages, stand-by
// and remote controllers).

#include "config/actions/EntityFakes.h"
#include "config/controllers/IMorvSkerrit.h"
#include "config/controllers/IRemoteMorvController.h"
#include "config/controllers/LocalMorvController.h"
#include "config/interfaces/ILanguageEntry.h"
#include "core/Messages.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <memory>

namespace ControllerFixtures {

using ConfigurationObjects::Controllers::LocalMorvController;

/// A device with an owner and an address.
class OwnedDevice : public TestSupport::FakeDevice {
public:
    OwnedDevice(ConfigurationObjects::IMorv* system, std::optional<Types::DeviceTypes> type, qint32 id,
                std::optional<qint32> owner, QString address = {})
        : FakeDevice(system, type, id), Owner(owner), Address(std::move(address))
    {
    }
    std::optional<qint32> OwnerDeviceID() override { return Owner; }
    QStringList IPAddresses() override { return {Address}; }

    std::optional<qint32> Owner;
    QString Address;
};

class FakeLanguage : public GUI::QivViewModelBase, public ConfigurationObjects::Interfaces::ILanguageEntry {
public:
    FakeLanguage(QString code, QString description) : Code(std::move(code)), Text(std::move(description)) {}
    qint32 QIVCode() override { return 0; }
    std::optional<QString> LangCode() override { return Code; }
    std::optional<QString> LangDescription() override { return Text; }
    bool VOSKELEnabled() override { return false; }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return Text; }

    QString Code;
    QString Text;
};

/// Another controller of the system with an ID and a name.
class OtherController : public GUI::QivViewModelBase, public virtual ConfigurationObjects::Controllers::IController {
public:
    OtherController(qint32 id, QString name) : Id(id), Name(std::move(name)) {}
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    qint32 ID() override { return Id; }
    Types::AnnouncementControllerType Type() override { return Types::AnnouncementControllerType::MorvSkerrit; }
    std::optional<QString> Description() override { return Name; }
    void SetDescription(const std::optional<QString>&) override {}
    std::optional<QString> IP() override { return QStringLiteral("10.0.0.9"); }
    void SetIP(const std::optional<QString>&) override {}
    std::optional<ConfigurationObjects::Tools::IPv4Address> TypedIP() override { return std::nullopt; }
    bool IsMe() override { return false; }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return Name; }

    qint32 Id;
    QString Name;
};

class FakeStandby : public OtherController, public ConfigurationObjects::Controllers::IMorvSkerrit {
public:
    using OtherController::OtherController;
};

class FakeRemote : public OtherController, public ConfigurationObjects::Controllers::IRemoteMorvController {
public:
    using OtherController::OtherController;
    std::optional<qint32> SkerritID() override { return Standby ? std::optional<qint32>(Standby->ID()) : std::nullopt; }
    std::shared_ptr<ConfigurationObjects::Controllers::IController> SkerritSystem() override { return Standby; }

    std::shared_ptr<ConfigurationObjects::Controllers::IController> Standby;
};

/// Collects the error texts sent to the operator while it lives.
class ErrorLog {
public:
    ErrorLog()
    {
        GUI::Messages::RegisterErrorHandler(&m_window, [this](const QString& text) { Errors.append(text); });
    }
    QStringList Errors;

private:
    QObject m_window;
};

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest()
    {
        root->Local = local;
        root->ControllerList = {local};
        root->IPv4DeviceList = {local};
    }

    std::shared_ptr<OwnedDevice> addDevice(std::optional<Types::DeviceTypes> type, qint32 id, std::optional<qint32> owner = -1,
                                           QString address = {})
    {
        auto device = std::make_shared<OwnedDevice>(root.get(), type, id, owner, std::move(address));
        root->DeviceStore.Append(device);
        return device;
    }

    EntityFakes::ScopedSettings settings;
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<LocalMorvController> local = std::make_shared<LocalMorvController>(root.get());
};

} // namespace ControllerFixtures
