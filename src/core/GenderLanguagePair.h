#pragma once
// One text-to-speech voice choice of the root: a gender and a language, with the text shown for it.

#include "core/types/Enumerations.h"

#include <QString>

namespace ConfigurationObjects {

struct GenderLanguagePair {
    Types::Genders Gender = Types::Genders::Male;
    QString Language;
    QString Description;

    friend bool operator==(const GenderLanguagePair&, const GenderLanguagePair&) = default;
};

} // namespace ConfigurationObjects
