/*
 * Translates between MicLanguages members and culture codes by searching one small table in both
 * directions.
 */
#include "core/types/MicLanguageCodes.h"

#include <array>
#include <utility>

namespace Types {

namespace {

// The size must equal the number of rows: a larger one would add rows of value 0 with an empty
// code, which an empty text would match.
constexpr std::array<std::pair<MicLanguages, QStringView>, 6> codes{{
    {MicLanguages::English, MicLanguageCodes::English},
    {MicLanguages::French, MicLanguageCodes::French},
    {MicLanguages::Spanish, MicLanguageCodes::Spanish},
    {MicLanguages::German, MicLanguageCodes::German},
    {MicLanguages::Chinese, MicLanguageCodes::Chinese},
    {MicLanguages::Korean, MicLanguageCodes::Korean},
}};

} // namespace

std::optional<QString> MicLanguageCodes::codeOf(MicLanguages language)
{
    for (const auto& [member, code] : codes)
        if (member == language)
            return code.toString();
    return std::nullopt;
}

std::optional<MicLanguages> MicLanguageCodes::languageOf(QStringView code)
{
    // The whole code must match, so "EN-us" finds English but "en" alone finds nothing.
    for (const auto& [member, text] : codes)
        if (text.compare(code, Qt::CaseInsensitive) == 0)
            return member;
    return std::nullopt;
}

} // namespace Types
