// The Simplified Chinese table: the keys it leaves to the neutral table, the texts whose wording
// is fixed, and that every translation keeps the placeholders and line breaks of its English text.
#include "TableFile.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Types::ApplicationStrings;

// These keys have no Chinese text: a Simplified-Chinese user sees them in English.
const char* const absentKeys[] = {
    "AllDay", "Arrow", "AudioInputAAudioInputDevice", "AudioInputBAudioInputDevice",
    "AudioVisualDevices", "BGMInput", "Content", "DefaultArrow",
    "DefaultContent", "DefaultPlaylist", "DelayAudioSeconds", "Direction",
    "EmgAbs", "ErrorSelectingDanteDevice", "ForceSkerrit", "GlimsyDisplaySpeaker",
    "HalvoraWEMBOSpeaker", "Horizontal", "Level", "LiveOrDelayedFromAlternateSource",
    "MicStationOrientation", "NoDevicesAvailable", "OneTime", "PagingAbs",
    "Params_ScheduledActionDescription_DailyOneShot", "Params_ScheduledActionDescription_MonthlyOneShot", "Params_ScheduledActionDescription_WeeklyOneShot", "Params_ScheduledActionDescription_YearlyOneShot",
    "Params_ScheduleDescription_RelativeOneShot", "Playlist", "PlaylistMappingsC", "PlayVisualMessage",
    "PleaseSelectDanteDevice", "PrerecordedCustom", "PromptForRoomNumber", "PushingAllTemplates",
    "PushTemplatesInitiated", "RefreshAllMicsWithCurrentTemplates", "RoomNumberEntryPrompt", "RoomNumberPickerDetails",
    "SkerritStatus", "SpeakerAndDisplayEndpoints", "StationM36Cobranet", "StationM36Dante",
    "TakeListCustomC", "TouchTemplatePixelSizeVertical", "TRIBOSoftware", "ttAudioTakeCombo",
    "ttDefaultContent", "ttDelayAudioSeconds", "ttRoomNumberEntryPrompt", "ttVisualDurationOverrideSecs",
    "ttVisualMessage", "ttWEMBOType", "UseTakeText", "VerifyPushAllTemplates",
    "VerifyPushAllTemplatesMessages", "Vertical", "Video", "VisualDurationOverrideSecs",
    "VisualMessage", "VisualMessages", "VisualMessagesAndWayfinding", "WemboA",
    "WemboB", "WemboC", "WemboD", "WemboE",
    "WemboF", "WemboG", "WEMBOType",
};

struct FixedText
{
    // A view owns no characters. It stays valid after the temporary QString is gone only because
    // the _s literals refer to static data; a key built at run time would leave it dangling.
    QStringView key;
    QString text;
};

// Texts whose Chinese wording is given, byte for byte, including their ASCII punctuation.
const FixedText fixedTexts[] = {
    {u"Params_ScheduledActionDescription_Daily"_s, u"从{0}到{1}的每一天,从{2}开始,每隔{3}重复一次,直到{4}"_s},
    {u"Params_ScheduledActionDescription_Weekly"_s, u"在{1}和{2}间的每个{0},从{3}开始并重复每个{4},直到{5}"_s},
    {u"Params_ScheduledActionDescription_Monthly"_s, u"在{1}和{2}间的每个月的{0},从{3}开始,每{4}重复一次,直到{5}"_s},
    {u"Params_ScheduleDescription_Relative"_s, u"在{2}和{3}间的每个月的{0} {1},从{4}开始,每{5}重复,直到{6}"_s},
    {u"Params_ScheduledActionDescription_Yearly"_s, u"每年一次,在{0}上,从{1}开始,每隔{2}重复一次,直到{3}"_s},
    {u"ErrorParams_MustBeFullyDefined"_s, u"{0}必须完全定义"_s},
    {u"ParamAreYouSureYouWishToDelete"_s, u"你确定要删除<{0}>吗?"_s},
    {u"ChangeIpAddressParams"_s, u"你是否还要将内置声卡的IP更改为{0}?"_s},
    {u"OK"_s, u"确定"_s},
    {u"Cancel"_s, u"取消"_s},
    {u"Yes"_s, u"是"_s},
    {u"No"_s, u"否"_s},
};

struct AccessorEntry
{
    QStringView key;
    // A pointer to a static accessor that takes no culture, so what it returns depends on the
    // culture set through SetCulture.
    QString (*accessor)();
};

// The included list supplies the initialisers, so each of its entries has to consist of a key and
// the accessor belonging to it, in that order.
const AccessorEntry accessors[] = {
#include "strings/ApplicationStringsAccessorList.inc"
};

QSet<QString> absentKeySet()
{
    // A set drops duplicates, so the size of 71 checked by the caller also shows that no key is
    // listed twice.
    QSet<QString> keys;
    for (const char* key : absentKeys)
        keys.insert(QString::fromLatin1(key));
    return keys;
}

// "{0}", "{1:D4}", ... as a sorted list, so that a placeholder used twice counts twice.
QStringList placeholders(const QString& text)
{
    // The optional part after the colon is captured as well, so a translation that turns {0:D4}
    // into {0} counts as different.
    static const QRegularExpression item(u"\\{\\d+(:[^}]*)?\\}"_s);
    QStringList found;
    for (auto it = item.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Translations may reorder their placeholders. The Chinese relative schedule begins with {2}
    // and {3}, the English one with {0} and {1}; once sorted, both lists are equal.
    found.sort();
    return found;
}

// GoogleTest builds a new fixture object for each test, so both tables are read afresh every time.
// The culture is static and outlives the object, which is why TearDown resets it, even after a
// failed assertion has left the test early.
class ZhHansTableTest : public ::testing::Test
{
protected:
    void TearDown() override { ApplicationStrings::ResetCulture(); }

    const QJsonObject neutral = readTableFile(u""_s);
    const QJsonObject chinese = readTableFile(u"zh-Hans"_s);
};

TEST_F(ZhHansTableTest, HoldsEveryNeutralKeyButTheSeventyOne)
{
    const QSet<QString> absent = absentKeySet();
    ASSERT_EQ(absent.size(), 71);
    ASSERT_EQ(neutral.size(), 2061);
    // One comparison covers both directions: a listed key must be missing from the Chinese table
    // and any other key must be present. The next loop catches keys that only the Chinese table
    // has.
    for (const QString& key : neutral.keys())
        EXPECT_EQ(chinese.contains(key), !absent.contains(key)) << key.toStdString();
    for (const QString& key : chinese.keys())
        EXPECT_TRUE(neutral.contains(key)) << "not a catalogue key: " << key.toStdString();
    // 2061 neutral keys less the 71 absent ones.
    EXPECT_EQ(chinese.size(), 1990);
}

TEST_F(ZhHansTableTest, FixedTextsAreExact)
{
    // Both sides are compared as UTF-8 so that a failure prints readable Chinese.
    for (const auto& [key, text] : fixedTexts)
        EXPECT_EQ(chinese.value(key.toString()).toString().toStdString(), text.toStdString()) << key.toString().toStdString();
}

TEST_F(ZhHansTableTest, TranslationsKeepPlaceholdersAndLineBreaks)
{
    // A table that cannot be read comes back empty, and the loop below would then pass without
    // checking anything.
    ASSERT_FALSE(chinese.isEmpty());
    for (auto it = chinese.begin(); it != chinese.end(); ++it) {
        const std::string key = it.key().toStdString();
        ASSERT_TRUE(it.value().isString()) << key;
        const QString text = it.value().toString();
        const QString english = neutral.value(it.key()).toString();
        EXPECT_FALSE(text.isEmpty()) << key;
        EXPECT_EQ(placeholders(text), placeholders(english)) << key;
        EXPECT_EQ(text.count(u"\r\n"_s), english.count(u"\r\n"_s)) << key;
        // Each "\r\n" contains one "\n", so equal counts mean that no line feed stands alone. The
        // text "a\r\nb\nc" would give 2 against 1.
        EXPECT_EQ(text.count(u'\n'), text.count(u"\r\n"_s)) << key << ": a bare line feed";
        // A text that a caller completes keeps the blank it ends with.
        EXPECT_EQ(text.endsWith(u' '), english.endsWith(u' ')) << key;
    }
}

TEST_F(ZhHansTableTest, ChineseCultureAnswersFromTheTableAndFallsBackForTheRest)
{
    const QSet<QString> absent = absentKeySet();
    // Uses zh-CN rather than zh-Hans, so the answers must come through the parent culture. The
    // setting stays in force until TearDown.
    ApplicationStrings::SetCulture(u"zh-CN"_s);
    for (const AccessorEntry& entry : accessors) {
        const QString key = entry.key.toString();
        // The list of absent keys, not the content of the Chinese table, picks the source. A
        // translation lost by accident therefore gives an empty expected text and fails against
        // the English fallback.
        const QString expected = (absent.contains(key) ? neutral : chinese).value(key).toString();
        // The accessor takes the culture from SetCulture, while GetString is given it directly.
        // Both routes have to end at the same text.
        EXPECT_EQ(entry.accessor(), expected) << key.toStdString();
        EXPECT_EQ(ApplicationStrings::GetString(key, u"zh-CN"_s), expected) << key.toStdString();
    }
    // Written-out texts anchor the loop above, whose expectations are computed from the tables:
    // two translated keys and, between them, one from the absent list that stays English.
    EXPECT_EQ(ApplicationStrings::OK(), u"确定"_s);
    EXPECT_EQ(ApplicationStrings::VisualMessages(), u"Visual Messages"_s);
    EXPECT_EQ(ApplicationStrings::ZoneGroup(), u"分区组"_s);
}

} // namespace
