#pragma once
// An item a slot can name by its ID; 0 names nothing.

#include <QtGlobal>

namespace ConfigurationObjects::Interfaces {

class ISlottable {
public:
    virtual ~ISlottable() = default;
    virtual qint32 ID() = 0;
};

} // namespace ConfigurationObjects::Interfaces
