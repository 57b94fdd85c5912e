#pragma once

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace GUI::DataAnnotations {

/// Reads the members of configuration objects by name, the way annotations name them: a member is a
/// Q_PROPERTY of the object, or, on the configuration root, one of the collections the root
/// interface offers. Values are handled as QVariants; objects held by std::shared_ptr are reached
/// through the converters that the annotation registration installs for each annotated class.
class PropertyValues {
public:
    /// The property `name` of the object's class; none when the class has no such property.
    static std::optional<QMetaProperty> property(const QObject& object, const QString& name);
    /// The value of the member `name` of `object`; none when the object has no such member.
    static std::optional<QVariant> read(const QObject& object, const QString& name);

    /// A value as the rules see it: an optional is its value, or no value (see OptionalValues); a
    /// character (optional or not) is its code.
    static QVariant ruleValue(QVariant value);
    /// Whether the value is none: an invalid or null variant, or an empty pointer.
    static bool isNone(const QVariant& value);
    /// The QObject a value refers to (a QObject pointer, a shared configuration object, the root),
    /// or nullptr when it refers to none.
    static QObject* asObject(const QVariant& value);
    /// The elements of a value that is a sequence; none for a value that is not one (text included).
    static std::optional<QVariantList> asSequence(const QVariant& value);
    /// A value wrapping `object` so that asObject gives it back.
    static QVariant fromObject(QObject* object);
    /// Value equality of two values: same type and equal, or the same object.
    static bool sameValue(const QVariant& a, const QVariant& b);
    /// The text form of a value, for messages.
    static QString textOf(const QVariant& value);
};

} // namespace GUI::DataAnnotations
