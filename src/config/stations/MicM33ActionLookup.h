#pragma once
// How buttons and scroll items of a button/LCD template find the action they name: by ID among
// the root's actions, first match, read afresh every time (the action may have been removed).

#include "config/actions/MorvAction.h"
#include "config/stations/IMicM33Template.h"
#include "core/IMorv.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

/// The root's first action with the ID; none without a template, a root or a match.
inline std::shared_ptr<MorvAction> FindTemplateAction(IMicM33Template* parentTemplate, const std::optional<qint32>& id)
{
    IMorv* system = parentTemplate ? parentTemplate->ParentSystem() : nullptr;
    if (!id || !system)
        return nullptr;
    for (const auto& action : system->ActionList()) {
        if (action->ID() == *id)
            return action;
    }
    return nullptr;
}

} // namespace ConfigurationObjects::MicTemplates::StationM33
