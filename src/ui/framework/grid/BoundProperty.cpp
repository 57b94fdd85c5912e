/*
 * Reads and writes one named property of a grid item, looking it up in ItemProperties by the
 * stored path on each call. Reading unwraps an optional and writing wraps it again, so cells and
 * editors handle plain values. A missing property gives no value or false, not an exception.
 */
#include "ui/framework/grid/BoundProperty.h"

#include "core/annotations/PropertyValues.h"
#include "ui/framework/grid/ItemProperties.h"

#include <QTime>

#include <optional>

namespace GUI::DataGrid {

using GUI::DataAnnotations::PropertyValues;

QVariant BoundProperty::Read(const SourceItem& item) const
{
    return IsSet() ? ItemProperties::Read(item, m_path) : QVariant();
}

QString BoundProperty::Text(const SourceItem& item) const
{
    const QVariant value = Read(item);
    return PropertyValues::isNone(value) ? QString() : PropertyValues::textOf(value);
}

bool BoundProperty::IsWritable(const SourceItem& item) const
{
    const auto property = ItemProperties::Find(item, m_path);
    return property && property->isWritable();
}

namespace {

// The edited value in the property's own type: the optional forms of the editors' types.
QVariant asPropertyType(const QMetaProperty& property, const QVariant& value)
{
    const QMetaType type = property.metaType();
    if (value.metaType() == type)
        return value;
    if (type == QMetaType::fromType<std::optional<QString>>())
        return QVariant::fromValue(value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt);
    // Text that is no number clears the property: "12" stores 12, while "abc" or no value stores
    // an empty optional.
    if (type == QMetaType::fromType<std::optional<qint32>>()) {
        bool ok = false;
        const qint32 n = value.toInt(&ok);
        return QVariant::fromValue(ok ? std::optional<qint32>(n) : std::nullopt);
    }
    if (type == QMetaType::fromType<std::optional<bool>>())
        return QVariant::fromValue(value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt);
    if (type == QMetaType::fromType<std::optional<QTime>>())
        return QVariant::fromValue(value.isValid() ? std::optional<QTime>(value.toTime()) : std::nullopt);
    // A failed convert leaves a null value of the target type behind, so the result is returned
    // only on success.
    QVariant converted = value;
    if (converted.convert(type))
        return converted;
    return {};
}

} // namespace

bool BoundProperty::Write(const SourceItem& item, const QVariant& value) const
{
    const auto property = ItemProperties::Find(item, m_path);
    if (!property || !property->isWritable())
        return false;
    const QVariant typed = asPropertyType(*property, value);
    // An empty optional still makes a valid QVariant, so clearing a property gets through; only a
    // failed conversion is stopped here.
    return typed.isValid() && property->write(item.Object, typed);
}

} // namespace GUI::DataGrid
