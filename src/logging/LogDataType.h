#pragma once
// The "log data type" of a log call: a value of any type written as the ambient property
// "LogDataType" of that one call. Pass it first: Logger::Info(LogDataType(device), "...", ...).

#include "logging/LogValues.h"

#include <QString>
#include <QVariant>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Logging {

class LogDataType
{
public:
    /// Texts are kept as QString; any other Qt-storable value is kept as itself, not as its text.
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, LogDataType>)
    explicit LogDataType(T&& value)
        : m_value(keep(std::forward<T>(value)))
    {
    }

    const QVariant& Value() const { return m_value; }

private:
    template <class T>
    static QVariant keep(T&& value)
    {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_convertible_v<T, QString> || std::is_convertible_v<T, std::string_view>
                      || std::is_same_v<V, QVariant> || std::is_pointer_v<std::decay_t<T>>)
            return LogValues::From(std::forward<T>(value));
        else if constexpr (std::is_copy_constructible_v<V> && std::is_default_constructible_v<V>)
            return QVariant::fromValue(V(std::forward<T>(value)));
        else
            return LogValues::From(std::forward<T>(value));
    }

    QVariant m_value;
};

} // namespace Logging
