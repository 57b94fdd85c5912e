#pragma once
// How configuration objects travel in QVariants: as std::shared_ptr of their own class (or of the
// base), as std::weak_ptr back-links, in QLists of shared pointers, or as plain QObject pointers.
//
// A class registers once, while the program starts (the annotation registration does it for every
// annotated class); from then on the object a value holds, and the class a holder type names, can
// be found without knowing the class at compile time. Afterwards the table is only read.

#include "core/IQivViewModelBase.h"

#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QVariant>

#include <memory>
#include <type_traits>

namespace GUI {

// Named, not included: the annotation registry includes this header, and the base includes the
// registry. A registering class is complete, and so is its base.
class QivViewModelBase;

class ObjectHolders {
public:
    /// Makes std::shared_ptr<T>, std::weak_ptr<T> and QList<std::shared_ptr<T>> known: their values
    /// convert to ViewModelPtr and ViewModelList, and their types name T's class.
    template <class T>
        requires std::is_base_of_v<QivViewModelBase, T>
    static void Register()
    {
        if (!QMetaType::hasRegisteredConverterFunction<std::shared_ptr<T>, ViewModelPtr>())
            QMetaType::registerConverter<std::shared_ptr<T>, ViewModelPtr>(
                [](const std::shared_ptr<T>& object) { return std::static_pointer_cast<QivViewModelBase>(object); });
        // Back-links to owners are weak.
        if (!QMetaType::hasRegisteredConverterFunction<std::weak_ptr<T>, ViewModelPtr>())
            QMetaType::registerConverter<std::weak_ptr<T>, ViewModelPtr>(
                [](const std::weak_ptr<T>& object) { return std::static_pointer_cast<QivViewModelBase>(object.lock()); });
        using List = QList<std::shared_ptr<T>>;
        if (!QMetaType::hasRegisteredConverterFunction<List, ViewModelList>())
            QMetaType::registerConverter<List, ViewModelList>([](const List& objects) {
                ViewModelList converted;
                converted.reserve(objects.size());
                for (const auto& object : objects)
                    converted.append(object);
                return converted;
            });
        addHolder(QMetaType::fromType<std::shared_ptr<T>>(), T::staticMetaObject);
        addHolder(QMetaType::fromType<std::weak_ptr<T>>(), T::staticMetaObject);
    }

    /// Makes std::shared_ptr<I> and QList<std::shared_ptr<I>> of an interface I of configuration
    /// objects convert to ViewModelPtr and ViewModelList, and a ViewModelPtr convert back to the
    /// interface (none when the object lacks it): lookups and forms then reach objects that a
    /// property holds by their interface. Call it where such a property is shown.
    template <class I>
        requires std::is_polymorphic_v<I>
    static void RegisterInterface()
    {
        using Ptr = std::shared_ptr<I>;
        using List = QList<Ptr>;
        if (!QMetaType::hasRegisteredConverterFunction<Ptr, ViewModelPtr>())
            QMetaType::registerConverter<Ptr, ViewModelPtr>([](const Ptr& object) { return std::dynamic_pointer_cast<QivViewModelBase>(object); });
        if (!QMetaType::hasRegisteredConverterFunction<ViewModelPtr, Ptr>())
            QMetaType::registerConverter<ViewModelPtr, Ptr>([](const ViewModelPtr& object) { return std::dynamic_pointer_cast<I>(object); });
        if (!QMetaType::hasRegisteredConverterFunction<List, ViewModelList>())
            QMetaType::registerConverter<List, ViewModelList>([](const List& objects) {
                ViewModelList converted;
                for (const Ptr& object : objects)
                    if (auto held = std::dynamic_pointer_cast<QivViewModelBase>(object))
                        converted.append(std::move(held));
                return converted;
            });
    }

    /// The class of the object a value of `type` refers to: T for a registered std::shared_ptr<T> or
    /// std::weak_ptr<T>, and for a pointer to a QObject class T; nullptr for any other type.
    static const QMetaObject* HeldClass(QMetaType type);
    /// The object `value` refers to: a QObject pointer, a ViewModelPtr or a registered holder;
    /// nullptr when it refers to none or is no such value.
    static QObject* HeldObject(const QVariant& value);

private:
    static void addHolder(QMetaType holder, const QMetaObject& heldClass);
};

} // namespace GUI
