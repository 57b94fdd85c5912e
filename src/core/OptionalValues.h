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

    /// `value` itself, unless it holds a std::optional of a known type: then the optional's value,
    /// or an invalid QVariant when the optional is empty.
    static QVariant Unwrapped(QVariant value);
    /// Whether `type` is a std::optional that Unwrapped sees through.
    static bool Unwraps(QMetaType type);
    /// The std::optional types Unwrapped sees through, built-in and registered ones.
    static QList<QMetaType> Types();

    /// Lets Unwrapped see through std::optional<T> (for value types of a higher layer).
    template <class T>
    static void Register()
    {
        add(QMetaType::fromType<std::optional<T>>(), &unwrap<T>);
    }

    template <class T>
    static QVariant unwrap(const void* optional)
    {
        const auto& held = *static_cast<const std::optional<T>*>(optional);
        return held ? QVariant::fromValue(*held) : QVariant();
    }

private:
    static void add(QMetaType optionalType, Unwrap unwrap);
};

} // namespace GUI
