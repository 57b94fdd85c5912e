#pragma once
// A controller that offers text-to-speech voices.

#include "config/controllers/ITtsVoice.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Controllers {

class ITtsVoiceOwner {
public:
    virtual ~ITtsVoiceOwner() = default;
    virtual QList<std::shared_ptr<ITtsVoice>> TtsVoices() = 0;
};

} // namespace ConfigurationObjects::Controllers
