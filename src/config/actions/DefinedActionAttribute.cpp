/*
 * Checks a property value in three stages: it must be an action object, its type must not be
 * Unused, and only then do the inherited object rules run on it. The first failure is returned
 * alone, so an unused action reports just that it is not fully defined.
 */
#include "config/actions/DefinedActionAttribute.h"

#include "config/actions/MorvAction.h"
#include "core/annotations/PropertyValues.h"
#include "strings/ApplicationStrings.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects::Validators {

using namespace GUI::DataAnnotations;

ValidationResultPtr DefinedActionAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    auto* action = qobject_cast<MorvAction*>(PropertyValues::asObject(value));
    if (!action)
        return std::make_shared<ValidationResult>(QStringLiteral("Must be of type MORVAction"), QStringList{validationContext.DisplayName});
    if (action->Type() == Types::ActionTypes::Unused)
        return std::make_shared<ValidationResult>(
            Types::StringFormat::Format(Types::ApplicationStrings::ErrorParams_MustBeFullyDefined(), validationContext.DisplayName),
            QStringList{validationContext.MemberName});
    return ValidateObjectAttribute::IsValid(value, validationContext);
}

} // namespace ConfigurationObjects::Validators
