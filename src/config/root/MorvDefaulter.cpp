#include "config/root/MorvDefaulter.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/ITtsVoice.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/root/LanguageEntry.h"
#include "core/IMorv.h"

#include <algorithm>
#include <array>

namespace ConfigurationObjects::Helpers {

namespace {

struct BuiltInLanguage {
    const char* Code;
    const char* Description;
    qint32 QIVCode;
    bool VOSKELEnabled;
};

constexpr std::array<BuiltInLanguage, 11> BuiltInLanguages{{
    {"en-US", "American English", 0, true},
    {"fr-FR", "French", 1, false},
    {"es-ES", "Spanish", 2, false},
    {"de-DE", "German", 3, false},
    {"ko-KR", "Korean", 4, false},
    {"ja-JP", "Japanese", 5, false},
    {"zh-CN", "Chinese (PRC)", 6, false},
    {"ru-RU", "Russian", 7, false},
    {"nl-NL", "Dutch", 8, false},
    {"en-GB", "British English", 9, false},
    {"zh-yue", "Cantonese", 10, false},
}};

constexpr const char* EnglishCode = "en-US";
constexpr std::array<const char*, 2> FemaleEnglishVoiceNames{"Anna", "Lili"};
constexpr const char* MaleEnglishVoiceName = "David";

using VoicePtr = std::shared_ptr<Controllers::ITtsVoice>;

bool speaksEnglishAs(const QList<VoicePtr>& voices, Types::Genders gender)
{
    return std::any_of(voices.begin(), voices.end(), [gender](const VoicePtr& voice) {
        return voice->Gender() == gender && voice->LanguageCode() == QLatin1String(EnglishCode);
    });
}

/// Gives the first voice whose name holds `name` (exact case) the gender and American English.
bool markFirstNamed(const QList<VoicePtr>& voices, const char* name, Types::Genders gender)
{
    for (const auto& voice : voices) {
        const auto voiceName = voice->Name();
        if (voiceName && voiceName->contains(QLatin1String(name), Qt::CaseSensitive)) {
            voice->SetGender(gender);
            voice->SetLanguageCode(QString::fromLatin1(EnglishCode));
            return true;
        }
    }
    return false;
}

} // namespace

void MorvDefaulter::ApplyDefaultLanguages(IMorv& root)
{
    for (const auto& row : BuiltInLanguages) {
        const QString code = QString::fromLatin1(row.Code);
        const auto& languages = root.Languages();
        const bool present = std::any_of(languages.begin(), languages.end(),
                                         [&code](const auto& language) { return language->LangCode() == code; });
        if (!present)
            root.AddLanguage(std::make_shared<LanguageEntry>(code, QString::fromLatin1(row.Description), row.QIVCode, row.VOSKELEnabled));
    }
    const auto& languages = root.Languages();
    const bool anyFlagged = std::any_of(languages.begin(), languages.end(), [](const auto& language) { return language->VOSKELEnabled(); });
    if (!anyFlagged && !languages.isEmpty())
        languages.at(0)->SetVOSKELEnabled(true);
}

void MorvDefaulter::ApplyDefaultEnglishVoices(IMorv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return;
    const auto voices = local->TtsVoices();
    if (!speaksEnglishAs(voices, Types::Genders::Female)) {
        for (const char* name : FemaleEnglishVoiceNames) {
            if (markFirstNamed(voices, name, Types::Genders::Female))
                break;
        }
    }
    if (!speaksEnglishAs(voices, Types::Genders::Male))
        markFirstNamed(voices, MaleEnglishVoiceName, Types::Genders::Male);
}

} // namespace ConfigurationObjects::Helpers
