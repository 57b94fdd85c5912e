#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Types {

/// Culture codes of the paging-station languages, one per MicLanguages member of the same name.
/// Device documents carry a station's language in this form.
class MicLanguageCodes {
public:
    static constexpr QStringView Chinese = u"zh-CN";
    static constexpr QStringView French = u"fr-FR";
    static constexpr QStringView German = u"de-DE";
    static constexpr QStringView Spanish = u"es-ES";
    static constexpr QStringView Korean = u"ko-KR";
    static constexpr QStringView English = u"en-US";

    /// The code of a language; none for a value that is no member.
    static std::optional<QString> codeOf(MicLanguages language);
    /// The language of a code, compared without regard to case; none for an unknown code.
    static std::optional<MicLanguages> languageOf(QStringView code);
};

} // namespace Types
