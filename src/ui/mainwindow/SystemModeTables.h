#pragma once
// What the mode of an open system decides in its window, as tables: which navigation items show,
// and the status and name texts of the header. Columns follow the modes smMORV, smSkerritActive,
// smSkerritMonitoring, smTransit and smM236Tel, then one for a mode value outside them.

#include "services/contexts/ControllerState.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace Views {

using Repositories::MorvSystemMode;

class SystemModeTables {
public:
    SystemModeTables() = delete;

    /// V: shown; C: hidden; U: left as it is.
    enum class Show : char { U, V, C };
    static constexpr int Columns = 6;

    struct ItemRow {
        const char* Item;
        std::array<Show, Columns> ByMode;
    };

    /// The colours of the header's status text.
    enum class StatusColour { Green, Red, Grey, CommunicationError };
    static QColor ColourOf(StatusColour colour);

    /// What one source writes into the header; an empty member leaves that part as it is.
    struct HeaderTexts {
        std::optional<QString> Status;
        std::optional<StatusColour> Colour;
        std::optional<QString> Name;
    };

    /// The column of `mode`.
    static int ColumnOf(MorvSystemMode mode);
    /// The items the mode shows and hides.
    static std::span<const ItemRow> ItemsByMode();
    /// The items of the mode's information (applied again once the window has settled).
    static std::span<const ItemRow> ItemsByModeInfo();
    /// The header texts of a mode as set whenever the mode is applied.
    static HeaderTexts ModeHeader(MorvSystemMode mode);
    /// The header texts of an online system after its start-up load, for the modes that have
    /// their own ("(Active)", "(Monitoring)"); none for the others.
    static std::optional<HeaderTexts> LoadedModeHeader(MorvSystemMode mode);
    /// The status after the controller's reachability changed to `online` (none: unknown).
    static HeaderTexts OnlineStatus(std::optional<bool> online);
};

} // namespace Views
