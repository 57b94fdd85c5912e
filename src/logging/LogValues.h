#pragma once
// Turns the values of a log call into the value list of its message template.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Logging {

class LogValues
{
public:
    LogValues() = delete;

    /// One value: texts become QString; numbers, enumerations and other Qt value types are kept as
    /// they are; an empty optional or a null pointer is an absent value; a type with a text form of
    /// its own (ToString(), DisplayString() or toString()) is kept as that text.
    template <class T>
    static QVariant From(T&& value)
    {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, QVariant>)
            return value;
        else if constexpr (std::is_same_v<V, std::nullptr_t>)
            return QVariant();
        else if constexpr (std::is_same_v<V, QString>)
            return QVariant(value);
        else if constexpr (std::is_array_v<V> && std::is_convertible_v<T, const char*>)
            return QVariant(QString::fromUtf8(static_cast<const char*>(value)));
        else if constexpr (std::is_convertible_v<T, const char*>)
            return value == nullptr ? QVariant() : QVariant(QString::fromUtf8(static_cast<const char*>(value)));
        else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>)
            return QVariant(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
        else if constexpr (std::is_same_v<V, QStringView> || std::is_same_v<V, QLatin1String>)
            return QVariant(value.toString());
        else if constexpr (isOptional<V>::value)
            return value ? From(*value) : QVariant();
        else if constexpr (std::is_pointer_v<V> && !std::is_same_v<V, const char*>)
            return value == nullptr ? QVariant() : QVariant::fromValue(reinterpret_cast<quintptr>(value));
        else if constexpr (requires { { value.ToString() } -> std::convertible_to<QString>; })
            return QVariant(QString(value.ToString()));
        else if constexpr (requires { { value.DisplayString() } -> std::convertible_to<QString>; })
            return QVariant(QString(value.DisplayString()));
        else if constexpr (requires { { value.toString() } -> std::convertible_to<QString>; } && !std::is_arithmetic_v<V>)
            return QVariant(QString(value.toString()));
        else if constexpr (std::is_copy_constructible_v<V> && std::is_default_constructible_v<V> && std::is_destructible_v<V>)
            return QVariant::fromValue(value);
        else
            return QVariant(QLatin1Char('<') + QString::fromLatin1(typeid(V).name()) + QLatin1Char('>'));
    }

    /// The value list of a call; one QVariantList alone is taken as the whole list.
    template <class... Args>
    static QVariantList List(Args&&... values)
    {
        if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, QVariantList> && ...))
            return QVariantList(std::forward<Args>(values)...);
        else
            return QVariantList {From(std::forward<Args>(values))...};
    }

private:
    template <class T>
    struct isOptional : std::false_type {};
    template <class T>
    struct isOptional<std::optional<T>> : std::true_type {};
};

} // namespace Logging
