#pragma once
// What a text-to-speech voice of a system reads while it has no value of its own. Each root keeps
// its own, read from and written to its record.

#include "core/types/SystemEnumerations.h"

#include <QtGlobal>

namespace ConfigurationObjects {

struct TtsVoiceDefaults {
    qint32 Speed = 0;
    qint32 Volume = 0;
    qint32 SampleRate = 0;
    qint32 BitRate = 0;
    Types::Genders Gender = Types::Genders::Male;

    friend bool operator==(const TtsVoiceDefaults&, const TtsVoiceDefaults&) = default;
};

} // namespace ConfigurationObjects
