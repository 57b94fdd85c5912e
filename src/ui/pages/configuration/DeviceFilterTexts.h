#pragma once
// The texts the devices page's filter reads of each device, lower-cased, kept from one keystroke
// to the next: reading them through the devices' getters (the type's display name, the
// description, the summary, the address worked out through the owners) for every device of a
// large site at every keystroke costs more than the matching. Each text is read when the filter
// first asks for it, so the getters are called as the filter alone would call them.
//
// A device's texts derive from other objects as well (its owner, its zones, its templates, the
// devices it names): every text is dropped as soon as any configuration object announces a change
// (see GUI::ChangeCount), or the locale the texts were lower-cased in is not the filter's. UI
// thread only.

#include "config/Forward.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

namespace Views::Configuration {

class DeviceFilterTexts {
public:
    /// The texts of one device; each is read when first asked for.
    struct Texts {
        std::optional<QString> ExtraInfo;
        std::optional<QString> DeviceTypeName;
        std::optional<QString> DisplayString;
        /// Lower-cased; none when the device has no location or an empty one.
        std::optional<std::optional<QString>> Location;
        /// As it is, not lower-cased.
        std::optional<QString> IP;
    };

    /// The texts of `device`, lower-cased by `locale`, current as of now.
    Texts& Of(ConfigurationObjects::Devices::Device& device, const QLocale& locale);

private:
    QHash<const ConfigurationObjects::Devices::Device*, Texts> m_texts;
    quint64 m_changeCount = 0;
    QLocale m_locale;
};

} // namespace Views::Configuration
