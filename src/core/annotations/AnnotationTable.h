#pragma once

#include "core/annotations/PropertyAnnotations.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace GUI::DataAnnotations {

/// The annotations of one class, declared once: one entry per annotated property, and the class's
/// own rules (which validate the object as a whole). Properties the class inherits keep the
/// annotations of the class that declares them unless this table annotates them again.
class AnnotationTable {
public:
    using Entry = std::pair<QString, PropertyAnnotations>;

    AnnotationTable() = default;
    AnnotationTable(std::initializer_list<Entry> properties, QList<RulePtr> classRules = {});

    /// Adds the annotations of one more property, for rows that come from a table of their own
    /// (one row per entry of a data table); a property annotated twice is a programming error.
    AnnotationTable& Add(QString propertyName, PropertyAnnotations annotations);

    /// The annotations of `propertyName`; nullptr when this table does not annotate it.
    const PropertyAnnotations* find(const QString& propertyName) const;
    const QList<Entry>& Properties() const { return m_properties; }
    const QList<RulePtr>& ClassRules() const { return m_classRules; }

private:
    QList<Entry> m_properties;
    QList<RulePtr> m_classRules;
};

} // namespace GUI::DataAnnotations
