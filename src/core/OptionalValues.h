#pragma once
// Optional values as the console reads them out of QVariants: a std::optional is its value, or no
// value at all (an invalid QVariant) when it is empty.
//
// One table serves every reader (the validation rules, the data form's lookups, list questions): it
// knows std::optional of every number, flag and text type, of dates and times, and of every shared
// enumeration. A higher layer registers its own value types while the program starts, before the
// table is read; afterwards the table is only read, from any thread.

#include <QList>
#include <QMetaType>
#include <QVariant>

#include <optional>

namespace GUI {

class OptionalValues {
public:
    /// Reads the value out of a std::optional<T> held at `optional`.
    using Unwrap = QVariant (*)(const void* optional);
    /// Makes a std::optional<T> of a value (empty for an invalid QVariant); invalid when the value
    /// does not convert to T.
    using Wrap = QVariant (*)(const QVariant& value);

    /// `value` itself, unless it holds a std::optional of a known type: then the optional's value,
    /// or an invalid QVariant when the optional is empty.
    static QVariant Unwrapped(QVariant value);
    /// The std::optional of type `optionalType` holding `value` converted to its inner type, or an
    /// empty one for an invalid `value`: what an editor writes into an optional property. Invalid
    /// when `optionalType` is no known optional or `value` does not convert.
    static QVariant Wrapped(QMetaType optionalType, const QVariant& value);
    /// T of a known std::optional<T>; invalid for any other type. Unlike a look-up by the type's
    /// name, this does not depend on T having been used (and so registered) before.
    static QMetaType Inner(QMetaType optionalType);
    /// Whether `type` is a std::optional that Unwrapped sees through.
    static bool Unwraps(QMetaType type);
    /// The std::optional types Unwrapped sees through, built-in and registered ones.
    static QList<QMetaType> Types();

    /// Lets Unwrapped see through std::optional<T> (for value types of a higher layer).
    template <class T>
    static void Register()
    {
        add(QMetaType::fromType<std::optional<T>>(), QMetaType::fromType<T>(), &unwrap<T>, &wrap<T>);
    }

    template <class T>
    static QVariant unwrap(const void* optional)
    {
        const auto& held = *static_cast<const std::optional<T>*>(optional);
        return held ? QVariant::fromValue(*held) : QVariant();
    }

    template <class T>
    static QVariant wrap(const QVariant& value)
    {
        if (!value.isValid())
            return QVariant::fromValue(std::optional<T>());
        QVariant converted = value;
        if (converted.metaType() != QMetaType::fromType<T>() && !converted.convert(QMetaType::fromType<T>()))
            return {};
        return QVariant::fromValue(std::optional<T>(converted.value<T>()));
    }

private:
    static void add(QMetaType optionalType, QMetaType innerType, Unwrap unwrap, Wrap wrap);
};

} // namespace GUI
