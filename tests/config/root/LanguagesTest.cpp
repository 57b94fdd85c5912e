// Languages and voices: the language entry, the voice choice value and the built-in languages and
// American English voices every system gets.
#include "config/controllers/TtsVoice.h"
#include "config/root/LanguageEntry.h"
#include "config/root/MorvDefaulter.h"
#include "support/RealRoot.h"

#include <QSet>

#include <gtest/gtest.h>

using ConfigurationObjects::GenderLanguagePair;
using ConfigurationObjects::LanguageEntry;
using ConfigurationObjects::Helpers::MorvDefaulter;
using Types::Genders;

namespace {

struct LanguageRow {
    QString Code;
    bool Flag;
};

// Keeps the root's order, on which the expected lists depend. An entry without a code gives an
// empty string instead of being skipped, so positions still match.
QList<LanguageRow> languagesOf(ConfigurationObjects::Morv& root)
{
    QList<LanguageRow> rows;
    for (const auto& language : root.Languages())
        rows.append({language->LangCode().value_or(QString()), language->VOSKELEnabled()});
    return rows;
}

QStringList codesOf(const QList<LanguageRow>& rows)
{
    QStringList codes;
    for (const auto& row : rows)
        codes.append(row.Code);
    return codes;
}

// Listed in the order in which missing codes are appended; the cases below build their expected
// results on it. The eleven codes are the count passed to flagsAt.
const QStringList builtInCodes{"en-US", "fr-FR", "es-ES", "de-DE", "ko-KR", "ja-JP", "zh-CN", "ru-RU", "nl-NL", "en-GB", "zh-yue"};

// The description and the number 42 mark the entry as the test's own, so a later check can tell
// that it was kept and not replaced by a built-in one.
std::shared_ptr<LanguageEntry> language(const char* code, bool flag)
{
    return std::make_shared<LanguageEntry>(QString::fromLatin1(code), QStringLiteral("Own"), 42, flag);
}

struct DefaultLanguagesCase {
    // Becomes the end of the generated test name, so it must be unique in the suite and free of
    // spaces and punctuation.
    const char* name;
    QList<std::shared_ptr<LanguageEntry>> stored;
    QStringList expectedCodes;
    QList<bool> expectedFlags;
};

class DefaultLanguagesTest : public testing::TestWithParam<DefaultLanguagesCase> {};

TEST_P(DefaultLanguagesTest, AddsTheMissingCodesAndFlagsOneLanguage)
{
    ConfigurationObjects::Morv root;
    for (const auto& entry : GetParam().stored)
        root.AddLanguage(entry);
    MorvDefaulter::ApplyDefaultLanguages(root);
    const auto rows = languagesOf(root);
    EXPECT_EQ(codesOf(rows), GetParam().expectedCodes);
    QList<bool> flags;
    for (const auto& row : rows)
        flags.append(row.Flag);
    EXPECT_EQ(flags, GetParam().expectedFlags);
}

// Starts with count false flags and turns on the listed positions: flagsAt(11, {0, 1}) is true at
// the first two places. Positions must be below count.
QList<bool> flagsAt(qsizetype count, std::initializer_list<qsizetype> set)
{
    QList<bool> flags(count, false);
    for (auto i : set)
        flags[i] = true;
    return flags;
}

// A missing en-US is added with its flag on, whatever flags exist: a stored, flagged fr-FR stays
// flagged at 0 and en-US joins it at 1. Codes are compared with case, so EN-US stays unflagged at
// 0 and en-US is added, twelve rows in all. In the last case the built-in codes are all stored
// unflagged, so nothing flagged is added and the first row, ja-JP, gets the flag instead of en-US.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultLanguagesTest,
    testing::Values(DefaultLanguagesCase{"Empty", {}, builtInCodes, flagsAt(11, {0})},
                    DefaultLanguagesCase{"FrenchFlagged", {language("fr-FR", true)},
                                         QStringList{"fr-FR", "en-US", "es-ES", "de-DE", "ko-KR", "ja-JP", "zh-CN", "ru-RU", "nl-NL", "en-GB", "zh-yue"},
                                         flagsAt(11, {0, 1})},
                    DefaultLanguagesCase{"CapitalCodeIsAnotherCode", {language("EN-US", false)}, QStringList{"EN-US"} + builtInCodes,
                                         flagsAt(12, {1})},
                    DefaultLanguagesCase{"NoFlagAfterwardsFlagsTheFirst",
                                         [] {
                                             QList<std::shared_ptr<LanguageEntry>> all;
                                             // ja-JP comes twice, in front and at its built-in
                                             // place, which makes twelve entries; the expected
                                             // result has it once. The temporary from toLatin1()
                                             // lives until the append is done, and language() has
                                             // copied the text by then.
                                             for (const auto& code : QStringList{"ja-JP"} + builtInCodes)
                                                 all.append(language(code.toLatin1().constData(), false));
                                             return all;
                                         }(),
                                         QStringList{"ja-JP", "en-US", "fr-FR", "es-ES", "de-DE", "ko-KR", "zh-CN", "ru-RU", "nl-NL", "en-GB", "zh-yue"},
                                         flagsAt(11, {0})}),
    [](const testing::TestParamInfo<DefaultLanguagesCase>& info) { return std::string(info.param.name); });

TEST(LanguagesTest, AnEntryWithAnExistingCodeKeepsItsValues)
{
    ConfigurationObjects::Morv root;
    root.AddLanguage(language("de-DE", false));
    MorvDefaulter::ApplyDefaultLanguages(root);
    const auto german = root.Languages().at(0);
    EXPECT_EQ(german->LangDescription(), QStringLiteral("Own"));
    EXPECT_EQ(german->QIVCode(), 42);
}

class DefaultVoicesTest : public testing::Test {
protected:
    std::shared_ptr<ConfigurationObjects::TtsVoice> voice(const char* name) { return site.AddVoice(QString::fromLatin1(name)); }

    TestSupport::RealSite site = TestSupport::BuildRealRoot();
};

TEST_F(DefaultVoicesTest, MarksTheFirstFemaleNameInOrderAndTheMaleName)
{
    site.Root->AddLanguage(std::make_shared<LanguageEntry>(QStringLiteral("en-US"), QStringLiteral("American English"), 0, true));
    // Lili is listed before Anna, yet Anna is expected to be marked: the order of the names
    // searched for decides, not that of the voices. The longer names below show that a voice need
    // not bear exactly the searched name.
    auto lili = voice("Lili");
    auto anna = voice("Anna Premium");
    auto david = voice("Microsoft David Desktop");
    MorvDefaulter::ApplyDefaultEnglishVoices(*site.Root);
    EXPECT_EQ(anna->Gender(), Genders::Female);
    EXPECT_EQ(anna->LanguageCode(), QStringLiteral("en-US"));
    EXPECT_EQ(lili->LanguageCode(), QString()) << "Anna is tried first";
    EXPECT_EQ(david->Gender(), Genders::Male);
    EXPECT_EQ(david->LanguageCode(), QStringLiteral("en-US"));
}

TEST_F(DefaultVoicesTest, AnAmericanFemaleVoiceStopsTheSearch)
{
    site.Root->AddLanguage(std::make_shared<LanguageEntry>(QStringLiteral("en-US"), QStringLiteral("American English"), 0, true));
    auto own = voice("Zira");
    // Gender and language together make this an American female voice. With one present, Anna must
    // be left alone, though the test above sees such a voice marked.
    own->SetGender(Genders::Female);
    own->SetLanguageCode(QStringLiteral("en-US"));
    auto anna = voice("Anna");
    MorvDefaulter::ApplyDefaultEnglishVoices(*site.Root);
    EXPECT_EQ(own->LanguageCode(), QStringLiteral("en-US"));
    EXPECT_EQ(anna->LanguageCode(), QString());
}

TEST(LanguagesTest, VoicesNeedALocalController)
{
    ConfigurationObjects::Morv root;
    MorvDefaulter::ApplyDefaultEnglishVoices(root); // nothing to mark, nothing fails
    // Confirms the premise: the root had no local controller, and the call did not create one.
    EXPECT_EQ(root.LocalSystem(), nullptr);
}

TEST(LanguagesTest, EntryShowsItsNameAndNumberAndCopiesItsRecord)
{
    LanguageEntry cantonese(QStringLiteral("zh-yue"), QStringLiteral("Cantonese"), 10, false);
    EXPECT_EQ(cantonese.DisplayString(), QStringLiteral("Cantonese - 10"));
    Model::LanguageEntry record;
    cantonese.ApplyToModel(record);
    LanguageEntry read;
    read.ParseModel(record);
    EXPECT_EQ(read.LangCode(), QStringLiteral("zh-yue"));
    EXPECT_EQ(read.LangDescription(), QStringLiteral("Cantonese"));
    EXPECT_EQ(read.QIVCode(), 10);
    EXPECT_FALSE(read.VOSKELEnabled());
    // Clears whatever state reading the record left, so that the flag set next is the one change
    // that could make the entry dirty.
    read.MarkClean();
    read.SetVOSKELEnabled(true);
    EXPECT_FALSE(read.IsDirty()) << "the flag is a plain value";
}

TEST(LanguagesTest, PairsAreValuesWithAHashThatAgrees)
{
    const GenderLanguagePair a{Genders::Female, QStringLiteral("en-US"), QStringLiteral("American English Female")};
    const GenderLanguagePair b{Genders::Female, QStringLiteral("en-US"), QStringLiteral("American English Female")};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_NE(a, (GenderLanguagePair{Genders::Male, QStringLiteral("en-US"), QStringLiteral("American English Female")}));

    // QString's == treats a null and an empty string as equal, so the pair has to tell them apart
    // itself for these two to differ.
    const GenderLanguagePair absent{Genders::Male, QStringLiteral("de-DE"), QString()};
    const GenderLanguagePair empty{Genders::Male, QStringLiteral("de-DE"), QStringLiteral("")};
    EXPECT_NE(absent, empty) << "a missing description is not an empty one";
    // a and b collapse into one entry, which needs equal hashes as well as equality; with absent
    // and empty that makes three.
    EXPECT_EQ(QSet<GenderLanguagePair>({a, b, absent, empty}).size(), 3);

    EXPECT_EQ(a.ToString(), QStringLiteral("GenderLanguagePair { Gender = Female, Language = en-US, Description = American English Female }"));
}

} // namespace
