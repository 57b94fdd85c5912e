#pragma once
// One page a visual-sign screen shows, with its display parameters.

#include "core/IQivViewModelBase.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IVisScreen;

class IVisScreenMessage : public virtual GUI::IQivViewModelBase {
public:
    virtual std::optional<QString> MessageURL() = 0;
    virtual void SetMessageURL(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Format() = 0;
    virtual void SetFormat(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> Count() = 0;
    virtual void SetCount(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> Priority() = 0;
    virtual void SetPriority(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> HoldTime() = 0;
    virtual void SetHoldTime(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> RefreshRate() = 0;
    virtual void SetRefreshRate(const std::optional<qint32>& value) = 0;
    virtual IVisScreen* ParentScreen() = 0;
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    /// The ID as stored, 0 while none is assigned: what a scan for the next free ID reads.
    virtual qint32 StoredID() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
