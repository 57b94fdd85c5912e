#include "config/devices/DisplayZone.h"

namespace ConfigurationObjects::Devices {

DisplayZone::DisplayZone(Interfaces::IZoneOwner* owner) : DisplayZone(owner, 0, std::nullopt) {}

DisplayZone::DisplayZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description)
    : Zone(owner, id, std::move(description))
{
}

DisplayZone::~DisplayZone() = default;

QString DisplayZone::DisplayString()
{
    if (const auto description = Description(); description && !description->isEmpty())
        return *description;
    return QStringLiteral("Sign Zone ") + QString::number(ZoneNumber());
}

std::shared_ptr<Zone> DisplayZone::Clone()
{
    auto copy = std::make_shared<DisplayZone>(Owner(), ID(), Description());
    copy->SetIsEnabled(storedIsEnabled());
    return copy;
}

} // namespace ConfigurationObjects::Devices

#include "moc_DisplayZone.cpp"
