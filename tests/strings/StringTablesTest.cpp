// The data of the string tables: key counts, the en-US differences, the key families and their
// text conventions, and exact texts of every kind.
#include "TableFile.h"

#include "strings/StringCatalogue.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace Qt::StringLiterals;
using Types::ApplicationStrings;

// Keys the zh-Hans table must not hold, so that their lookups fall back to the neutral text.
// ZhHansTableTest.cpp keeps a list of its own for the same purpose: translating one of these keys
// means removing it from both lists and adjusting the counts 71 and 1990.
const QStringList zhHansAbsentKeys = {
    u"AllDay"_s, u"Arrow"_s, u"AudioInputAAudioInputDevice"_s, u"AudioInputBAudioInputDevice"_s,
    u"AudioVisualDevices"_s, u"BGMInput"_s, u"Content"_s, u"DefaultArrow"_s, u"DefaultContent"_s,
    u"DefaultPlaylist"_s, u"DelayAudioSeconds"_s, u"Direction"_s, u"EmgAbs"_s,
    u"ErrorSelectingDanteDevice"_s, u"ForceSkerrit"_s, u"GlimsyDisplaySpeaker"_s,
    u"HalvoraWEMBOSpeaker"_s, u"Horizontal"_s, u"Level"_s, u"LiveOrDelayedFromAlternateSource"_s,
    u"MicStationOrientation"_s, u"NoDevicesAvailable"_s, u"OneTime"_s, u"PagingAbs"_s,
    u"Params_ScheduledActionDescription_DailyOneShot"_s, u"Params_ScheduledActionDescription_MonthlyOneShot"_s,
    u"Params_ScheduledActionDescription_WeeklyOneShot"_s, u"Params_ScheduledActionDescription_YearlyOneShot"_s,
    u"Params_ScheduleDescription_RelativeOneShot"_s, u"Playlist"_s, u"PlaylistMappingsC"_s,
    u"PlayVisualMessage"_s, u"PleaseSelectDanteDevice"_s, u"PrerecordedCustom"_s,
    u"PromptForRoomNumber"_s, u"PushingAllTemplates"_s, u"PushTemplatesInitiated"_s,
    u"RefreshAllMicsWithCurrentTemplates"_s, u"RoomNumberEntryPrompt"_s, u"RoomNumberPickerDetails"_s,
    u"SkerritStatus"_s, u"SpeakerAndDisplayEndpoints"_s, u"StationM36Cobranet"_s, u"StationM36Dante"_s,
    u"TakeListCustomC"_s, u"TouchTemplatePixelSizeVertical"_s, u"TRIBOSoftware"_s, u"ttAudioTakeCombo"_s,
    u"ttDefaultContent"_s, u"ttDelayAudioSeconds"_s, u"ttRoomNumberEntryPrompt"_s,
    u"ttVisualDurationOverrideSecs"_s, u"ttVisualMessage"_s, u"ttWEMBOType"_s, u"UseTakeText"_s,
    u"VerifyPushAllTemplates"_s, u"VerifyPushAllTemplatesMessages"_s, u"Vertical"_s, u"Video"_s,
    u"VisualDurationOverrideSecs"_s, u"VisualMessage"_s, u"VisualMessages"_s,
    u"VisualMessagesAndWayfinding"_s, u"WemboA"_s, u"WemboB"_s, u"WemboC"_s, u"WemboD"_s, u"WemboE"_s,
    u"WemboF"_s, u"WemboG"_s, u"WEMBOType"_s,
};

TEST(StringTables, KeyCountsPerTable)
{
    const QJsonObject neutral = readTableFile(QString());
    // readTableFile returns an empty object when a table cannot be opened or parsed, so a full
    // count also proves that the resource was found and is valid JSON.
    EXPECT_EQ(neutral.size(), 2061);
    EXPECT_EQ(readTableFile(u"en-US"_s).size(), 2061);
    EXPECT_EQ(readTableFile(u"zh-Hant"_s).size(), 0);

    // The catalogue's loader sees the same key sets.
    const Types::StringCatalogue& catalogue = ApplicationStrings::ResourceManager();
    // An empty culture names the neutral table here, as it does for readTableFile. Since the
    // loader drops keys it does not know and damaged tables as a whole, equal counts show that
    // nothing was lost on loading.
    EXPECT_EQ(catalogue.TableKeys(QString()).size(), 2061);
    EXPECT_EQ(catalogue.TableKeys(u"en-US"_s).size(), 2061);
    EXPECT_EQ(catalogue.TableKeys(u"zh-Hant"_s).size(), 0);
    // The constant has to move together with the tables: adding one key changes it and each 2061
    // in these tests.
    EXPECT_EQ(ApplicationStrings::KeyCount, 2061);
}

TEST(StringTables, ZhHansHoldsOnlyCatalogueKeysAndNoneOfTheUntranslatedOnes)
{
    // Stops at once if the list has gained or lost an entry, before its keys are compared with the
    // tables.
    ASSERT_EQ(zhHansAbsentKeys.size(), 71);
    const QJsonObject neutral = readTableFile(QString());
    const QJsonObject zhHans = readTableFile(u"zh-Hans"_s);
    // Reads the raw file on purpose. The catalogue's loader silently drops keys it does not know,
    // so a misspelt key would only show up as an English text at run time, whereas here it is
    // reported by name.
    for (const QString& key : zhHans.keys()) {
        EXPECT_TRUE(neutral.contains(key)) << key.toStdString();
        EXPECT_TRUE(zhHans.value(key).isString()) << key.toStdString();
    }
    for (const QString& key : zhHansAbsentKeys) {
        // Without this check a typing error in the list would go unnoticed, because a key that
        // exists nowhere is also missing from zh-Hans.
        EXPECT_TRUE(neutral.contains(key)) << key.toStdString();
        EXPECT_FALSE(zhHans.contains(key)) << key.toStdString();
    }
}

TEST(StringTables, EnUsDiffersFromNeutralInExactlyTwoTexts)
{
    const QJsonObject neutral = readTableFile(QString());
    const QJsonObject enUs = readTableFile(u"en-US"_s);
    std::map<QString, QString> differences;
    for (auto it = neutral.begin(); it != neutral.end(); ++it) {
        // A key missing from en-US would read as an undefined value and turn up below as a
        // difference with an empty text. Stopping here names the real cause.
        ASSERT_TRUE(enUs.contains(it.key())) << it.key().toStdString();
        if (enUs.value(it.key()) != it.value()) {
            differences[it.key()] = enUs.value(it.key()).toString();
        }
    }
    // The comparison works in both directions: a third differing text fails it, and so does
    // bringing one of these two into line with the neutral table. The second pair differs only in
    // the word "should".
    const std::map<QString, QString> expected = {
        {u"NumDevices"_s, u"NumDevices"_s},
        {u"ttRoomNumberEntryPrompt"_s, u"Take user hears to indicate a room number should be input using the dialpad."_s},
    };
    EXPECT_EQ(differences, expected);
    EXPECT_EQ(neutral.value(u"NumDevices").toString(), u"# Devices"_s);
    EXPECT_EQ(neutral.value(u"ttRoomNumberEntryPrompt").toString(),
              u"Take user hears to indicate a room number be input using the dialpad."_s);
}

// The family of a key, told from the key's form and, for labels, from whether its text ends in ":".
QString familyOf(const QString& key, const QString& text)
{
    // These must be tried before the pattern below, which would take
    // "ErrorParams_MustBeFullyDefined" for the family "Error" because a capital follows that word.
    // None of the prefixes starts with another one, so their order among themselves is free.
    // "WizardExplanation_" is counted under "wz".
    static const std::vector<std::pair<QString, QString>> prefixes = {
        {u"ErrorParams_"_s, u"ErrorParams_"_s}, {u"Params_"_s, u"Params_"_s}, {u"Error_"_s, u"Error_"_s},
        {u"AM_"_s, u"AM_"_s}, {u"Cfg_Header_"_s, u"Cfg_Header_"_s}, {u"Ctrl_"_s, u"Ctrl_"_s},
        {u"DayBells_"_s, u"DayBells_"_s}, {u"DeviceCategory_"_s, u"DeviceCategory_"_s},
        {u"Sched_"_s, u"Sched_"_s}, {u"WizardExplanation_"_s, u"wz"_s}, {u"GenericXML_"_s, u"GenericXML_"_s},
        {u"Skerrit_"_s, u"Skerrit_"_s},
    };
    for (const auto& [prefix, family] : prefixes) {
        if (key.startsWith(prefix)) {
            return family;
        }
    }
    // The capital after the prefix separates families from ordinary words: "strFault" belongs to
    // "str", but a key such as "string" would not. It also keeps "tts" apart from "tt", since the
    // "s" is no capital.
    static const QRegularExpression lowerPrefix(u"^(Error|err|Must|wz|str|tts|tt)[A-Z]"_s);
    const QRegularExpressionMatch match = lowerPrefix.match(key);
    if (match.hasMatch()) {
        return match.captured(1);
    }
    // Only keys without a family prefix get here, so "ErrorOccurredPromptC" counts as "Error"
    // although its text ends in a colon. "ZoneGroupC" with "Zone Group:" is a caption,
    // "DurationSecs" with "Duration (secs):" a colon label. "PlaylistMappingsC" has no colon in
    // its text and is therefore a plain label, despite its final C.
    if (text.endsWith(u':')) {
        return key.endsWith(u'C') ? u"caption"_s : u"colon label"_s;
    }
    return u"label"_s;
}

TEST(StringTables, EveryKeyBelongsToOneFamilyWithTheGivenCounts)
{
    const QJsonObject neutral = readTableFile(QString());
    // Keys double as names of C++ accessors, so they are held to a letter followed by letters,
    // digits or underscores.
    static const QRegularExpression identifier(u"^[A-Za-z][A-Za-z0-9_]*$"_s);
    std::map<QString, int> counts;
    for (auto it = neutral.begin(); it != neutral.end(); ++it) {
        const QString text = it.value().toString();
        EXPECT_TRUE(identifier.match(it.key()).hasMatch()) << it.key().toStdString();
        // The catalogue treats an empty text as absent, so an empty neutral text would leave its
        // key with nothing to fall back on.
        EXPECT_FALSE(text.isEmpty()) << it.key().toStdString();
        // A family seen for the first time starts at 0, and families with no keys get no entry at
        // all, so the maps differ if a family disappears.
        ++counts[familyOf(it.key(), text)];
    }
    // The numbers add up to 2061, the size of the neutral table, because familyOf gives each key
    // exactly one family. A new key raises one of them; changing only the final colon of a text
    // can move its key between "label", "caption" and "colon label".
    const std::map<QString, int> expected = {
        {u"label"_s, 1067}, {u"caption"_s, 453}, {u"colon label"_s, 18},
        {u"tt"_s, 194 + 92 + 3}, {u"tts"_s, 6}, {u"err"_s, 42}, {u"Error_"_s, 13}, {u"Error"_s, 10},
        {u"ErrorParams_"_s, 1}, {u"Must"_s, 5}, {u"Params_"_s, 10}, {u"AM_"_s, 27 + 12},
        {u"Cfg_Header_"_s, 16}, {u"Ctrl_"_s, 13 + 12}, {u"DayBells_"_s, 7}, {u"DeviceCategory_"_s, 7},
        {u"Sched_"_s, 5}, {u"wz"_s, 31 + 5}, {u"GenericXML_"_s, 4}, {u"Skerrit_"_s, 2}, {u"str"_s, 6},
    };
    EXPECT_EQ(counts, expected);
}

TEST(StringTables, CaptionsAndDescriptionsPairWithTheirStems)
{
    const QJsonObject neutral = readTableFile(QString());
    int captionsWithLabel = 0;
    int descriptionsWithCaption = 0;
    for (auto it = neutral.begin(); it != neutral.end(); ++it) {
        const QString key = it.key();
        const QString text = it.value().toString();
        if (familyOf(key, text) == u"caption") {
            // Dropping the final C gives the stem, so "ZoneGroupC" leads to "ZoneGroup". The pair
            // counts only if the stem is itself a plain label; a stem in another family or missing
            // from the table is passed over.
            const QString stem = key.chopped(1);
            if (neutral.contains(stem) && familyOf(stem, neutral.value(stem).toString()) == u"label") {
                ++captionsWithLabel;
            }
        }
        // Here "tt" is cut off and C added: "ttBlankingZoneGroup" asks for "BlankingZoneGroupC".
        // It is enough that the key exists, whatever its text looks like. Keys of the "tts" family
        // are not considered.
        if (familyOf(key, text) == u"tt" && neutral.contains(key.mid(2) + u'C')) {
            ++descriptionsWithCaption;
        }
    }
    // Not every caption or description has a partner, so the exact totals are fixed instead.
    // Renaming or removing one side of a pair lowers them even when the number of keys stays the
    // same.
    EXPECT_EQ(captionsWithLabel, 121);
    EXPECT_EQ(descriptionsWithCaption, 102);
}

struct TextCase
{
    // A plain ASCII string, so it can be streamed into a failure message as it is; the text needs
    // a QString for its dashes, curly quotes and bullets.
    const char* key;
    QString text;
};

// Each row shows one kind of text: labels and captions made from their keys, labels with texts of
// their own, messages, formats, and descriptions with line breaks, tabs, blanks and symbols.
const std::vector<TextCase> textCases = {
    // label and caption words from the key
    {"AddDevice", u"Add Device"_s},
    {"IPAddress", u"IP Address"_s},
    {"AASManagerIP", u"AAS Manager IP"_s},
    {"Band10", u"Band 10"_s},
    {"Annuncicom100Device", u"Annuncicom 100 Device"_s},
    {"ZoneGroupC", u"Zone Group:"_s},
    {"QIV24StatusC", u"QIV24 Status:"_s},
    {"IDC", u"ID:"_s},
    {"ErrorOccurredPromptC", u"Error Occurred Prompt:"_s},
    {"Skerrit_Settings", u"Skerrit Settings"_s},
    {"mins", u"mins"_s},
    // labels with texts of their own
    {"Abort", u"Retry"_s},
    {"Prerecorded", u"Play Message"_s},
    {"RemoteReceivePortC", u"Destination Port:"_s},
    {"PlaylistMappingsC", u"PlaylistMappingsC"_s},
    {"NumDevices", u"# Devices"_s},
    {"Minutes", u"minutes"_s},
    {"LogOffButton", u"logout"_s},
    {"AM_Header_MicZone", u"Mic & Zone Status"_s},
    {"DurationSecs", u"Duration (secs):"_s},
    {"strFault", u"System Fault"_s},
    // messages
    {"errNoName", u"Must provide a Name"_s},
    {"errUniquePassword", u"Password already used.  Passwords must be unique"_s},
    {"Error_NoStarInNumbersToDial", u"Numbers cannot include a star (*) when system is in \"Internal Only\" mode"_s},
    {"Error_AtLeastOneSipExtensionWithOutgoingCallsMustBeDefined",
     u"There is at least one device with a Button Action configured to Dial a Number.  At least one SIP Extension must be configured to Allow Outgoing Calls.  "_s},
    {"ttDuplicateBundle", u"Bundle numbers must be unique.  Bundle conflict with a transmitter from device: "_s},
    {"ttSipExtensionOwnedBy", u"This Sip Extension is currently in use by device:"_s},
    {"AutoTestEnabledFor", u"Auto-test enabled for "_s},
    {"MustProvideKeyPress", u"Must provide Key Press"_s},
    {"ParamAreYouSureYouWishToDelete", u"Are you sure you wish to Delete <{0}>?"_s},
    {"Params_ScheduleDescription_Relative",
     u"Every {0} {1} of the month between {2} and {3}, starting at {4} and repeating every {5} until {6}"_s},
    {"ErrorParams_MustBeFullyDefined", u"{0} must be fully defined"_s},
    // descriptions and help texts
    {"ttBlankingZoneGroup",
     u"The zone group to mute while this action is active.  This can be used to mute \u201Cbuffer zones\u201D around the announcement zone group area, such as during an emergency message."_s},
    {"ttAudioTakeList",
     u"A comma-delimited list of one or more Take IDs to play.  Some Take ID\u2019s may be special language selectors i.e. 49152 - English, 49153 - French, 49154 - Spanish, 49155 - German, 49156 - Korean, 49157 - Japanese, 49158 - Chinese, 49159 - Russian, 49160 - Dutch, 49161 - British English, 49162 - Cantonese"_s},
    {"ttNumbersToDial",
     u"Number(s) to dial. Numbers separated by commas (,) will be called sequentially until answered. Numbers separated by pipes (vertical bar, or |) will be called simultaneously. For example 101|102,103 will call 101 & 102 simultaneously, and then if no answer it will call 103.  Prepending with a star (e.g. *5550123) signals that the call (sans-star) should be routed to the trunk."_s},
    {"ttActionZoneGroup",
     u"The zone group to use for this action.\r\n\uF0A7\t\r\nUse Prompt \u2013 Whether to use the value supplied from the paging station prompt for this zone group."_s},
    {"ttInputLevelBoost",
     u"Typical boost applications are:\r\n     0 = Pro Line Level Input\r\n     10 = Consumer Line Level Input\r\n     20 = Condenser Mic Input\r\n     30 = Dynamic Mic Input"_s},
    {"ttScheduleMode",
     u"What type of scheduling to do for this action\r\n"
     u"Daily \u2013 Every day, possibly between certain times of the day\r\n"
     u"Weekly \u2013 Every week, on selected days of the week, possibly between certain times of the day.\r\n"
     u"Monthly \u2013 Every month, on selected day of the month (1st, 2nd, etc.), possibly between certain times of the day.\r\n"
     u"Relative \u2013 Every month on the Nth week of the month, possibly for selected days of the week and certain times of the day.\r\n"
     u"Yearly \u2013 Annually on the selected Date, possibly between certain times of the day."_s},
    {"TouchTemplatePixelSize", u"(800px by 424px) native"_s},
};

TEST(StringTables, SampleTextsOfEveryKind)
{
    const QJsonObject neutral = readTableFile(QString());
    const Types::StringCatalogue& catalogue = ApplicationStrings::ResourceManager();
    for (const TextCase& row : textCases) {
        const QString key = QString::fromLatin1(row.key);
        // A missing key reads as an empty string, which no row expects, so it fails here without a
        // separate check.
        EXPECT_EQ(neutral.value(key).toString(), row.text) << row.key;
        // The empty culture asks for the neutral table explicitly. Without it the default locale
        // would decide, and under en-US the "NumDevices" row would get "NumDevices" instead of "#
        // Devices".
        EXPECT_EQ(catalogue.GetString(key, u""_s), row.text) << row.key;
    }
}

TEST(StringTables, ActionTypeDescriptionKeepsBulletsTabsAndInnerTrailingBlanks)
{
    const QStringList lines = readTableFile(QString()).value(u"ttActionType").toString().split(u"\r\n"_s);
    // The size must be asserted, not merely expected, because fixed positions up to 17 are read
    // below. The 19 lines are one heading, 17 bullet lines and one closing line.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines.first(), u"Type (drop-down)"_s);
    for (qsizetype i = 1; i < 18; ++i) {
        // The bullet is a character from Unicode's private use area followed by a tab. An editor
        // or converter that replaces either one changes the stored text and fails here.
        EXPECT_TRUE(lines[i].startsWith(u"\uF0A7\t"_s)) << i;
    }
    EXPECT_EQ(lines[6], u"\uF0A7\tLive \u2013 Initiate a live page "_s);
    EXPECT_EQ(lines[11], u"\uF0A7\tRecorded \u2013 Record "_s);
    EXPECT_EQ(lines.last(), u"Show All Fields / Show Base Fields - Toggle between advanced and simplified views"_s);
}

} // namespace
