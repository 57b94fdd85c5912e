#include "core/annotations/PropertyValues.h"

#include "core/IMorv.h"
#include "core/QivViewModelBase.h"

#include <QMetaObject>
#include <QSequentialIterable>

#include <array>
#include <utility>

namespace GUI::DataAnnotations {

namespace {

using RootCollection = ViewModelList (ConfigurationObjects::IMorv::*)();

// The collections of the root that annotations may name.
constexpr std::array<std::pair<const char16_t*, RootCollection>, 3> rootCollections{{
    {u"Controllers", &ConfigurationObjects::IMorv::Controllers},
    {u"Events", &ConfigurationObjects::IMorv::Events},
    {u"IPv4Devices", &ConfigurationObjects::IMorv::IPv4Devices},
}};

QVariantList toVariants(const ViewModelList& objects)
{
    QVariantList values;
    values.reserve(objects.size());
    for (const auto& object : objects)
        values.append(QVariant::fromValue(object));
    return values;
}

bool isText(const QVariant& value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

// An optional value as the rules see it: its value, or no value at all when it is empty.
template <class T>
bool unwrapOptional(QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<std::optional<T>>())
        return false;
    const auto& optional = *static_cast<const std::optional<T>*>(value.constData());
    value = optional ? QVariant::fromValue(*optional) : QVariant();
    return true;
}

// A character as the rules see it: its code, so that ranges and uniqueness compare numbers (a
// telephone menu key is the character whose code is the digit).
bool unwrapCharacter(QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<std::optional<QChar>>()) {
        const auto& optional = *static_cast<const std::optional<QChar>*>(value.constData());
        value = optional ? QVariant(qint32(optional->unicode())) : QVariant();
        return true;
    }
    if (value.metaType() == QMetaType::fromType<QChar>()) {
        value = QVariant(qint32(value.value<QChar>().unicode()));
        return true;
    }
    return false;
}

} // namespace

std::optional<QMetaProperty> PropertyValues::property(const QObject& object, const QString& name)
{
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return std::nullopt;
    return meta->property(index);
}

std::optional<QVariant> PropertyValues::read(const QObject& object, const QString& name)
{
    // const_cast: reading through the root interface is not const, as some of its getters fill
    // in built-in members on first read.
    if (auto* root = dynamic_cast<ConfigurationObjects::IMorv*>(const_cast<QObject*>(&object))) {
        for (const auto& [member, collection] : rootCollections)
            if (name == QStringView(member))
                return QVariant(toVariants((root->*collection)()));
    }
    const auto found = property(object, name);
    if (!found || !found->isReadable())
        return std::nullopt;
    return ruleValue(found->read(&object));
}

QVariant PropertyValues::ruleValue(QVariant value)
{
    (void)(unwrapOptional<qint32>(value) || unwrapOptional<qint64>(value) || unwrapOptional<double>(value)
           || unwrapOptional<bool>(value) || unwrapOptional<QString>(value) || unwrapCharacter(value));
    return value;
}

bool PropertyValues::isNone(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    const QMetaType type = value.metaType();
    if (type.flags() & (QMetaType::IsPointer | QMetaType::PointerToQObject))
        return *static_cast<void* const*>(value.constData()) == nullptr;
    const QByteArray name = type.name();
    if (name.startsWith("std::shared_ptr<") || name.startsWith("std::weak_ptr<"))
        return asObject(value) == nullptr;
    return false;
}

QObject* PropertyValues::asObject(const QVariant& value)
{
    if (!value.isValid())
        return nullptr;
    const QMetaType type = value.metaType();
    if (type.flags() & QMetaType::PointerToQObject)
        return *static_cast<QObject* const*>(value.constData());
    if (type == QMetaType::fromType<ConfigurationObjects::IMorv*>())
        return dynamic_cast<QObject*>(value.value<ConfigurationObjects::IMorv*>());
    if (type == QMetaType::fromType<ViewModelPtr>())
        return value.value<ViewModelPtr>().get();
    if (QMetaType::canConvert(type, QMetaType::fromType<ViewModelPtr>())) {
        ViewModelPtr converted;
        if (QMetaType::convert(type, value.constData(), QMetaType::fromType<ViewModelPtr>(), &converted))
            return converted.get();
    }
    return nullptr;
}

std::optional<QVariantList> PropertyValues::asSequence(const QVariant& value)
{
    if (!value.isValid() || isText(value))
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        return value.toList();
    if (value.metaType() == QMetaType::fromType<ViewModelList>())
        return toVariants(value.value<ViewModelList>());
    if (QMetaType::canConvert(value.metaType(), QMetaType::fromType<ViewModelList>())) {
        ViewModelList objects;
        if (QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<ViewModelList>(), &objects))
            return toVariants(objects);
    }
    if (value.canConvert<QSequentialIterable>()) {
        QVariantList elements;
        const auto iterable = value.value<QSequentialIterable>();
        for (const QVariant& element : iterable)
            elements.append(element);
        return elements;
    }
    if (value.canConvert<QVariantList>())
        return value.toList();
    return std::nullopt;
}

QVariant PropertyValues::fromObject(QObject* object)
{
    return QVariant::fromValue(object);
}

bool PropertyValues::sameValue(const QVariant& a, const QVariant& b)
{
    QObject* left = asObject(a);
    QObject* right = asObject(b);
    if (left || right)
        return left == right;
    return a.metaType() == b.metaType() && a == b;
}

QString PropertyValues::textOf(const QVariant& value)
{
    if (QObject* object = asObject(value)) {
        if (auto* viewModel = dynamic_cast<IQivViewModelBase*>(object))
            return viewModel->DisplayString();
        return object->objectName();
    }
    return value.toString();
}

} // namespace GUI::DataAnnotations
