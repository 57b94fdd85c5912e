#pragma once
// An announcement class as actions and devices see it.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QColor>
#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IAnnouncementClass : public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, GainAdj)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Priority)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ReadyTime)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, WarnTime)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, MaxTime)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, PartialAct)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, PreemptAll)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, PreemptKill)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, RecoverZones)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, RequirePTT)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, Duck)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, PartialCont)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, MuteFlag)
    QIV_INTERFACE_PROPERTY(std::optional<bool>, EmergencyFlag)
    QIV_INTERFACE_PROPERTY(QColor, StrobeColor)
    QIV_INTERFACE_PROPERTY(bool, HasStrobe)
};

} // namespace ConfigurationObjects::Interfaces
