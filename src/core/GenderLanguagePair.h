#pragma once
// One text-to-speech voice choice of the root: a gender and a language, with the text shown for it.
// A value: equal when all three parts are equal, texts compared exactly and a missing text (null)
// told apart from an empty one.

#include "core/types/SystemEnumerations.h"

#include <QString>

#include <cstddef>
#include <functional>

namespace ConfigurationObjects {

struct GenderLanguagePair {
    Types::Genders Gender = Types::Genders::Male;
    QString Language;
    QString Description;

    /// "GenderLanguagePair { Gender = Female, Language = en-US, Description = ... }".
    QString ToString() const;

    friend bool operator==(const GenderLanguagePair& a, const GenderLanguagePair& b)
    {
        const auto sameText = [](const QString& x, const QString& y) { return x.isNull() == y.isNull() && x == y; };
        return a.Gender == b.Gender && sameText(a.Language, b.Language) && sameText(a.Description, b.Description);
    }

    /// Agrees with ==: equal pairs hash alike.
    size_t Hash(size_t seed = 0) const;
    friend size_t qHash(const GenderLanguagePair& pair, size_t seed = 0) { return pair.Hash(seed); }
};

} // namespace ConfigurationObjects

template <>
struct std::hash<ConfigurationObjects::GenderLanguagePair> {
    size_t operator()(const ConfigurationObjects::GenderLanguagePair& pair) const { return pair.Hash(); }
};
