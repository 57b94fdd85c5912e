#pragma once

#include "core/annotations/ItemLookupFieldAttribute.h"

#include <QObject>
#include <QString>

#include <optional>

namespace GUI::DataForm {

/// The editor a field gets, chosen from the property's type and annotations.
enum class EditorKind {
    CheckBox,         // booleans
    NumberBox,        // 32-bit integers, doubles, unsigned 16-bit integers, bytes
    TextBox,          // every other type
    TextBlock,        // text without a setter: shown, not edited
    ComboBox,         // enumerations
    NullableComboBox, // optional enumerations: the list offers an empty choice
    LookupComboBox,   // choices from another member of the object
    NullableLookupComboBox,
    PasswordBox,
};

/// When a field is visible.
enum class VisibilityRule {
    Always,
    /// While the form shows advanced properties.
    WhileAdvancedShown,
    /// While the object's boolean member VisibilityMember is true.
    WhileMemberTrue,
    /// While both hold; the form works it out when it makes the field and again when it toggles
    /// advanced properties or the member changes.
    WhileMemberTrueAndAdvancedShown,
};

/// One labelled field of a data form, as the annotations of its property describe it.
struct FieldPlan {
    QString PropertyName;
    /// The display name, ending in ":".
    QString Label;
    QString Description;
    EditorKind Editor = EditorKind::TextBox;
    /// A number box bound to a value that may be none (through a null-tolerant converter).
    bool NullableNumber = false;
    /// A reset button beside the editor.
    bool Resettable = false;
    /// Fixed editor width, left aligned.
    std::optional<int> Width;
    /// The caption of the group box the field goes into.
    std::optional<QString> Group;
    VisibilityRule Visibility = VisibilityRule::Always;
    QString VisibilityMember;
    /// The choices of a lookup editor.
    std::optional<DataAnnotations::LookupChoice> Lookup;
    bool Advanced = false;
    /// The editor stands in the list on its own, without the label row.
    bool Standalone = false;

    /// Whether the field shows for `item` while the form does (or does not) show advanced
    /// properties. A controlling member that the item lacks counts as true.
    bool IsVisible(const QObject& item, bool showAdvancedProperties) const;
};

} // namespace GUI::DataForm
