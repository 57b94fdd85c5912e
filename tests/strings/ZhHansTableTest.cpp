// The Simplified Chinese table: which keys it leaves to the neutral table, and the texts
// whose wording is fixed.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

QJsonObject loadTable(const std::filesystem::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

std::filesystem::path sourceFile(const char* relative)
{
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / relative;
}

const QJsonObject& chineseTable()
{
    static const QJsonObject table = loadTable(sourceFile("src/strings/ApplicationStrings.zh-Hans.json"));
    return table;
}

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

struct FixedText {
    const char* key;
    const char* text;
};

// Texts whose Chinese wording is given, byte for byte, including their ASCII punctuation.
const FixedText fixedTexts[] = {
    {"Params_ScheduledActionDescription_Daily", "从{0}到{1}的每一天,从{2}开始,每隔{3}重复一次,直到{4}"},
    {"Params_ScheduledActionDescription_Weekly", "在{1}和{2}间的每个{0},从{3}开始并重复每个{4},直到{5}"},
    {"Params_ScheduledActionDescription_Monthly", "在{1}和{2}间的每个月的{0},从{3}开始,每{4}重复一次,直到{5}"},
    {"Params_ScheduleDescription_Relative", "在{2}和{3}间的每个月的{0} {1},从{4}开始,每{5}重复,直到{6}"},
    {"Params_ScheduledActionDescription_Yearly", "每年一次,在{0}上,从{1}开始,每隔{2}重复一次,直到{3}"},
    {"ErrorParams_MustBeFullyDefined", "{0}必须完全定义"},
    {"ParamAreYouSureYouWishToDelete", "你确定要删除<{0}>吗?"},
    {"ChangeIpAddressParams", "你是否还要将内置声卡的IP更改为{0}?"},
    {"OK", "确定"},
    {"Cancel", "取消"},
    {"Yes", "是"},
    {"No", "否"},
};

} // namespace

TEST(ZhHansTable, HoldsEveryKeyButTheSeventyOneLeftToNeutral)
{
    const QJsonObject& table = chineseTable();
    ASSERT_FALSE(table.isEmpty());
    std::set<std::string> absent(std::begin(absentKeys), std::end(absentKeys));
    ASSERT_EQ(absent.size(), 71u);
    for (const char* key : absentKeys)
        EXPECT_FALSE(table.contains(QLatin1String(key))) << key;
    EXPECT_EQ(table.size(), 1987);
}

TEST(ZhHansTable, FixedTextsAreExact)
{
    const QJsonObject& table = chineseTable();
    for (const auto& [key, text] : fixedTexts)
        EXPECT_EQ(table.value(QLatin1String(key)).toString().toStdString(), std::string(text)) << key;
}

TEST(ZhHansTable, EveryTextIsANonEmptyString)
{
    for (auto it = chineseTable().begin(); it != chineseTable().end(); ++it) {
        ASSERT_TRUE(it.value().isString()) << it.key().toStdString();
        EXPECT_FALSE(it.value().toString().isEmpty()) << it.key().toStdString();
    }
}
