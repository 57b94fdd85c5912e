#include "core/ObjectHolders.h"

#include "core/QivViewModelBase.h"

#include <QHash>

#include <mutex>
#include <shared_mutex>

namespace GUI {

namespace {

// Holder meta-type id to the class it holds. Pages register holders as they open while a site may
// be built on a worker thread, which reads them.
QHash<int, const QMetaObject*>& holders()
{
    static QHash<int, const QMetaObject*> table;
    return table;
}

std::shared_mutex& holdersLock()
{
    static std::shared_mutex lock;
    return lock;
}

} // namespace

void ObjectHolders::addHolder(QMetaType holder, const QMetaObject& heldClass)
{
    const std::unique_lock lock(holdersLock());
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
    const std::shared_lock lock(holdersLock());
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
