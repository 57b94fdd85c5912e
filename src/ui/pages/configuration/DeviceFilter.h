#pragma once
// The free-text filter of the devices page. Only devices that belong to no other device show. The
// text is lower-cased by the current locale and trimmed, then cut at every single space (two spaces
// give an empty word, which every text contains). The first of ExtraInfo, DeviceTypeName,
// DisplayString and Location (when not empty) whose lower-cased text holds the first word is the
// field every further word must be in as well; a later field is not tried. When no field holds the
// first word, the device shows exactly when its IP text, as it is, holds that word.

#include "config/Forward.h"

#include <QString>

namespace Views::Configuration {

class DeviceFilter {
public:
    DeviceFilter() = delete;

    /// Whether `device` shows under the filter `text` (an empty or blank text shows every device
    /// without an owner). Reads the device's getters, which may number it.
    static bool Matches(ConfigurationObjects::Devices::Device& device, const QString& text);
};

} // namespace Views::Configuration
