/*
 * Decides for one device at a time whether it passes the filter text. The constructor prepares the
 * words, and Matches tests the device's texts one after another, reading each only when those
 * before it have not settled the answer. A shared store lets the next filter find what this one
 * has read.
 */
#include "ui/pages/configuration/DeviceFilter.h"

#include "config/devices/Device.h"

#include <QLocale>
#include <QStringList>

namespace Views::Configuration {

DeviceFilter::DeviceFilter(const QString& text, std::shared_ptr<DeviceFilterTexts> texts) : m_texts(std::move(texts))
{
    const QString filter = m_locale.toLower(text).trimmed();
    if (!filter.isEmpty())
        m_words = filter.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

bool DeviceFilter::Matches(ConfigurationObjects::Devices::Device& device) const
{
    if (device.OwnerDeviceID().has_value())
        return false;
    // Keeps the call to front() below valid, which needs at least one word.
    if (m_words.isEmpty())
        return true;
    const QStringList& words = m_words;
    const QString& first = words.front();
    const QLocale& locale = m_locale;
    // Without a store of texts, each is read for this device alone.
    DeviceFilterTexts::Texts alone;
    DeviceFilterTexts::Texts& texts = m_texts ? m_texts->Of(device, locale) : alone;

    const auto allWordsIn = [&](const QString& field) {
        for (qsizetype i = 1; i < words.size(); ++i)
            if (!field.contains(words[i]))
                return false;
        return true;
    };
    const auto lowered = [&](std::optional<QString>& kept, auto read) -> const QString& {
        if (!kept)
            kept = locale.toLower(read());
        return *kept;
    };
    // An empty result means "try the next field"; a value ends the search. With the text "door 2"
    // and an ExtraInfo of "door 1" the answer is false, even if DisplayString holds both words.
    const auto tryField = [&](const QString& field) -> std::optional<bool> {
        if (!field.contains(first))
            return std::nullopt;
        return allWordsIn(field);
    };

    if (const auto shown = tryField(lowered(texts.ExtraInfo, [&] { return device.ExtraInfo(); })))
        return *shown;
    if (const auto shown = tryField(lowered(texts.DeviceTypeName, [&] { return device.DeviceTypeName(); })))
        return *shown;
    if (const auto shown = tryField(lowered(texts.DisplayString, [&] { return device.DisplayString(); })))
        return *shown;
    if (!texts.Location) {
        const auto location = device.Location();
        // Both branches give an optional string, so even the empty one fills the outer optional.
        // "Read, but none" is thus kept, and Location() is not called again.
        texts.Location = location && !location->isEmpty() ? std::optional(locale.toLower(*location)) : std::nullopt;
    }
    if (const auto& location = *texts.Location)
        if (const auto shown = tryField(*location))
            return *shown;
    if (!texts.IP)
        texts.IP = device.IP();
    return texts.IP->contains(first);
}

} // namespace Views::Configuration
