#include "core/annotations/PropertyValues.h"

#include "core/IMorv.h"
#include "core/ObjectHolders.h"
#include "core/OptionalValues.h"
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
    value = GUI::OptionalValues::Unwrapped(std::move(value));
    // A character as the rules see it: its code, so that ranges and uniqueness compare numbers (a
    // telephone menu key is the character whose code is the digit).
    if (value.metaType() == QMetaType::fromType<QChar>())
        return QVariant(qint32(value.value<QChar>().unicode()));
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
    if (value.metaType() == QMetaType::fromType<ConfigurationObjects::IMorv*>())
        return dynamic_cast<QObject*>(value.value<ConfigurationObjects::IMorv*>());
    return GUI::ObjectHolders::HeldObject(value);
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
    // QVariant gives a one-byte number as the character of that code: a level of 5 would show
    // as U+0005.
    switch (value.metaType().id()) {
    case QMetaType::UChar:
        return QString::number(value.value<quint8>());
    case QMetaType::SChar:
        return QString::number(value.value<qint8>());
    default:
        return value.toString();
    }
}

} // namespace GUI::DataAnnotations
