#pragma once
// The tone plan of one calendar date, as its day templates and tone changes see it.

#include <QDate>

namespace ConfigurationObjects {
class IMorv;
}

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IDaySchedule {
public:
    virtual ~IDaySchedule() = default;

    virtual IMorv* ParentSystem() = 0;
    virtual QDate Date() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
