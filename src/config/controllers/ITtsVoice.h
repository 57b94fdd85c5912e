#pragma once
// One text-to-speech voice of a controller.

#include "core/types/Enumerations.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class ITtsVoice {
public:
    virtual ~ITtsVoice() = default;
    virtual std::optional<Types::Genders> Gender() = 0;
    virtual QString LanguageCode() = 0;
};

} // namespace ConfigurationObjects::Controllers
