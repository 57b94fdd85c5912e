#pragma once

#include "core/ObjectHolders.h"
#include "core/annotations/AnnotationTable.h"

#include <QList>
#include <QMetaObject>
#include <QMetaType>

#include <memory>
#include <optional>
#include <type_traits>

namespace GUI {
// The configuration object base is named, not included: the base uses the registry (for display
// names), so the registry's header must not need the base's.
class QivViewModelBase;
} // namespace GUI

namespace GUI::DataAnnotations {

/// The annotation tables of every annotated class, looked up by class and property name.
///
/// Tables are registered once per class, while the program starts (see AnnotationRegistration),
/// and only read afterwards.
class AnnotationRegistry {
public:
    static void Register(const QMetaObject& type, AnnotationTable table);

    /// Every class that registered a table, in no particular order.
    static QList<const QMetaObject*> AnnotatedClasses();
    /// The table the class itself registered; nullptr when it registered none.
    static const AnnotationTable* TableOf(const QMetaObject& type);
    /// The annotations of a property, from the most derived class of `type` that annotates it.
    static const PropertyAnnotations* Find(const QMetaObject& type, const QString& propertyName);
    /// The class rules of `type` and of its base classes, base classes first.
    static QList<RulePtr> ClassRules(const QMetaObject& type);
    /// Whether any property of the class carries an advanced-property annotation.
    static bool HasAdvancedProperties(const QMetaObject& type);

    /// The name a person reads for a property: its display annotation's text, else the property name.
    static QString DisplayName(const QMetaObject& type, const QString& propertyName);
};

/// Registers the table of T when constructed; meant as a static object in the source file that
/// defines T's members (so that the table is linked in whenever T is):
///
///     const AnnotationRegistration<Zone> zoneAnnotations{AnnotationTable{{"Name", {.Display = ...}}}};
///
/// For a configuration class it also registers its holders (ObjectHolders), so that the annotation
/// machinery reaches objects held as std::shared_ptr<T> or std::weak_ptr<T> in properties, and as
/// std::shared_ptr<T> in QList properties.
template <class T>
class AnnotationRegistration {
public:
    explicit AnnotationRegistration(AnnotationTable table)
    {
        AnnotationRegistry::Register(T::staticMetaObject, std::move(table));
        // (T is complete here, so for a configuration class the base is too.)
        if constexpr (std::is_base_of_v<QivViewModelBase, T>)
            ObjectHolders::Register<T>();
    }

    /// Lets rules and lookups walk QList<E> properties of registered element types (enumerations,
    /// numbers, texts); Qt reads a list element by element only once its type has been registered.
    template <class E>
    static void RegisterListType()
    {
        qRegisterMetaType<QList<E>>();
    }
};

} // namespace GUI::DataAnnotations
