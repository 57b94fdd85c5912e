#pragma once
// Colour texts of the touch-template records as the objects read them: an absent or blank text
// leaves the object's colour as it is, and so does a malformed one, which is reported to the
// operator with the object it belongs to while the rest of the record is still read.

#include <QColor>
#include <QString>

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class ColorText {
public:
    ColorText() = delete;

    /// The colour of `text`; none for an absent, blank or malformed text. A malformed text is
    /// reported once, naming the object's ID and the record field.
    static std::optional<QColor> Read(const std::optional<QString>& text, qint32 objectId, const char* field);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
