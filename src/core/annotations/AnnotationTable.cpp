/*
 * Holds the annotations of one class as a list in declaration order, searched from the front by
 * property name.
 */
#include "core/annotations/AnnotationTable.h"

#include <stdexcept>

namespace GUI::DataAnnotations {

AnnotationTable::AnnotationTable(std::initializer_list<Entry> properties, QList<RulePtr> classRules)
    : m_classRules(std::move(classRules))
{
    for (const auto& [name, annotations] : properties)
        Add(name, annotations);
}

AnnotationTable& AnnotationTable::Add(QString propertyName, PropertyAnnotations annotations)
{
    // For a table built as a static object, this exception leaves static initialisation and ends
    // the program at start.
    if (find(propertyName))
        throw std::logic_error("Property " + propertyName.toStdString() + " is annotated twice");
    m_properties.append({std::move(propertyName), std::move(annotations)});
    return *this;
}

const PropertyAnnotations* AnnotationTable::find(const QString& propertyName) const
{
    for (const auto& [name, annotations] : m_properties)
        if (name == propertyName)
            return &annotations;
    return nullptr;
}

} // namespace GUI::DataAnnotations
