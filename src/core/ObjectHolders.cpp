#include "core/ObjectHolders.h"

#include "core/QivViewModelBase.h"

#include <QHash>

namespace GUI {

namespace {

// Holder meta-type id to the class it holds.
QHash<int, const QMetaObject*>& holders()
{
    static QHash<int, const QMetaObject*> table;
    return table;
}

} // namespace

void ObjectHolders::addHolder(QMetaType holder, const QMetaObject& heldClass)
{
    holders().insert(holder.id(), &heldClass);
}

const QMetaObject* ObjectHolders::HeldClass(QMetaType type)
{
    if (!type.isValid())
        return nullptr;
    if (type.flags() & QMetaType::PointerToQObject)
        return type.metaObject();
    if (type == QMetaType::fromType<ViewModelPtr>())
        return &QivViewModelBase::staticMetaObject;
    return holders().value(type.id(), nullptr);
}

QObject* ObjectHolders::HeldObject(const QVariant& value)
{
    if (!value.isValid())
        return nullptr;
    const QMetaType type = value.metaType();
    if (type.flags() & QMetaType::PointerToQObject)
        return *static_cast<QObject* const*>(value.constData());
    if (type == QMetaType::fromType<ViewModelPtr>())
        return static_cast<const ViewModelPtr*>(value.constData())->get();
    if (QMetaType::canConvert(type, QMetaType::fromType<ViewModelPtr>())) {
        ViewModelPtr converted;
        if (QMetaType::convert(type, value.constData(), QMetaType::fromType<ViewModelPtr>(), &converted))
            return converted.get();
    }
    return nullptr;
}

} // namespace GUI
