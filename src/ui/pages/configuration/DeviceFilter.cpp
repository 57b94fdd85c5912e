#include "ui/pages/configuration/DeviceFilter.h"

#include "config/devices/Device.h"

#include <QLocale>
#include <QStringList>

namespace Views::Configuration {

DeviceFilter::DeviceFilter(const QString& text)
{
    const QString filter = m_locale.toLower(text).trimmed();
    if (!filter.isEmpty())
        m_words = filter.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

bool DeviceFilter::Matches(ConfigurationObjects::Devices::Device& device) const
{
    if (device.OwnerDeviceID().has_value())
        return false;
    if (m_words.isEmpty())
        return true;
    const QStringList& words = m_words;
    const QString& first = words.front();
    const QLocale& locale = m_locale;

    const auto allWordsIn = [&](const QString& field) {
        for (qsizetype i = 1; i < words.size(); ++i)
            if (!field.contains(words[i]))
                return false;
        return true;
    };
    const auto tryField = [&](const QString& value) -> std::optional<bool> {
        const QString field = locale.toLower(value);
        if (!field.contains(first))
            return std::nullopt;
        return allWordsIn(field);
    };

    if (const auto shown = tryField(device.ExtraInfo()))
        return *shown;
    if (const auto shown = tryField(device.DeviceTypeName()))
        return *shown;
    if (const auto shown = tryField(device.DisplayString()))
        return *shown;
    if (const auto location = device.Location(); location && !location->isEmpty())
        if (const auto shown = tryField(*location))
            return *shown;
    return device.IP().contains(first);
}

} // namespace Views::Configuration
