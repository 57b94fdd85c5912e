#pragma once
// The ambient control of a card amplifier frame's zone. It cannot follow another zone; its
// channel sensors (two to start with, more from a record) each point at one of the frame's twelve
// local inputs or at a sensor input of a Dusko device. The record carries them as parallel lists
// of device IDs, addresses and sensor IDs.
//
// An edit snapshot keeps which channel sensors the list holds and in which order; their values
// and the tuning values are the base's business.

#include "config/Forward.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbient.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbientOwner.h"
#include "core/Forward.h"

#include <QList>

namespace ConfigurationObjects::Devices::Ambient {

class BrantisOneAmbient : public AmbientBase, public virtual Interfaces::IBrantisOneAmbient {
    Q_OBJECT

public:
    explicit BrantisOneAmbient(Interfaces::IBrantisOneAmbientOwner* parentZone);
    ~BrantisOneAmbient() override;

    Interfaces::IBrantisOneAmbientOwner* ParentZone() override { return m_brantisOneZone; }
    bool CanSlave() override { return false; }
    QList<std::shared_ptr<Devices::Interfaces::INoiseSensor>> LocalSensors() override { return m_localSensors; }
    QList<std::shared_ptr<Devices::Interfaces::IBrantisOneNoiseSensor>> ChannelSensors() override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    std::shared_ptr<Interfaces::IAmbient> Clone() override;
    /// Read only when the record's sensor and device lists have one length (a sensor more than the
    /// control holds is added); lists of unequal length leave the channel sensors as they are.
    void ParseModel(const Model::Devices::Ambient& record) override;
    void ApplyToModel(Model::Devices::Ambient& record) override;

private:
    static const GUI::RecordBinding<BrantisOneAmbient, Model::Devices::Ambient> recordBinding;
    void parseChannels(const Model::Devices::Ambient& record);
    void applyChannels(Model::Devices::Ambient& record);

    QList<std::shared_ptr<BrantisOneNoiseSensor>> m_channelSensors;
    /// The channel-sensor list as it was when the edit began.
    std::optional<QList<std::shared_ptr<BrantisOneNoiseSensor>>> m_beo;
    QList<std::shared_ptr<Devices::Interfaces::INoiseSensor>> m_localSensors;
    Interfaces::IBrantisOneAmbientOwner* m_brantisOneZone;
};

} // namespace ConfigurationObjects::Devices::Ambient
