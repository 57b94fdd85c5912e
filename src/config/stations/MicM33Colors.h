#pragma once
// The fixed palette of the button/LCD paging station: 256 numbered colours, of which the console
// offers 0 to 247 (248 to 255 repeat black). Templates store palette numbers only.
//
// Everything here is immutable once built. The display list is built on first use by a static
// initialiser, which the language makes safe against concurrent first calls; afterwards it never
// changes, so readers on any thread need no lock.

#include "config/stations/MicM33ColorRecord.h"

#include <QColor>
#include <QList>

#include <array>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33Colors {
public:
    static constexpr qint32 PaletteSize = 256;
    /// Numbers from this one up are not offered and have no entry.
    static constexpr qint32 ListedColors = 248;

    /// Element n is the colour of palette number n, all opaque.
    static const std::array<QColor, PaletteSize>& QivColorVals();
    /// Entries 0 to 247 in display order: runs of 16 colours of similar hue, each run from dark to
    /// bright.
    static const QList<MicM33ColorRecord>& QivColorList();
    /// The entry of a palette number; none outside 0 to 247.
    static std::optional<MicM33ColorRecord> GetColor(qint32 number);
    /// A new display list (QivColorList keeps the one built on first use).
    static QList<MicM33ColorRecord> BuildColorList();

    /// The stored colour of a property; when none is stored, the entry `defaultNumber` is stored
    /// first. A default must be a listed number.
    static MicM33ColorRecord ColorOrDefault(std::optional<MicM33ColorRecord>& stored, qint32 defaultNumber);
};

} // namespace ConfigurationObjects::MicTemplates::StationM33
