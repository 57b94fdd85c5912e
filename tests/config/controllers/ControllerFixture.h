#pragma once
// A system for controller tests: a root with its local controller, scratch console settings, and
// the stand-ins a controller looks up in the root (devices of the controller, languages, stand-by
// and remote controllers).

#include "config/actions/EntityFakes.h"
#include "config/controllers/MorvSkerrit.h"
#include "config/controllers/RemoteMorvController.h"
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
    void SetVOSKELEnabled(bool) override {}
    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return Text; }

    QString Code;
    QString Text;
};

/// A stand-by controller with an ID and a name.
class FakeStandby : public ConfigurationObjects::Controllers::MorvSkerrit {
public:
    FakeStandby(qint32 id, const QString& name, ConfigurationObjects::IMorv* system = nullptr) : MorvSkerrit(system)
    {
        SetID(id);
        SetDescription(name);
    }
};

/// A remote controller of this line with an ID and a name.
class FakeRemote : public ConfigurationObjects::Controllers::RemoteMorvController {
public:
    FakeRemote(qint32 id, const QString& name, ConfigurationObjects::IMorv* system) : RemoteMorvController(system)
    {
        SetID(id);
        SetDescription(name);
    }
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
