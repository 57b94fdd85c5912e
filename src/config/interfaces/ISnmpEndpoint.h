#pragma once
// An SNMP trap receiver as the fault-description manager sees it.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class ISnmpEndpoint : public virtual GUI::IQivViewModelBase {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, IP)
    virtual QString SortableIPAddress() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Port)
    QIV_INTERFACE_PROPERTY(QString, PortString)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Community)
};

} // namespace ConfigurationObjects::Interfaces
