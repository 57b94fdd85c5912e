#pragma once
// The colour rules of the station colour picker, over plain colour values: a colour without alpha
// is made opaque (the platform's transparent colour excepted), and a colour is snapped to the
// nearest entry of the button/LCD station's palette.

#include "config/stations/MicM33ColorRecord.h"

#include <QColor>
#include <QList>

#include <optional>
#include <stdexcept>

namespace Controls::MicTemplates {

class MicColorMath {
public:
    using Record = ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord;

    /// What a palette without entries gives.
    static inline const char* const NoRecordText = "Something that should never happen has happened";

    /// The platform's transparent colour: alpha 0 over white.
    static QColor Transparent();
    static bool IsTransparent(const QColor& color);
    /// A colour of alpha 0 other than the platform's transparent one, made opaque; any other
    /// colour as it is.
    static QColor Opaque(const QColor& color);
    /// The first entry of `palette` nearest to `color` (Euclidean over alpha, red, green and blue);
    /// none for no colour. Throws std::runtime_error (NoRecordText) when the palette is empty.
    static std::optional<Record> CalculateM33ColorRecord(const std::optional<QColor>& color, const QList<Record>& palette);
    /// The same over the station's palette.
    static std::optional<Record> CalculateM33ColorRecord(const std::optional<QColor>& color);
};

} // namespace Controls::MicTemplates
