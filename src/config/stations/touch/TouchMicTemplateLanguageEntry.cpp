/*
 * Looks up the name of a language by its code and lists the languages on offer. Both the lookup
 * and the list run over one table, so adding a language there serves both.
 */
#include "config/stations/touch/TouchMicTemplateLanguageEntry.h"

#include "strings/ApplicationStrings.h"

#include <array>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

using Strings = Types::ApplicationStrings;

// The name is a function, not a text, so each call asks the catalogue again.
struct Language {
    const char* Code;
    QString (*Name)();
};

constexpr std::array<Language, 5> languages{{
    {"en", &Strings::English},
    {"zh", &Strings::Mandarin},
    {"de", &Strings::German},
    {"fr", &Strings::French},
    {"ko", &Strings::Korean},
}};

} // namespace

QString TouchMicTemplateLanguageEntry::LanguageName() const
{
    for (const auto& language : languages) {
        // The comparison is case-sensitive: "EN" gives the unknown name.
        if (m_languageCode == QLatin1String(language.Code))
            return language.Name();
    }
    return Strings::Unknown();
}

const QList<TouchMicTemplateLanguageEntry>& TouchMicTemplateLanguageEntry::Entries()
{
    // Built on the first call and then shared; the entries hold codes only.
    static const QList<TouchMicTemplateLanguageEntry> entries = [] {
        QList<TouchMicTemplateLanguageEntry> made;
        for (const auto& language : languages)
            made.append(TouchMicTemplateLanguageEntry(QString::fromLatin1(language.Code)));
        return made;
    }();
    return entries;
}

} // namespace ConfigurationObjects::MicTemplates::Touch
