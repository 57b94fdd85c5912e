#pragma once
// Which rows of the device form show for a device, and the six buttons around the form.
//
// The rows are the children of the form's rows panel, in panel order. A type's rows come from one
// constexpr table (base rows, show-all rows, a conditional rule, whether the type has more than its
// base rows); Visible is a plain function of the few device facts it reads, so every rule can be
// checked without a widget.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Controls::Devices {

class DeviceFormRows {
public:
    DeviceFormRows() = delete;

    /// What a row holds: a plain property's field, a list's grid, or a control of the editor's own.
    enum class RowKind : std::uint8_t { Field, List, Custom };

    struct Row {
        std::string_view Name;
        /// The device property the row edits; empty for a row whose content the editor makes.
        std::string_view Property;
        RowKind Kind;
    };

    /// Every row of the panel, in panel order.
    static std::span<const Row> Rows();
    static constexpr std::size_t RowCount = 101;
    /// The index of `name` in Rows(); none for a name that is no row.
    static std::optional<std::size_t> IndexOf(std::string_view name);

    /// A set of rows, by panel index.
    struct RowSet {
        std::array<std::uint64_t, 2> Bits{};
        constexpr bool Contains(std::size_t index) const { return (Bits[index / 64] >> (index % 64)) & 1U; }
        constexpr void Insert(std::size_t index) { Bits[index / 64] |= std::uint64_t{1} << (index % 64); }
        constexpr void Erase(std::size_t index) { Bits[index / 64] &= ~(std::uint64_t{1} << (index % 64)); }
        constexpr void Merge(const RowSet& other)
        {
            Bits[0] |= other.Bits[0];
            Bits[1] |= other.Bits[1];
        }
        constexpr bool operator==(const RowSet&) const = default;
    };

    struct Input {
        /// The device's type number; none for a device without a type.
        std::optional<qint32> Type;
        std::optional<QString> Model;
        bool ShowAll = false;
        qsizetype LogicInputCount = 0;
        bool DeviceListEmpty = true;
        bool OwnerDeviceIDSet = false;
        /// The device's system is a Dante system (false without a system).
        bool IsDante = false;
    };

    struct Buttons {
        bool Reinitialize = false;
        bool OpenTRIBOSoftware = false;
        bool AddDevice = false;
        bool DeleteDevice = false;
        bool Expand = false;
        bool OneToOne = false;
        bool operator==(const Buttons&) const = default;
    };

    struct Result {
        RowSet Rows;
        /// None without a device: the buttons keep their state.
        std::optional<Buttons> ButtonStates;
    };

    /// The rows and buttons of a device described by `input`; none for no device at all (every row
    /// collapsed, the buttons untouched).
    static Result Visible(const std::optional<Input>& input);

    /// The row names of `rows`, in panel order.
    static QStringList Names(const RowSet& rows);
};

} // namespace Controls::Devices
