#pragma once
// The tone plan of one calendar date, as its day templates and tone changes see it.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/ObservableList.h"
#include "core/PropertyName.h"

#include <QDate>
#include <memory>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IDaySchedule {
public:
    virtual ~IDaySchedule() = default;
    QIV_PROPERTY_NAME(ToneEvents)

    virtual IMorv* ParentSystem() = 0;
    virtual QDate Date() = 0;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<DayTemplate>>& DayTemplates() = 0;
    /// The ad-hoc tones of the date.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<Tone>>& Tones() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
