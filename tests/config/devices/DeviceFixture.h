#pragma once
// A root with devices for the device tests, a local controller to hang them on, and a Dante module
// whose address a test sets.

#include "config/devices/Device.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/endpoints/IDanteModule.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/devices/interfaces/IZone.h"
#include "core/QivViewModelBase.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/FakeZoneBase.h"
#include "support/FakeReferences.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace DeviceTests {

using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;

class FakeDanteModule : public GUI::QivViewModelBase, public ConfigurationObjects::Devices::Interfaces::IDanteModule {
    Q_OBJECT

public:
    explicit FakeDanteModule(QString address = QStringLiteral("0.0.0.0")) : Address(std::move(address)) {}
    std::optional<QString> Name() override { return QStringLiteral("Dante"); }
    QString IpAddress() override { return Address; }
    void SetIpAddress(const QString& value) override { Address = value; }
    QString DisplayString() override { return Address; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    QString Address;
};

class FakeZone : public GUI::QivViewModelBase, public TestSupport::FakeZoneBase {
    Q_OBJECT

public:
    explicit FakeZone(qint32 number) : FakeZoneBase(number) {}
    QString DisplayString() override { return QStringLiteral("Zone %1").arg(Number); }
    GUI::ViewModelList OwnedObjects() override { return {}; }
};

class DeviceFixture : public ::testing::Test {
public:
    /// A new device of `type` in the root's device list.
    std::shared_ptr<Device> add(std::optional<DeviceTypes> type = std::nullopt)
    {
        auto device = std::make_shared<Device>(root.get());
        device->SetType(type);
        root->AddDevice(device);
        return device;
    }

    std::shared_ptr<TestSupport::FakeLocalController> withLocalController(const QString& ip)
    {
        auto local = std::make_shared<TestSupport::FakeLocalController>(root.get());
        local->SetIP(ip);
        root->Local = local;
        root->ControllerList.append(local);
        return local;
    }

    /// A stand-by system that backs the local controller up.
    std::shared_ptr<TestSupport::FakeStandbyController> withStandby(TestSupport::FakeLocalController& local)
    {
        auto standby = std::make_shared<TestSupport::FakeStandbyController>(root.get());
        root->ControllerList.append(standby);
        local.SetSkerritSystem(standby);
        return standby;
    }

    /// The names of the properties `object` announces while `change` runs.
    template <class Change>
    static QStringList announced(GUI::QivViewModelBase& object, Change change)
    {
        QSignalSpy spy(&object, &GUI::QivViewModelBase::PropertyChanged);
        change();
        QStringList names;
        for (const auto& arguments : spy) {
            const QString name = arguments.at(0).toString();
            if (name != QLatin1String("IsDirty"))
                names.append(name);
        }
        return names;
    }

    // Supervision, SIP settings, collections and texts.
    /// Builds the children the device's type requires, then marks it clean: a test that asks
    /// whether a read dirties the device starts from here.
    static void settle(Device& device)
    {
        device.OwnedObjects();
        device.MarkClean();
    }

    /// An intercom group in the root whose button 1 dials a number: some extension must call out.
    std::shared_ptr<TestSupport::FakeDevice> addDialOutIntercom()
    {
        auto intercom = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::IPEndpointGroup);
        auto dial = std::make_shared<ConfigurationObjects::Devices::IntercomButtonAction>(intercom.get(), 1);
        dial->SetActionType(Types::IntercomButtonActionType::DialNumber);
        intercom->ButtonActionStore.Append(dial);
        root->AddDevice(intercom);
        return intercom;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

} // namespace DeviceTests
