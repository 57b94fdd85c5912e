#pragma once
// A system for the SIP configuration tests: a root whose local controller (10.0.0.5) owns a
// telephone interface, and the root's real SIP configuration in place of the plain-values one.

#include "config/controllers/ControllerFixture.h"
#include "config/devices/Device.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/telephone/SipConfiguration.h"

#include <QSignalSpy>

namespace SipTests {

using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::SipExtension;
using ConfigurationObjects::Telephone::SipConfiguration;
using Types::DeviceTypes;
using Types::SipConfigurationModes;

class SipFixture : public ControllerFixtures::ControllerTest {
protected:
    SipFixture()
    {
        local->SetIP(QStringLiteral("10.0.0.5"));
        root->RealSip = sip;
    }

    /// A telephone interface of the local controller.
    std::shared_ptr<Device> addPhone(const std::optional<QString>& localSipAddress = std::nullopt)
    {
        auto device = std::make_shared<Device>(root.get(), DeviceTypes::TelephoneInterface);
        device->SetOwnerDeviceID(-1);
        device->SetStoredLocalSipIpAddress(localSipAddress);
        root->DeviceStore.Append(device);
        return device;
    }

    std::shared_ptr<SipExtension> addExtension(Device& phone, bool hasAction = false, bool isLocal = false,
                                               std::optional<quint64> number = std::nullopt)
    {
        auto extension = std::make_shared<SipExtension>(&phone, hasAction, isLocal);
        extension->SetExtension(number);
        phone.AddSipExtension(extension);
        return extension;
    }

    static QString message(const GUI::DataAnnotations::ValidationResultPtr& result)
    {
        return result ? result->ErrorMessage() + u'|' + result->MemberNames().join(u',') : QString();
    }

    std::shared_ptr<SipConfiguration> sip = std::make_shared<SipConfiguration>(root.get());
};

} // namespace SipTests
