#pragma once
// What owns the tone templates: the configuration root.

#include "core/Forward.h"

#include <QtGlobal>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IToneTemplateOwner {
public:
    virtual ~IToneTemplateOwner() = default;

    /// The largest ID among the root's templates (at least 0) plus 1.
    virtual qint32 GetNextToneTemplateID() = 0;
    virtual IMorv* ToneTemplateParentSystem() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
