#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <concepts>
#include <span>
#include <type_traits>
#include <variant>

namespace Types {

// Fills the composite formats of the catalogue: numbered format items "{0}" ... in any order,
// each optionally with an alignment and a format string, "{index[,alignment][:format]}";
// "{{" and "}}" stand for single braces.
//
// Format strings: for integers "D" / "Dn" (decimal, at least n digits), "X" / "Xn" and "x" / "xn"
// (hexadecimal), and digit patterns of '0' and '#' ("0000": at least four digits); for reals
// "F" / "Fn", "N" / "Nn" (with group separators) and patterns such as "0.00". Texts ignore a
// format string. An item whose number has no argument, or that is not closed, is kept as written,
// so a faulty translation shows its placeholder rather than failing.
class StringFormat
{
public:
    using Argument = std::variant<QString, qlonglong, qulonglong, double>;

    static QString Format(QStringView format, std::span<const Argument> arguments);

    template <class... Args>
    static QString Format(QStringView format, const Args&... arguments)
    {
        const std::array<Argument, sizeof...(Args)> list{toArgument(arguments)...};
        return Format(format, std::span<const Argument>(list));
    }

private:
    template <class T>
    static Argument toArgument(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            static_assert(!std::is_same_v<T, bool>, "pass a text for a truth value");
            return {};
        } else if constexpr (std::is_enum_v<T>) {
            return toArgument(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::signed_integral<T>) {
            return qlonglong(value);
        } else if constexpr (std::unsigned_integral<T>) {
            return qulonglong(value);
        } else if constexpr (std::floating_point<T>) {
            return double(value);
        } else if constexpr (std::is_constructible_v<QString, const T&>) {
            return QString(value);
        } else {
            return QStringView(value).toString();
        }
    }
};

} // namespace Types
