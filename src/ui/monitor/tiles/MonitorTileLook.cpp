/*
 * Chooses colours by priority, then adds the tooltip, with a fault overriding the announcement in
 * both. Of takes its colours from ColoursOf, so a repaint and a full look cannot disagree.
 */
#include "ui/monitor/tiles/MonitorTileLook.h"

#include "core/AnnouncementColors.h"
#include "services/contexts/DisplayAnnc.h"

namespace ViewModels::Devices {

MonitorTileLook MonitorTileLook::ColoursOf(bool faulted, const ViewModels::DisplayAnnc* attached, bool selectedConcernsTile)
{
    MonitorTileLook look;
    if (faulted) {
        look.Background = QColor::fromRgba(Red);
        look.Border = QColor::fromRgba(Red);
        return look;
    }
    // A row without a real announcement leaves the background dark gray, yet still colours the
    // border by its ID below.
    look.Background = attached && attached->RealAnnc() ? attached->StatusColor() : QColor::fromRgba(DarkGray);
    // Selection comes before attachment, so a selected announcement's tile gets a green border
    // instead of its colour from the wheel.
    if (selectedConcernsTile)
        look.Border = QColor::fromRgba(Green);
    else if (attached)
        look.Border = sets::AnnouncementColors::ColorWheel(attached->AnncID());
    else
        look.Border = QColor::fromRgba(Black);
    return look;
}

MonitorTileLook MonitorTileLook::Of(bool faulted, const ViewModels::DisplayAnnc* attached, bool selectedConcernsTile,
                                    const QString& baseText, CommentForm form)
{
    MonitorTileLook look = ColoursOf(faulted, attached, selectedConcernsTile);
    if (faulted) {
        look.Comments = baseText + QStringLiteral(" *OFFLINE*");
    } else if (attached) {
        const QString pattern = form == CommentForm::Zone ? QStringLiteral("Announcement ID %1 (%2) - %3")
                                                          : QStringLiteral("Announcement ID: %1 (%2) - %3");
        // The first call replaces %1 with the ID; the second fills %2 and %3 together, so a
        // percent marker inside the type text is not substituted again.
        look.Comments = pattern.arg(attached->AnncID()).arg(attached->AnncType(), attached->Status());
    } else {
        look.Comments = baseText;
    }
    return look;
}

} // namespace ViewModels::Devices
