#pragma once
// A controller that heads a system: its system number.

#include "core/PropertyDeclaration.h"

#include <QtGlobal>

namespace ConfigurationObjects::Controllers {

class IPrimaryController {
public:
    virtual ~IPrimaryController() = default;
    QIV_INTERFACE_PROPERTY(qint32, SystemNumber)
};

} // namespace ConfigurationObjects::Controllers
