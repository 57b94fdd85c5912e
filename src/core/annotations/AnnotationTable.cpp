#include "core/annotations/AnnotationTable.h"

#include <stdexcept>

namespace GUI::DataAnnotations {

AnnotationTable::AnnotationTable(std::initializer_list<Entry> properties, QList<RulePtr> classRules)
    : m_properties(properties), m_classRules(std::move(classRules))
{
    for (qsizetype i = 0; i < m_properties.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (m_properties[i].first == m_properties[j].first)
                throw std::logic_error("Property " + m_properties[i].first.toStdString() + " is annotated twice");
}

const PropertyAnnotations* AnnotationTable::find(const QString& propertyName) const
{
    for (const auto& [name, annotations] : m_properties)
        if (name == propertyName)
            return &annotations;
    return nullptr;
}

} // namespace GUI::DataAnnotations
