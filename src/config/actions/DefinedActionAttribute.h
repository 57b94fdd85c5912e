#pragma once
// A property that holds one configured action must hold one that does something, and that action
// must pass its own rules.

#include "core/annotations/ValidateObjectAttribute.h"

namespace ConfigurationObjects::Validators {

class DefinedActionAttribute : public GUI::DataAnnotations::ValidateObjectAttribute {
public:
    GUI::DataAnnotations::ValidationResultPtr IsValid(const QVariant& value,
                                                      const GUI::DataAnnotations::ValidationContext& validationContext) const override;
};

} // namespace ConfigurationObjects::Validators
