/*
 * Finds item properties by name through Qt's meta-object system and orders their values. Read is
 * the lenient way in and gives no value for a missing property, while GetPropertyValue throws and
 * also blanks values that have no order. CompareKeys sorts each value into a kind and compares
 * within it, using the same classification, so a blanked value ranks as none.
 */
#include "ui/framework/grid/ItemProperties.h"

#include "core/OptionalValues.h"
#include "core/annotations/PropertyValues.h"
#include "ui/framework/grid/InvalidOperationError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace GUI::DataGrid {

namespace {

enum class KeyKind { None, Number, Text, Truth, Date, Time, DateTime };

KeyKind kindOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return KeyKind::None;
    const QMetaType type = value.metaType();
    // Tested before the switch because an enumeration has a type id of its own, which would
    // otherwise end up in the default case.
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return KeyKind::Number;
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return KeyKind::Number;
    case QMetaType::QString:
        return KeyKind::Text;
    case QMetaType::Bool:
        return KeyKind::Truth;
    case QMetaType::QDate:
        return KeyKind::Date;
    case QMetaType::QTime:
        return KeyKind::Time;
    case QMetaType::QDateTime:
        return KeyKind::DateTime;
    default:
        return KeyKind::None;
    }
}

// An enumeration's bytes are copied into a zeroed 64-bit integer. For a 4-byte one the cast to
// qint32 brings the sign back: -1 is first read as 4294967295, then becomes -1 again.
double numberOf(const QVariant& value)
{
    if (value.metaType().flags().testFlag(QMetaType::IsEnumeration)) {
        qint64 number = 0;
        std::memcpy(&number, value.constData(), std::min<qsizetype>(sizeof number, value.metaType().sizeOf()));
        if (value.metaType().sizeOf() == 4)
            return static_cast<qint32>(number);
        return static_cast<double>(number);
    }
    return value.toDouble();
}

// Needs nothing but operator< from the type, and gives -1, 0 or 1.
template <class V>
int order(const V& a, const V& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

QString shortName(const char* qualified)
{
    QString name = QString::fromLatin1(qualified);
    // "A::B" gives "B"; without a colon lastIndexOf returns -1, so mid starts at 0 and keeps the
    // whole name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

} // namespace

// Uses the object's runtime class, so properties of derived classes are found too. The name is
// looked up whole, without splitting a dotted path, and an item holding just a plain value has no
// properties.
std::optional<QMetaProperty> ItemProperties::Find(const SourceItem& item, const QString& name)
{
    if (!item.Object)
        return std::nullopt;
    const QMetaObject* meta = item.Object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return std::nullopt;
    return meta->property(index);
}

QVariant ItemProperties::Read(const SourceItem& item, const QString& name)
{
    const auto property = Find(item, name);
    if (!property)
        return {};
    return GUI::OptionalValues::Unwrapped(property->read(item.Object));
}

QVariant ItemProperties::GetPropertyValue(const SourceItem& item, const QString& propertyName)
{
    // A null item has no value and is no error; the exception is kept for an item that lacks the
    // property.
    if (item.isNull())
        return {};
    const auto property = Find(item, propertyName);
    if (!property)
        throw InvalidOperationError(QStringLiteral("Property %1 not found in %2").arg(propertyName, TypeName(item)));
    QVariant value = GUI::OptionalValues::Unwrapped(property->read(item.Object));
    return kindOf(value) == KeyKind::None ? QVariant() : value;
}

// Names the item's class for error messages, or the type of its plain value when it has no object.
QString ItemProperties::TypeName(const SourceItem& item)
{
    if (item.Object)
        return shortName(item.Object->metaObject()->className());
    return item.Value.isValid() ? shortName(item.Value.metaType().name()) : QStringLiteral("null");
}

int ItemProperties::CompareKeys(const QVariant& a, const QVariant& b, const QCollator& collator)
{
    const KeyKind ka = kindOf(a);
    const KeyKind kb = kindOf(b);
    if (ka == KeyKind::None || kb == KeyKind::None)
        return ka == kb ? 0 : ka == KeyKind::None ? -1 : 1;
    if (ka != kb)
        return 0;
    switch (ka) {
    case KeyKind::Number:
        return order(numberOf(a), numberOf(b));
    case KeyKind::Text: {
        const int c = collator.compare(a.toString(), b.toString());
        // The collator promises only a sign, so its result is brought down to -1, 0 or 1 like the
        // other kinds.
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    case KeyKind::Truth:
        // False sorts before true.
        return order(a.toBool(), b.toBool());
    case KeyKind::Date:
        return order(a.toDate(), b.toDate());
    case KeyKind::Time:
        return order(a.toTime(), b.toTime());
    case KeyKind::DateTime:
        return order(a.toDateTime(), b.toDateTime());
    case KeyKind::None:
        break;
    }
    return 0;
}

} // namespace GUI::DataGrid
