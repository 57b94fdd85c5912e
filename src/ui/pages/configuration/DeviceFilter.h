#pragma once
// The free-text filter of the devices page. Only devices that belong to no other device show. The
// text is lower-cased by the current locale and trimmed, then cut at every single space (two spaces
// give an empty word, which every text contains). The first of ExtraInfo, DeviceTypeName,
// DisplayString and Location (when not empty) whose lower-cased text holds the first word is the
// field every further word must be in as well; a later field is not tried. When no field holds the
// first word, the device shows exactly when its IP text, as it is, holds that word.

#include "config/Forward.h"
#include "ui/pages/configuration/DeviceFilterTexts.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

namespace Views::Configuration {

class DeviceFilter {
public:
    /// The filter `text`, cut into its words once for every device it is asked about; with
    /// `texts`, the devices' texts are read there, and kept there for the next filter.
    explicit DeviceFilter(const QString& text, std::shared_ptr<DeviceFilterTexts> texts = {});

    /// Whether `device` shows (an empty or blank text shows every device without an owner).
    /// Reads the device's getters, which may number it.
    bool Matches(ConfigurationObjects::Devices::Device& device) const;

    static bool Matches(ConfigurationObjects::Devices::Device& device, const QString& text)
    {
        return DeviceFilter(text).Matches(device);
    }

private:
    QLocale m_locale;
    /// None for an empty or blank text.
    QStringList m_words;
    std::shared_ptr<DeviceFilterTexts> m_texts;
};

} // namespace Views::Configuration
