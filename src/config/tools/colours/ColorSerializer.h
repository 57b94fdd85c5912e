#pragma once
// The colour text of the configuration records: "#" and four pairs of upper-case hexadecimal
// digits, alpha first ("#AARRGGBB"); every fully transparent colour is "#00000000".

#include <QColor>
#include <QString>

namespace ConfigurationObjects::Tools {

class ColorSerializer
{
public:
    ColorSerializer() = delete;

    /// A missing (invalid) colour is written "#00000000" like every fully transparent one.
    static QString SerializeColor(const QColor& color);

    /// A zero alpha gives the named colour Transparent (0, 255, 255, 255) whatever the other pairs
    /// say. Throws Logging::LocatedException with "Color value improperly declared" when the text
    /// is not "#" plus 8 characters, and with a message naming the pair when a pair is not hexadecimal.
    static QColor DeserializeColor(const QString& text);

    /// The named colour Transparent that reading gives for every zero alpha.
    static QColor Transparent();
};

} // namespace ConfigurationObjects::Tools
