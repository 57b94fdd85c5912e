/*
 * Answers from constant tables and switches what a window shows for a system mode, and keeps no
 * state. ColumnOf turns a mode into the index to read in each row of the two item tables, so the
 * order of its cases and the order of the values in the rows must change together. The header
 * functions fill in only the parts they want changed.
 */
#include "ui/mainwindow/SystemModeTables.h"

#include "ui/framework/palette/Colors.h"

namespace Views {

namespace {

using Show = SystemModeTables::Show;
using ItemRow = SystemModeTables::ItemRow;
using Colour = SystemModeTables::StatusColour;
using Texts = SystemModeTables::HeaderTexts;
constexpr Show U = Show::U;
constexpr Show V = Show::V;
constexpr Show C = Show::C;

//                                   smMORV Active Monitoring Transit M236Tel other
constexpr std::array ModeItems{
    ItemRow{"MnuOverview", {V, C, C, U, C, U}},
    ItemRow{"MnuSchedules", {V, C, C, U, C, U}},
    ItemRow{"MnuConfiguration", {V, C, C, U, C, U}},
    ItemRow{"MnuSkerritConfig", {C, V, V, U, V, U}},
    ItemRow{"MnuControl", {V, V, V, U, V, U}},
};

// In smTransit (column 3) only MnuPaging is shown and the other three stay as they are; in
// smM236Tel (column 4) all four are hidden.
constexpr std::array ModeInfoItems{
    ItemRow{"MnuAnnounce", {U, V, C, U, C, U}},
    ItemRow{"MnuDevices", {U, U, U, U, C, U}},
    ItemRow{"MnuFaults", {U, U, U, U, C, U}},
    ItemRow{"MnuPaging", {V, U, U, V, C, V}},
};

} // namespace

QColor SystemModeTables::ColourOf(StatusColour colour)
{
    switch (colour) {
    case StatusColour::Green: return GUI::Colors::PrimaryGreenColor();
    case StatusColour::Red: return GUI::Colors::PrimaryRedColor();
    case StatusColour::Grey: return GUI::Colors::DarkGrayColor();
    case StatusColour::CommunicationError: return QColor(0xFF, 0, 0);
    }
    // Reached only by a value outside the enumeration; the default QColor is an invalid colour.
    return {};
}

int SystemModeTables::ColumnOf(MorvSystemMode mode)
{
    switch (mode) {
    case MorvSystemMode::smMORV: return 0;
    case MorvSystemMode::smSkerritActive: return 1;
    case MorvSystemMode::smSkerritMonitoring: return 2;
    case MorvSystemMode::smTransit: return 3;
    case MorvSystemMode::smM236Tel: return 4;
    }
    // In this last column MnuPaging is shown and every other item of both tables is left alone.
    return 5;
}

// Both spans refer to constants with static storage, so a caller may keep them.
std::span<const ItemRow> SystemModeTables::ItemsByMode() { return ModeItems; }
std::span<const ItemRow> SystemModeTables::ItemsByModeInfo() { return ModeInfoItems; }

SystemModeTables::HeaderTexts SystemModeTables::ModeHeader(MorvSystemMode mode)
{
    switch (mode) {
    case MorvSystemMode::smSkerritActive: return {QStringLiteral("(Active)"), Colour::Red, QStringLiteral("Skerrit")};
    case MorvSystemMode::smSkerritMonitoring: return {QStringLiteral("(Monitoring)"), Colour::Green, QStringLiteral("Skerrit")};
    // The empty QString is a present value and blanks the status, whereas nullopt leaves the
    // colour untouched.
    case MorvSystemMode::smM236Tel: return {QString(), std::nullopt, QStringLiteral("Telephone Interface")};
    // With all parts empty the header keeps its texts, as for smMORV and smTransit.
    default: return {};
    }
}

std::optional<SystemModeTables::HeaderTexts> SystemModeTables::LoadedModeHeader(MorvSystemMode mode)
{
    // After the load an active stand-by system is green: it has taken over and runs.
    switch (mode) {
    case MorvSystemMode::smSkerritActive: return Texts{QStringLiteral("(Active)"), Colour::Green, QStringLiteral("Skerrit")};
    case MorvSystemMode::smSkerritMonitoring: return Texts{QStringLiteral("(Monitoring)"), Colour::Green, QStringLiteral("Skerrit")};
    default: return std::nullopt;
    }
}

SystemModeTables::HeaderTexts SystemModeTables::OnlineStatus(std::optional<bool> online)
{
    // Unknown gets the same red as offline; the name is left alone in all three cases.
    if (!online)
        return {QStringLiteral("(Unknown)"), Colour::Red, std::nullopt};
    return *online ? Texts{QStringLiteral("(Online)"), Colour::Green, std::nullopt}
                   : Texts{QStringLiteral("(Offline)"), Colour::Red, std::nullopt};
}

} // namespace Views
