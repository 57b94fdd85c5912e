/*
 * Holds a text-to-speech voice with every setting optional, so a missing volume or speed stays
 * distinct from 0 and a missing name from an empty one.
 */
#pragma once

#include "core/types/SystemEnumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One installed text-to-speech voice.
struct TtsVoice {
    std::optional<QString> Name;
    std::optional<QString> LanguageCode;
    std::optional<Types::Genders> Gender;
    std::optional<qint32> Volume;
    std::optional<qint32> SampleRate;
    std::optional<qint32> Speed;
    std::optional<qint32> BitRate;

    // Passes the members themselves, not copies made here, in declaration order.
    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("LanguageCode", LanguageCode);
        v("Gender", Gender);
        v("Volume", Volume);
        v("SampleRate", SampleRate);
        v("Speed", Speed);
        v("BitRate", BitRate);
    }
};

} // namespace Model
