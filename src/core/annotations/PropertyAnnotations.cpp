#include "core/annotations/PropertyAnnotations.h"

#include <algorithm>

namespace GUI::DataAnnotations {

bool PropertyAnnotations::IsRequired() const
{
    return std::any_of(Rules.begin(), Rules.end(), [](const RulePtr& rule) { return rule->IsRequiredRule(); });
}

} // namespace GUI::DataAnnotations
