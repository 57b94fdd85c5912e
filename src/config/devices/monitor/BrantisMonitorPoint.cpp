#include "config/devices/monitor/BrantisMonitorPoint.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices {

const GUI::RecordBinding<BrantisMonitorPoint, Model::Devices::ExternalMonitorPoint> BrantisMonitorPoint::recordBinding{
    GUI::Step(IdProperty, &BrantisMonitorPoint::parseId, &BrantisMonitorPoint::applyId),
    GUI::Bind(DescriptionProperty, &Model::Devices::ExternalMonitorPoint::Description),
    GUI::Bind(PointTypeProperty, &Model::Devices::ExternalMonitorPoint::PointType),
    GUI::Bind(TestZoneIdProperty, &Model::Devices::ExternalMonitorPoint::ZoneId),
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

std::shared_ptr<Interfaces::IAudioZone> BrantisMonitorPoint::TestZone()
{
    if (!m_TestZoneId)
        return nullptr;
    for (const auto& zone : AvailableZones()) {
        auto audio = std::dynamic_pointer_cast<Interfaces::IAudioZone>(zone);
        if (audio && audio->ID() == *m_TestZoneId)
            return audio;
    }
    return nullptr;
}

void BrantisMonitorPoint::SetTestZone(const std::shared_ptr<Interfaces::IAudioZone>& value)
{
    SetTestZoneId(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

QString BrantisMonitorPoint::DisplayString()
{
    if (!m_Description || m_Description->isEmpty())
        return QString::number(m_id);
    return QStringLiteral("%1: %2").arg(QString::number(m_id), *m_Description);
}

std::shared_ptr<BrantisMonitorPoint> BrantisMonitorPoint::Clone()
{
    auto copy = std::make_shared<BrantisMonitorPoint>(m_owner);
    copy->m_Description = m_Description;
    copy->m_id = m_id;
    copy->m_PointType = m_PointType;
    copy->m_TestZoneId = m_TestZoneId;
    return copy;
}

void BrantisMonitorPoint::ParseModel(const Model::Devices::ExternalMonitorPoint& record) { recordBinding.Parse(*this, record); }

void BrantisMonitorPoint::ApplyToModel(Model::Devices::ExternalMonitorPoint& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices

#include "moc_BrantisMonitorPoint.cpp"
