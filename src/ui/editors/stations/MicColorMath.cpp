/*
 * Recognises the platform's transparent colour, turns other colours of alpha 0 opaque and finds
 * the palette entry nearest to a colour by a linear search.
 */
#include "ui/editors/stations/MicColorMath.h"

#include "config/stations/MicM33Colors.h"
#include "ui/framework/palette/NamedColors.h"

namespace Controls::MicTemplates {

QColor MicColorMath::Transparent() { return GUI::NamedColors::Transparent(); }

// Comparing 8-bit ARGB values makes the match independent of the colour model a QColor was built
// in, which its operator== is not.
bool MicColorMath::IsTransparent(const QColor& color) { return color.rgba() == GUI::NamedColors::TransparentArgb; }

QColor MicColorMath::Opaque(const QColor& color)
{
    if (color.alpha() != 0 || IsTransparent(color))
        return color;
    // Red, green and blue survive: alpha 0 over (10, 20, 30) becomes alpha 255 over (10, 20, 30).
    QColor opaque = color;
    opaque.setAlpha(255);
    return opaque;
}

std::optional<MicColorMath::Record> MicColorMath::CalculateM33ColorRecord(const std::optional<QColor>& color,
                                                                        const QList<Record>& palette)
{
    if (!color)
        return std::nullopt;
    const QRgb wanted = color->rgba();
    std::optional<Record> best;
    qint64 bestDistance = 0;
    for (const auto& record : palette) {
        const QRgb have = record.RealColor().rgba();
        // Alpha weighs as much as a colour channel. For opaque (250, 0, 0), opaque red is at 25
        // and opaque black at 62500, so red wins.
        const qint64 da = qAlpha(have) - qAlpha(wanted);
        const qint64 dr = qRed(have) - qRed(wanted);
        const qint64 dg = qGreen(have) - qGreen(wanted);
        const qint64 db = qBlue(have) - qBlue(wanted);
        // The squared distance orders as the distance does; a later entry wins only when closer.
        const qint64 distance = da * da + dr * dr + dg * dg + db * db;
        if (!best || distance < bestDistance) {
            best = record;
            bestDistance = distance;
        }
    }
    // The first entry is taken whatever its distance, so nothing found means an empty palette.
    if (!best)
        throw std::runtime_error(NoRecordText);
    return best;
}

std::optional<MicColorMath::Record> MicColorMath::CalculateM33ColorRecord(const std::optional<QColor>& color)
{
    using ConfigurationObjects::MicTemplates::StationM33::MicM33Colors;
    return CalculateM33ColorRecord(color, MicM33Colors::QivColorList());
}

} // namespace Controls::MicTemplates
