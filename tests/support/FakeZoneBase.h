#pragma once
// A zone for tests that only need its number: the ID is the number, it is in use, unnamed and
// has no owner.

#include "config/devices/interfaces/IZone.h"

namespace TestSupport {

class FakeZoneBase : public virtual ConfigurationObjects::Devices::Interfaces::IZone {
public:
    explicit FakeZoneBase(qint32 number) : Number(number) {}
    qint32 ZoneNumber() override { return Number; }
    qint32 ID() override { return Number; }
    bool IsEnabled() override { return true; }
    void SetIsEnabled(bool) override {}
    QString NumberedDisplayString() override { return {}; }
    std::optional<QString> Description() override { return std::nullopt; }
    void SetDescription(const std::optional<QString>&) override {}
    ConfigurationObjects::Devices::Interfaces::IZoneOwner* Owner() override { return nullptr; }
    void SetOwner(ConfigurationObjects::Devices::Interfaces::IZoneOwner*) override {}

    qint32 Number;
};

} // namespace TestSupport
