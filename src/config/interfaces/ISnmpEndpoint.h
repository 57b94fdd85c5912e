#pragma once
// An SNMP trap receiver as the fault-description manager sees it.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class ISnmpEndpoint : public virtual GUI::IQivViewModelBase {
public:
    virtual std::optional<QString> IP() = 0;
    virtual void SetIP(const std::optional<QString>& value) = 0;
    virtual QString SortableIPAddress() = 0;
    virtual std::optional<qint32> Port() = 0;
    virtual void SetPort(const std::optional<qint32>& value) = 0;
    virtual QString PortString() = 0;
    virtual void SetPortString(const QString& value) = 0;
    virtual std::optional<QString> Community() = 0;
    virtual void SetCommunity(const std::optional<QString>& value) = 0;
};

} // namespace ConfigurationObjects::Interfaces
