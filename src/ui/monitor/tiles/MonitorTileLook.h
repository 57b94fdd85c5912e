#pragma once
// How a live monitor tile looks: background, border and tooltip from whether its device is
// offline, the announcement that occupies it and whether the operator's selected announcement
// concerns it. One rule set for zone, input and extension tiles; only the wording of the
// announcement tooltip differs between the zone tile and the others.

#include "services/Forward.h"

#include <QColor>
#include <QString>

namespace ViewModels::Devices {

struct MonitorTileLook {
    QColor Background;
    QColor Border;
    QString Comments;

    /// How the tooltip names an occupying announcement.
    enum class CommentForm {
        Zone,   ///< "Announcement ID 7 (Live) - Active"
        Device, ///< "Announcement ID: 7 (Live) - Active"
    };

    static constexpr QRgb Red = 0xFFFF0000;
    static constexpr QRgb DarkGray = 0xFFA9A9A9;
    static constexpr QRgb Green = 0xFF008000;
    static constexpr QRgb Black = 0xFF000000;

    /// `attached` may be none; `baseText` is the tile's own text (its zone or device, or its
    /// extension number).
    static MonitorTileLook Of(bool faulted, const ViewModels::DisplayAnnc* attached, bool selectedConcernsTile,
                              const QString& baseText, CommentForm form);
    /// The same colours without the tooltip (no text to build: what a repaint reads).
    static MonitorTileLook ColoursOf(bool faulted, const ViewModels::DisplayAnnc* attached, bool selectedConcernsTile);
};

} // namespace ViewModels::Devices
