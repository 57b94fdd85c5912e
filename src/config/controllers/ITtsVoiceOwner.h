#pragma once
// A controller that offers text-to-speech voices.

#include "config/controllers/ITtsVoice.h"
#include "core/TtsVoiceDefaults.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Controllers {

class ITtsVoiceOwner {
public:
    virtual ~ITtsVoiceOwner() = default;
    virtual QList<std::shared_ptr<ITtsVoice>> TtsVoices() = 0;
    /// The languages a voice may speak: the root's.
    virtual QList<std::shared_ptr<Interfaces::ILanguageEntry>> Languages() = 0;
    /// What the voices read while they have no value of their own: the root's defaults.
    virtual TtsVoiceDefaults VoiceDefaults() = 0;
};

} // namespace ConfigurationObjects::Controllers
