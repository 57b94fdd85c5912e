#pragma once
// One external monitor point of a frame's monitor-point expansion: a numbered measuring point wired
// to one zone of the frame.

#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/ExternalMonitorPoint.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class BrantisMonitorPoint : public GUI::QivViewModelBase,
                            public Interfaces::IBrantisMonitorPoint,
                            public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::ExternalMonitorPoint> {
    Q_OBJECT
    // The number is not part of an edit: read-only to the property system.
    QIV_COMPUTED_AS(CONST_OVERRIDE, qint32, Id, m_id)
    QIV_STORED(CONST_OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_STORED(CONST_OVERRIDE, TRACKED, std::optional<QString>, PointType)
    QIV_STORED(CONST_OVERRIDE, TRACKED, std::optional<qint32>, TestZoneId, TestZoneProperty)
public:
    /// `owner` is non-owning: the test holds its points.
    explicit BrantisMonitorPoint(Interfaces::IMonitorTest* owner);
    /// A point outside any test.
    explicit BrantisMonitorPoint(ConfigurationObjects::IMorv* system);
    ~BrantisMonitorPoint() override;

    QList<std::shared_ptr<Interfaces::IZone>> AvailableZones() override;
    void SetId(qint32 value) override { m_id = value; }
    Interfaces::IMonitorTest* Owner() const override { return m_owner; }
    /// The frame's audio zone with TestZoneId; null when there is none.
    std::shared_ptr<Interfaces::IAudioZone> TestZone() override;
    void SetTestZone(const std::shared_ptr<Interfaces::IAudioZone>& value) override;

    /// The number, and the description after a colon when there is one ("7: Lobby").
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    std::shared_ptr<BrantisMonitorPoint> Clone();

    void ParseModel(const Model::Devices::ExternalMonitorPoint& record) override;
    void ApplyToModel(Model::Devices::ExternalMonitorPoint& record) override;

private:
    static const GUI::RecordBinding<BrantisMonitorPoint, Model::Devices::ExternalMonitorPoint> recordBinding;
    void parseId(const Model::Devices::ExternalMonitorPoint& record) { m_id = record.Id; }
    void applyId(Model::Devices::ExternalMonitorPoint& record) { record.Id = m_id; }

    Interfaces::IMonitorTest* m_owner = nullptr;
    qint32 m_id = 0;

public:
    QIV_PROPERTY_NAME(DisplayString)
};

} // namespace ConfigurationObjects::Devices
