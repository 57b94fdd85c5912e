#pragma once

#include "core/dataform/FieldPlan.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

namespace GUI::DataForm {

/// The fields a data form builds for one object, worked out from the object's properties and its
/// annotation table without making a single widget.
///
/// Properties come in the class's order, base class first, each name once. A property without a
/// display annotation, or with a hidden annotation, gets no field. A failure while planning one
/// property (a display key the catalogue lacks, a lookup over a missing member) leaves that
/// property without a field and is recorded as "Error generating form: " and its message; the
/// other properties are planned as usual.
///
/// Grouping is decided here, in one pass: every field of a caption goes into the caption's group,
/// in field order, and a group is placed after the ungrouped fields in the order its first field
/// came. The form only has to follow the plan: it never has to wait for a panel to appear before it
/// can group a field.
class DataFormPlan {
public:
    struct Group {
        QString Caption;
        QStringList PropertyNames;
    };

    /// One entry of the form's vertical list: a field, or a group box with its fields.
    struct LayoutEntry {
        QString PropertyName; // set for a field
        int GroupIndex = -1;  // set for a group box
    };

    static DataFormPlan Build(const QObject& item);

    const QList<FieldPlan>& Fields() const { return m_fields; }
    const QList<Group>& Groups() const { return m_groups; }
    const QList<LayoutEntry>& Layout() const { return m_layout; }
    /// The reports of properties that could not be planned.
    const QStringList& Failures() const { return m_failures; }
    bool HasAdvancedProperties() const { return m_hasAdvancedProperties; }

    const FieldPlan* Field(const QString& propertyName) const;

    /// The type inside a std::optional (`nullable` says whether it was one), or `type` itself:
    /// what decides a property's editor.
    static QMetaType UnderlyingType(QMetaType type, bool* nullable = nullptr);

private:
    QList<FieldPlan> m_fields;
    QList<Group> m_groups;
    QList<LayoutEntry> m_layout;
    QStringList m_failures;
    bool m_hasAdvancedProperties = false;
};

} // namespace GUI::DataForm
