#pragma once
// A controller that heads a system: its system number.

#include <QtGlobal>

namespace ConfigurationObjects::Controllers {

class IPrimaryController {
public:
    virtual ~IPrimaryController() = default;
    virtual qint32 SystemNumber() = 0;
    virtual void SetSystemNumber(qint32 value) = 0;
};

} // namespace ConfigurationObjects::Controllers
