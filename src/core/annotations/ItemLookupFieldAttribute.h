#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace GUI::DataAnnotations {

/// What a lookup editor offers and how it binds, as worked out for one object.
struct LookupChoice {
    /// A combo box with an empty choice, for properties that may hold none.
    bool Nullable = false;
    /// The choices: the value of ItemsSourceMemberPath on the object.
    QVariantList Items{};
    /// The member shown for each choice; empty to show the choices themselves.
    QString DisplayMemberPath{};
    /// The object's member that filters the choices; empty for no filter.
    QString FilterPath{};
    /// True: the selected value is bound to the property; false: the selected item.
    bool BindsSelectedValue = false;
    /// The choices are enumeration values, shown by their friendly names.
    bool EnumerationItems = false;
};

/// Makes a property's editor a combo box whose choices come from another member of the object.
struct ItemLookupFieldAttribute {
    QString ItemsSourceMemberPath{};
    /// May be empty: the choices are shown as themselves.
    QString ItemDisplayMemberPath{};
    /// Carried for the editor; the choices are not ordered by it.
    QString SortMemberPath{};
    bool UseValueBinding = false;
    QString CollectionFilterPath{};

    /// The lookup for `propertyName` of `item`. `required` tells whether the property carries a
    /// required rule. Throws std::runtime_error with "Invalid path: ", "Invalid property: ",
    /// "Invalid property value: " or the nullable value-binding message.
    LookupChoice Resolve(const QObject& item, const QString& propertyName, bool required) const;
};

} // namespace GUI::DataAnnotations
