#include "config/devices/monitor/BrantisMonitorPoint.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices {

const GUI::RecordBinding<BrantisMonitorPoint, Model::Devices::ExternalMonitorPoint> BrantisMonitorPoint::recordBinding{
    GUI::Step("Id", &BrantisMonitorPoint::parseId, &BrantisMonitorPoint::applyId),
    GUI::Bind("Description", &Model::Devices::ExternalMonitorPoint::Description),
    GUI::Bind("PointType", &Model::Devices::ExternalMonitorPoint::PointType),
    GUI::Bind("TestZoneId", &Model::Devices::ExternalMonitorPoint::ZoneId),
};

BrantisMonitorPoint::BrantisMonitorPoint(Interfaces::IMonitorTest* owner) : m_owner(owner) {}

BrantisMonitorPoint::BrantisMonitorPoint(ConfigurationObjects::IMorv*)
    : BrantisMonitorPoint(static_cast<Interfaces::IMonitorTest*>(nullptr))
{
}

BrantisMonitorPoint::~BrantisMonitorPoint() = default;

QList<std::shared_ptr<Interfaces::IZone>> BrantisMonitorPoint::AvailableZones()
{
    auto* zones = dynamic_cast<Interfaces::IZoneOwner*>(m_owner ? m_owner->Owner() : nullptr);
    return zones ? zones->Zones() : QList<std::shared_ptr<Interfaces::IZone>>();
}

void BrantisMonitorPoint::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_description, value, QStringLiteral("Description"), {QStringLiteral("DisplayString")});
}

void BrantisMonitorPoint::SetPointType(const std::optional<QString>& value)
{
    SetProperty(m_pointType, value, QStringLiteral("PointType"));
}

std::shared_ptr<Interfaces::IAudioZone> BrantisMonitorPoint::TestZone()
{
    if (!m_testZoneId)
        return nullptr;
    for (const auto& zone : AvailableZones()) {
        auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
        if (audio && audio->ID() == *m_testZoneId)
            return audio;
    }
    return nullptr;
}

void BrantisMonitorPoint::SetTestZone(const std::shared_ptr<Interfaces::IAudioZone>& value)
{
    SetTestZoneId(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

void BrantisMonitorPoint::SetTestZoneId(const std::optional<qint32>& value)
{
    SetProperty(m_testZoneId, value, QStringLiteral("TestZoneId"), {QStringLiteral("TestZone")});
}

QString BrantisMonitorPoint::DisplayString()
{
    if (!m_description || m_description->isEmpty())
        return QString::number(m_id);
    return QStringLiteral("%1: %2").arg(QString::number(m_id), *m_description);
}

std::shared_ptr<BrantisMonitorPoint> BrantisMonitorPoint::Clone()
{
    auto copy = std::make_shared<BrantisMonitorPoint>(m_owner);
    copy->m_description = m_description;
    copy->m_id = m_id;
    copy->m_pointType = m_pointType;
    copy->m_testZoneId = m_testZoneId;
    return copy;
}

void BrantisMonitorPoint::ParseModel(const Model::Devices::ExternalMonitorPoint& record) { recordBinding.Parse(*this, record); }

void BrantisMonitorPoint::ApplyToModel(Model::Devices::ExternalMonitorPoint& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices
