#pragma once

#include "core/annotations/AdvancedPropertyAttribute.h"
#include "core/annotations/DataTypeAttribute.h"
#include "core/annotations/DisplayAttribute.h"
#include "core/annotations/FieldSizeAttribute.h"
#include "core/annotations/GroupDisplayAttribute.h"
#include "core/annotations/HiddenAttribute.h"
#include "core/annotations/ItemLookupFieldAttribute.h"
#include "core/annotations/RelatedPropertyAttribute.h"
#include "core/annotations/ResettableAttribute.h"
#include "core/annotations/StandaloneFieldAttribute.h"
#include "core/annotations/ValidationAttribute.h"
#include "core/annotations/VisibilityControlledAttribute.h"

#include <QList>

#include <memory>
#include <optional>

namespace GUI::DataAnnotations {

using RulePtr = std::shared_ptr<const ValidationAttribute>;

/// Every annotation of one property: at most one of each form annotation, and its validation rules
/// in the order they are checked. Declared with designated initializers, in this member order.
struct PropertyAnnotations {
    std::optional<DisplayAttribute> Display{};
    std::optional<DataTypeAttribute> DataType{};
    std::optional<HiddenAttribute> Hidden{};
    std::optional<AdvancedPropertyAttribute> AdvancedProperty{};
    std::optional<StandaloneFieldAttribute> StandaloneField{};
    std::optional<ResettableAttribute> Resettable{};
    std::optional<FieldSizeAttribute> FieldSize{};
    std::optional<VisibilityControlledAttribute> VisibilityControlled{};
    std::optional<RelatedPropertyAttribute> RelatedProperty{};
    std::optional<GroupDisplayAttribute> GroupDisplay{};
    std::optional<ItemLookupFieldAttribute> ItemLookupField{};
    QList<RulePtr> Rules{};

    /// Whether one of the rules is a required rule.
    bool IsRequired() const;
};

/// The rules of a property or class, each built in place: `Rules(IpAddressAttribute{}, ...)`.
template <class... Rule>
QList<RulePtr> Rules(Rule... rules)
{
    return QList<RulePtr>{std::make_shared<const Rule>(std::move(rules))...};
}

} // namespace GUI::DataAnnotations
