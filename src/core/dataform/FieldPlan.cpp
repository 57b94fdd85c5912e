/*
 * Decides whether a field shows, reading the controlling member anew on each call so that the
 * answer follows the item's present state.
 */
#include "core/dataform/FieldPlan.h"

#include "core/annotations/PropertyValues.h"

namespace GUI::DataForm {

namespace {

bool memberIsTrue(const QObject& item, const QString& member)
{
    const auto value = DataAnnotations::PropertyValues::read(item, member);
    return !value || value->toBool();
}

} // namespace

bool FieldPlan::IsVisible(const QObject& item, bool showAdvancedProperties) const
{
    switch (Visibility) {
    case VisibilityRule::Always:
        return true;
    case VisibilityRule::WhileAdvancedShown:
        return showAdvancedProperties;
    case VisibilityRule::WhileMemberTrue:
        return memberIsTrue(item, VisibilityMember);
    case VisibilityRule::WhileMemberTrueAndAdvancedShown:
        // The advanced flag is tested first, so the member is not read while advanced properties
        // are hidden.
        return showAdvancedProperties && memberIsTrue(item, VisibilityMember);
    }
    return true;
}

} // namespace GUI::DataForm
