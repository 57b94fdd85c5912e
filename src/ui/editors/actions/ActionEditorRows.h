#pragma once
// Which types the action editor offers for an action, and which of its rows show.
//
// Both are plain functions of the few facts they read, so every rule can be checked without a
// widget. The rows are the children of the editor's rows panel StpAction, in panel order; a type's
// rows come from one constexpr table (base rows, rows added when all rows are shown).

#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Controls {

class ActionEditorRows {
public:
    ActionEditorRows() = delete;

    /// What a row holds: fields of plain properties, a chooser over candidates of the root, or a
    /// control of the editor's own.
    enum class RowKind : std::uint8_t { Field, Choice, Custom };

    struct Row {
        std::string_view Name;
        /// The action property the row edits (for a Field row, the property its field binds).
        std::string_view Property;
        RowKind Kind;
        /// The catalogue key of the row's label, or the label itself where the catalogue has none.
        std::string_view Label;
        /// A second property shown in the same row, and its label; empty for none.
        std::string_view Also = {};
        std::string_view AlsoLabel = {};
    };

    static constexpr std::size_t RowCount = 33;
    /// Every row of the panel, in panel order.
    static std::span<const Row> Rows();
    /// The index of `name` in Rows(); none for a name that is no row.
    static std::optional<std::size_t> IndexOf(std::string_view name);

    /// A set of rows, by panel index.
    struct RowSet {
        std::uint64_t Bits = 0;
        constexpr bool Contains(std::size_t index) const { return (Bits >> index) & 1U; }
        constexpr void Insert(std::size_t index) { Bits |= std::uint64_t{1} << index; }
        constexpr void Erase(std::size_t index) { Bits &= ~(std::uint64_t{1} << index); }
        constexpr bool operator==(const RowSet&) const = default;
    };
    /// The row names of `rows`, in panel order.
    static QStringList Names(const RowSet& rows);
    /// Every row.
    static RowSet All();

    /// Who owns the edited action.
    enum class OwnerKind : std::uint8_t { Device, GlobalAction, ScheduledAction, Event, System };

    struct TypesInput {
        OwnerKind Owner = OwnerKind::System;
        /// The owner device's type; none for a device without a type (and other owners).
        std::optional<Types::DeviceTypes> DeviceType;
        bool IsDigitalMicStation = false;
        /// The action belongs to a zone-group or access-code picker button of a touch template.
        bool OwnedByPickerButton = false;
        bool LogicStateSet = false;
        /// The system's list of action types; empty for an action without a system.
        QList<Types::ActionTypes> SystemTypes;
    };
    /// The types the type chooser offers, sorted by their display text.
    static QList<Types::ActionTypes> ValidActionTypes(const TypesInput& input);

    struct RowsInput {
        /// None runs the filter without a type: no type rows.
        std::optional<Types::ActionTypes> Type;
        bool ShowAll = false;
        OwnerKind Owner = OwnerKind::System;
        /// The owner device's own type (devices only).
        std::optional<Types::DeviceTypes> OwnerDeviceType;
        /// The device type in effect: the owner device's type, else the action's input type.
        std::optional<Types::DeviceTypes> DeviceTypeInEffect;
        /// The owner is a device that owns at least one zone.
        bool OwnerHasZones = false;
        std::optional<Types::ActionDestinationTypes> DestinationType;
        bool CanChangeDestination = true;
    };
    /// The rows that show for an action described by `input`.
    static RowSet ActionRows(const RowsInput& input);
    /// Whether StpDefaultZoneGroupId shows: a prompting prerecorded action of a button/LCD station.
    static bool ShowsDefaultZoneGroup(std::optional<Types::ActionTypes> type, std::optional<Types::DeviceTypes> deviceTypeInEffect,
                                      std::optional<Types::ActionDestinationTypes> destination);
    /// The rows the expand button leaves collapsed while scheduling is not shown.
    static RowSet ScheduleRows();
};

} // namespace Controls
