/*
 * Keeps one process-wide map from a class's meta-object to its annotation table and answers
 * lookups by climbing the superclass chain. Tables are entered during static initialisation and
 * read afterwards. The pointers handed out point into the map, so they count on no table being
 * added later.
 */
#include "core/annotations/AnnotationRegistry.h"

#include "core/QivViewModelBase.h"

#include <QHash>
#include <QMetaProperty>

#include <exception>

namespace GUI::DataAnnotations {

namespace {

// A function-local static is built on first use, so registrations from static objects in other
// source files find a ready map whatever order those files are initialised in.
QHash<const QMetaObject*, AnnotationTable>& tables()
{
    static QHash<const QMetaObject*, AnnotationTable> registered;
    return registered;
}

// The bookkeeping properties of the configuration object base never become fields.
const bool baseClassAnnotations = [] {
    AnnotationRegistry::Register(QivViewModelBase::staticMetaObject,
                                 AnnotationTable{{"IsDirty", {.Hidden = HiddenAttribute()}},
                                                 {"IsEditing", {.Hidden = HiddenAttribute()}},
                                                 {"HasErrors", {.Hidden = HiddenAttribute()}},
                                                 {"Error", {.Hidden = HiddenAttribute()}}});
    return true;
}();

} // namespace

void AnnotationRegistry::Register(const QMetaObject& type, AnnotationTable table)
{
    // The key is the meta-object's address, not the class name; registering the same class again
    // replaces its table.
    tables().insert(&type, std::move(table));
}

QList<const QMetaObject*> AnnotationRegistry::AnnotatedClasses()
{
    return tables().keys();
}

const AnnotationTable* AnnotationRegistry::TableOf(const QMetaObject& type)
{
    const auto found = tables().constFind(&type);
    return found == tables().constEnd() ? nullptr : &*found;
}

const PropertyAnnotations* AnnotationRegistry::Find(const QMetaObject& type, const QString& propertyName)
{
    // The first level with an entry supplies all of it; entries are not merged. If a derived class
    // annotates a property with a display name only, the base's rules for that property no longer
    // apply.
    for (const QMetaObject* level = &type; level; level = level->superClass())
        if (const AnnotationTable* table = TableOf(*level))
            if (const PropertyAnnotations* annotations = table->find(propertyName))
                return annotations;
    return nullptr;
}

QList<RulePtr> AnnotationRegistry::ClassRules(const QMetaObject& type)
{
    QList<RulePtr> rules;
    for (const QMetaObject* level = &type; level; level = level->superClass())
        if (const AnnotationTable* table = TableOf(*level))
            rules = table->ClassRules() + rules;
    return rules;
}

bool AnnotationRegistry::HasAdvancedProperties(const QMetaObject& type)
{
    // The property count includes inherited properties, so an annotation on a base class's
    // property counts too.
    for (int i = 0; i < type.propertyCount(); ++i)
        if (const auto* annotations = Find(type, QString::fromLatin1(type.property(i).name())))
            if (annotations->AdvancedProperty)
                return true;
    return false;
}

QString AnnotationRegistry::DisplayName(const QMetaObject& type, const QString& propertyName)
{
    const PropertyAnnotations* annotations = Find(type, propertyName);
    if (!annotations || !annotations->Display)
        return propertyName;
    try {
        return annotations->Display->GetName();
    } catch (const std::exception&) {
        // A key missing from the catalogue must not hide the failure it labels.
        return propertyName;
    }
}

} // namespace GUI::DataAnnotations
