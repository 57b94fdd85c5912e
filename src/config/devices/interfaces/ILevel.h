#pragma once
// A named adjustable level of a device input, a zone or an audio source: an integer within a range,
// with a boost and an enable flag.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QList>
#include <QString>

namespace ConfigurationObjects::Devices::Interfaces {

class ILevel : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 Minimum() const = 0;
    virtual qint32 Maximum() const = 0;
    /// Always within [Minimum, Maximum].
    QIV_INTERFACE_PROPERTY(qint32, CurrentValue)
    /// The device, zone or audio source the level belongs to; non-owning.
    virtual GUI::IQivViewModelBase* Owner() const = 0;
    virtual QList<qint32> AvailableBoosts() const = 0;
    virtual void SetAvailableBoosts(const QList<qint32>& value) = 0;
    virtual qint32 CurrentBoost() const = 0;
    virtual void SetCurrentBoost(qint32 value) = 0;
    virtual QString Name() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
