#pragma once

#include "core/Forward.h"
#include "core/dataform/FieldPlan.h"
#include "ui/Forward.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

class QComboBox;
class QWidget;

namespace GUI::DataForm {

class DataField;

/// The editors a data form puts into its fields, each bound to its property (PropertyBinding).
///
/// Every editor is made here, one function per kind, so that a better editor for a kind replaces
/// one function. Optional enumerations get a NullableComboBox, whose clear button writes none. Numbers that may be none are edited as text: text that does not read as a number
/// of the property's type writes none (the null-tolerant converters). Spin boxes stay inside their type's range. An enumeration
/// value without a member shows as its number and is kept until the operator picks another.
class FieldEditors {
public:
    /// What an editor is made for: the item, the property and its declared type T.
    struct Target {
        QivViewModelBase& Item;
        QString PropertyName;
        QMetaType Type;
        /// U: the type inside T when T is a std::optional, else T.
        QMetaType Underlying;
        bool Nullable = false;
    };

    /// `propertyName` of `item`. Throws std::invalid_argument when the item has no such property.
    static Target TargetOf(QivViewModelBase& item, const QString& propertyName);

    /// The editor the plan names for the field.
    static QWidget* Create(const Target& target, const FieldPlan& plan);

    /// A labelled field for `propertyName` of `item` whose editor follows the property's type alone
    /// (no annotations): a check box for a flag, a number box for a number (text when it may be
    /// none), a combo box for an enumeration, text for a writable text, shown text otherwise. Null
    /// when the item has no such property or no editor fits. Editors that place one property where
    /// their layout wants it use this.
    static DataField* PlainField(QivViewModelBase& item, const QString& propertyName, const QString& label);

    static QWidget* makeNumberEditor(const Target& target);
    static QWidget* makeNullableNumberEditor(const Target& target);
    static QWidget* makeCheckBox(const Target& target);
    static QWidget* makeTextEditor(const Target& target);
    static QWidget* makeTextBlock(const Target& target);
    static QWidget* makePasswordEditor(const Target& target);
    static QWidget* makeEnumEditor(const Target& target);
    static QWidget* makeNullableEnumEditor(const Target& target);
    static QWidget* makeLookupEditor(const Target& target, const DataAnnotations::LookupChoice& lookup);

    /// The null-tolerant converter between a number type (32-bit integer, double, unsigned 16-bit
    /// integer, byte) and text; nullptr for other types.
    static const Converters::ValueConverter* NullNumberConverter(QMetaType type);
};

} // namespace GUI::DataForm
