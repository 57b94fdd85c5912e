/*
 * Turns the colour text of a record into an optional colour; the overload that takes an object ID
 * only builds the owner's text and hands over to the one that parses.
 */
#include "config/stations/touch/ColorText.h"

#include "config/tools/colours/ColorSerializer.h"
#include "core/Messages.h"

#include <exception>

namespace ConfigurationObjects::MicTemplates::Touch {

std::optional<QColor> ColorText::Read(const std::optional<QString>& text, qint32 objectId, const char* field)
{
    return Read(text, QStringLiteral("Touch template object %1").arg(objectId), field);
}

std::optional<QColor> ColorText::Read(const std::optional<QString>& text, const QString& owner, const char* field)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    // The deserializer's exception ends here, so a caller can go on to its next field and skips
    // the setter just as for an absent text.
    try {
        return Tools::ColorSerializer::DeserializeColor(*text);
    } catch (const std::exception& error) {
        GUI::Messages::SendError(QStringLiteral("%1: the %2 \"%3\" is not a colour (%4); the colour stays as it was")
                                     .arg(owner, QLatin1String(field), *text, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

} // namespace ConfigurationObjects::MicTemplates::Touch
