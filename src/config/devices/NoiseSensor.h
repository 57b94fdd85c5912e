#pragma once
// What every noise sensor has: its number and a description, both plain values (a change marks
// nothing dirty), copied to and from the sensor record.

#include "config/devices/zones/INoiseSensor.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/NoiseSensor.h"

#include <memory>

namespace ConfigurationObjects::Devices {

class NoiseSensor : public GUI::QivViewModelBase, public virtual Interfaces::INoiseSensor {
    Q_OBJECT
    QIV_STORED(OVERRIDE, UNTRACKED, std::optional<QString>, Description)
    QIV_STORED(GET_OVERRIDE, UNTRACKED, qint32, ID)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    ~NoiseSensor() override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    virtual std::shared_ptr<NoiseSensor> Clone() = 0;
    /// The number and the description; a kind with more in the record binds it all.
    virtual void ParseModel(const Model::NoiseSensor& record);
    virtual void ApplyToModel(Model::NoiseSensor& record);

protected:
    NoiseSensor();
    /// Throws an argument error naming "description" when it is missing.
    NoiseSensor(qint32 id, const std::optional<QString>& description);
};

} // namespace ConfigurationObjects::Devices
