#pragma once
// Eight sensors of a Brantis noise-sensor device: group g holds the sensors 8g − 7 … 8g. The group
// names, by ID, the amplifier device whose zones its sensors measure.

#include "config/devices/BrantisNoiseSensor.h"
#include "config/devices/zones/IBrantisNoiseSensorGroup.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/NoiseSensorGroup.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
}

class BrantisNoiseSensorGroup : public GUI::QivViewModelBase, public virtual Interfaces::IBrantisNoiseSensorGroup {
    Q_OBJECT
    /// Clear puts the sensors on the deleted children for the next save.
    QIV_CHILD_LIST_EDITS(ConfigurationObjects::Devices::BrantisNoiseSensor, NoiseSensor, NoiseSensors, m_noiseSensors,
                         {.ClearRecordsDeletions = true})
    QIV_STORED(OWN, UNTRACKED, std::optional<qint32>, OwnerDeviceID)
    QIV_STORED(GET_OVERRIDE, UNTRACKED, qint32, GroupNumber)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// An empty group of `parentDevice` (non-owning: the device holds its groups), to be parsed.
    explicit BrantisNoiseSensorGroup(Interfaces::IDevice* parentDevice);
    /// Group `groupNumber` with its eight sensors.
    BrantisNoiseSensorGroup(Interfaces::IDevice* parentDevice, qint32 groupNumber);
    ~BrantisNoiseSensorGroup() override;

    Interfaces::IDevice* ParentDevice() const { return m_parentDevice; }
    QList<std::shared_ptr<Interfaces::IBrantisNoiseSensor>> NoiseSensors() override;
    std::shared_ptr<Interfaces::IAudioZoneOwner> OwnerDevice() override;
    void SetOwnerDevice(Interfaces::IAudioZoneOwner* device) override;

    /// Puts `sensors` in place of the group's (no deleted children).
    void ReplaceNoiseSensors(const QList<std::shared_ptr<BrantisNoiseSensor>>& sensors);

    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_noiseSensors); }

    /// A record without a sensor list keeps the group's sensors.
    void ParseModel(const Model::NoiseSensorGroup& record);
    void ApplyToModel(Model::NoiseSensorGroup& record);
    /// A group of the same device and number whose sensors are copies of this group's, held by
    /// the new group.
    std::shared_ptr<BrantisNoiseSensorGroup> Clone() { return CloneInto(m_parentDevice); }
    /// The same copy held by `parentDevice` (a device's clone takes copies of the groups).
    std::shared_ptr<BrantisNoiseSensorGroup> CloneInto(Interfaces::IDevice* parentDevice);

private:
    static const GUI::RecordBinding<BrantisNoiseSensorGroup, Model::NoiseSensorGroup> recordBinding;
    Interfaces::IDevice* m_parentDevice;
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::BrantisNoiseSensor)
