#pragma once
// The action a button or scroll item of a button/LCD template starts. Such actions are shared by
// the station type: they belong to the root's default station device, not to the template, and
// every list of station actions is told when one is added.

#include "config/Forward.h"
#include "core/Forward.h"

#include <QString>

#include <memory>

namespace Controls::MicTemplates {

class M33StationAction {
public:
    M33StationAction() = delete;

    /// A new action with that description (trimmed), added to the root's default button/LCD
    /// station device; the root then raises "ActionListM33" without being marked changed. None,
    /// and nothing changed, when the root has no such default device.
    static std::shared_ptr<ConfigurationObjects::MorvAction> Add(ConfigurationObjects::IMorv& root, const QString& description);
};

} // namespace Controls::MicTemplates
