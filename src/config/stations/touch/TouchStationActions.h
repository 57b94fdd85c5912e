#pragma once
// The actions of touch-template buttons and icons. They belong to the root's default device of the
// touch-station type, whose actions are those of every touch station; templates refer to them by
// ID and resolve the ID against the root's action list.

#include "config/Forward.h"
#include "core/Forward.h"

#include <QtGlobal>

#include <memory>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchStationActions {
public:
    TouchStationActions() = delete;

    /// A new action of the root's first default device of type TouchStationM61, added to that
    /// device's actions; none without such a device (or when it owns no actions).
    static std::shared_ptr<MorvAction> Create(IMorv* system);
    /// The first action of the root's action list with this ID; none when none has it.
    static std::shared_ptr<MorvAction> Find(IMorv* system, qint32 id);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
