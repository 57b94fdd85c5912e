#pragma once
// An announcement class as actions and devices see it.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"

#include <QColor>
#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IAnnouncementClass : public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> GainAdj() = 0;
    virtual void SetGainAdj(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> Priority() = 0;
    virtual void SetPriority(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> ReadyTime() = 0;
    virtual void SetReadyTime(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> WarnTime() = 0;
    virtual void SetWarnTime(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> MaxTime() = 0;
    virtual void SetMaxTime(const std::optional<qint32>& value) = 0;
    virtual std::optional<bool> PartialAct() = 0;
    virtual void SetPartialAct(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> PreemptAll() = 0;
    virtual void SetPreemptAll(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> PreemptKill() = 0;
    virtual void SetPreemptKill(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> RecoverZones() = 0;
    virtual void SetRecoverZones(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> RequirePTT() = 0;
    virtual void SetRequirePTT(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> Duck() = 0;
    virtual void SetDuck(const std::optional<bool>& value) = 0;
    virtual std::optional<bool> PartialCont() = 0;
    virtual void SetPartialCont(const std::optional<bool>& value) = 0;
    virtual std::optional<qint32> MuteFlag() = 0;
    virtual void SetMuteFlag(const std::optional<qint32>& value) = 0;
    virtual std::optional<bool> EmergencyFlag() = 0;
    virtual void SetEmergencyFlag(const std::optional<bool>& value) = 0;
    virtual QColor StrobeColor() = 0;
    virtual void SetStrobeColor(const QColor& value) = 0;
    virtual bool HasStrobe() = 0;
    virtual void SetHasStrobe(bool value) = 0;
};

} // namespace ConfigurationObjects::Interfaces
