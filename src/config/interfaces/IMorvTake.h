/*
 * Describes a take through getters alone, so code that holds this interface can read a take but
 * not change it.
 */
#pragma once
// A recorded message, chime or telephone prompt as actions see it.

#include "config/interfaces/ISlottable.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/TimeSpan.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

// ISlottable adds ID(), the number by which a slot names the take.
class IMorvTake : public ISlottable, public virtual GUI::IQivViewModelBase {
public:
    virtual Types::TakeTypes TakeType() = 0;
    // Empty differs from 0.0, so test it before use.
    virtual std::optional<double> VolumeAdjustment() = 0;
    virtual IMorv* ParentSystem() = 0;
    virtual std::optional<QString> VisualText() = 0;
    virtual std::optional<QString> Description() = 0;
    virtual Model::TimeSpan Duration() = 0;
    virtual std::optional<QString> FileName() = 0;
};

} // namespace ConfigurationObjects::Interfaces
