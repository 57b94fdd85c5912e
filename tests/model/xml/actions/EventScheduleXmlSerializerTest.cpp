// Elements of events, global actions, scheduled actions, day/night entries and announcement classes.
#include "model/xml/actions/AnnouncementClassXmlSerializer.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/actions/DayNightEntryXmlSerializer.h"
#include "model/xml/actions/EventXmlSerializer.h"
#include "model/xml/actions/GlobalActionXmlSerializer.h"
#include "model/xml/actions/ScheduledActionXmlSerializer.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Model::DateTime;
using Model::TimeSpan;
using Types::ScheduleMode;

using XmlTest::build;
using XmlTest::load;

TEST(EventXmlSerializer, SortsActionIdsAndDropsUnreadablePieces)
{
    Model::Event event;
    event.ID = 4;
    event.Description = QStringLiteral("Evacuate");
    event.ActionIDs = QList<qint32>{7, 3, 5};
    event.ShowOnPagingConsole = true;
    event.FileName = QStringLiteral("evac.png");
    EXPECT_EQ(build<EventXmlSerializer>(event),
              R"(<event id="4"><Desc value="Evacuate"/><actionID value="3,5,7"/><show_on_paging_console value="True"/>)"
              R"(<requires_acknowledgement value="False"/><filename value="evac.png"/></event>)");
    EXPECT_EQ(load<EventXmlSerializer>(R"(<event id="1"><actionID value="3,,x,5"/></event>)").ActionIDs,
              (QList<qint32>{3, 5}));
    EXPECT_EQ(load<EventXmlSerializer>(R"(<event id="1"><actionID value="9,2"/></event>)").ActionIDs, (QList<qint32>{9, 2}));
    // Plain lists and any other text read alike; a blank one, ASCII or not, is none.
    const struct {
        const char* list;
        std::optional<QList<qint32>> ids;
    } lists[] = {
        {"1234567890,007", QList<qint32>{1234567890, 7}}, {"99999999999,5", QList<qint32>{5}}, {" 4 ,+6", QList<qint32>{4, 6}},
        {"8,", QList<qint32>{8}},                          {" ", std::nullopt},                {"\u00a0", std::nullopt},
    };
    for (const auto& c : lists) {
        const std::string text = std::string(R"(<event id="1"><actionID value=")") + c.list + R"("/></event>)";
        EXPECT_EQ(load<EventXmlSerializer>(text.c_str()).ActionIDs, c.ids) << c.list;
    }

    Model::Event withoutActions;
    withoutActions.ActionIDs = QList<qint32>();
    EXPECT_EQ(build<EventXmlSerializer>(withoutActions).find("actionID"), std::string::npos);
    EXPECT_EQ(load<EventXmlSerializer>(build<EventXmlSerializer>(withoutActions).c_str()).ActionIDs, std::nullopt);
}

TEST(GlobalActionXmlSerializer, WritesAttributesAndRefusesOtherElements)
{
    Model::GlobalAction action;
    action.ID = 2;
    action.ActionID = 9;
    EXPECT_EQ(build<GlobalActionXmlSerializer>(action), R"(<global_action ID="2" ActionID="9"/>)");
    action.Description = QString();
    EXPECT_EQ(build<GlobalActionXmlSerializer>(action), R"(<global_action ID="2" ActionID="9" Description=""/>)");
    try {
        (void)load<GlobalActionXmlSerializer>(R"(<global_actions ID="2"/>)");
        ADD_FAILURE() << "accepted a wrong element";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Improper node name"));
        EXPECT_EQ(error.paramName(), QStringLiteral("el"));
    }
}

TEST(ScheduledActionXmlSerializer, WritesTheCalendarRule)
{
    Model::ScheduledAction s;
    s.ID = 3;
    s.Description = QStringLiteral("Morning bell");
    s.ActionID = 12;
    s.Enabled = true;
    s.StartDate = DateTime::fromParts(2024, 9, 2);
    s.StartTime = DateTime::fromParts(1, 1, 1, 8, 0, 0);
    s.StopTime = DateTime::fromParts(1, 1, 1, 16, 30, 15);
    s.Interval = 5;
    s.Mode = ScheduleMode::Weekly;
    s.Monday = true;
    s.Friday = true;
    EXPECT_EQ(build<ScheduledActionXmlSerializer>(s),
              R"(<scheduled_action Desc="Morning bell" id="3"><ActionID value="12"/><AllDay value="False"/>)"
              R"(<OneTime value="False"/><Enabled value="True"/><StartDate value="9/2/2024 12:00:00 AM"/>)"
              R"(<StartTime value="1/1/0001 8:00:00 AM"/><StopTime value="1/1/0001 4:30:15 PM"/>)"
              R"(<ActionInterval value="5"/><Mode value="Weekly"/><Days value="Monday,Friday"/></scheduled_action>)");
}

TEST(ScheduledActionXmlSerializer, FractionalIntervalsBecomeNegativeSeconds)
{
    const struct {
        float interval;
        const char* text;
    } cases[] = {{0.5f, "-30"}, {5.0f, "5"}, {5.0004f, "5"}, {1.25f, "-75"}, {0.0f, "0"}};
    for (const auto& c : cases) {
        Model::ScheduledAction s;
        s.Interval = c.interval;
        EXPECT_NE(build<ScheduledActionXmlSerializer>(s).find(std::string(R"(<ActionInterval value=")") + c.text + "\""),
                  std::string::npos)
            << c.interval;
    }
    EXPECT_EQ(load<ScheduledActionXmlSerializer>(R"(<scheduled_action><ActionInterval value="-30"/></scheduled_action>)").Interval,
              -30.0f);
}

// Each monthly rule writes only its own number, so it reads back as itself.
TEST(ScheduledActionXmlSerializer, RelativeAndMonthlyReadBackAsThemselves)
{
    Model::ScheduledAction relative;
    relative.Mode = ScheduleMode::Relative;
    relative.MonthlyWeek = 2;
    relative.MonthlyDayNumber = 15; // left over from an earlier monthly rule
    relative.Tuesday = true;
    const std::string relativeText = build<ScheduledActionXmlSerializer>(relative);
    EXPECT_NE(relativeText.find(R"(<Mode value="Monthly"/><MonthlyWeek value="2"/><Days value="Tuesday"/>)"), std::string::npos)
        << relativeText;
    EXPECT_EQ(relativeText.find("MonthlyDayNumber"), std::string::npos);
    EXPECT_EQ(load<ScheduledActionXmlSerializer>(relativeText.c_str()).Mode, ScheduleMode::Relative);

    Model::ScheduledAction monthly;
    monthly.Mode = ScheduleMode::Monthly;
    monthly.MonthlyDayNumber = 15;
    monthly.MonthlyWeek = 2;
    const std::string monthlyText = build<ScheduledActionXmlSerializer>(monthly);
    EXPECT_EQ(monthlyText.find("MonthlyWeek"), std::string::npos);
    EXPECT_EQ(load<ScheduledActionXmlSerializer>(monthlyText.c_str()).Mode, ScheduleMode::Monthly);

    // Documents written elsewhere with both numbers still read as the day-of-month rule.
    EXPECT_EQ(load<ScheduledActionXmlSerializer>(R"(<scheduled_action><Mode value="Monthly"/><MonthlyWeek value="2"/>)"
                                                 R"(<MonthlyDayNumber value="3"/></scheduled_action>)")
                  .Mode,
              ScheduleMode::Monthly);
    EXPECT_EQ(load<ScheduledActionXmlSerializer>(R"(<scheduled_action><Mode value="Monthly"/></scheduled_action>)").Mode,
              ScheduleMode::Monthly);
}

TEST(ScheduledActionXmlSerializer, ReadsDefaultsDaysAndModesTolerantly)
{
    const auto s = load<ScheduledActionXmlSerializer>(
        R"(<scheduled_action id="x"><Days value="monday,FRIDAY"/><Mode value="yearly"/><StartTime value="bad"/></scheduled_action>)");
    EXPECT_EQ(s.ID, 0);
    EXPECT_TRUE(s.Enabled);
    EXPECT_TRUE(s.Monday && s.Friday);
    EXPECT_FALSE(s.Sunday || s.Tuesday || s.Wednesday || s.Thursday || s.Saturday);
    EXPECT_EQ(s.Mode, ScheduleMode::Yearly);
    EXPECT_EQ(s.StartTime, std::nullopt);
    EXPECT_EQ(s.Description, std::nullopt);
    EXPECT_EQ(load<ScheduledActionXmlSerializer>(R"(<scheduled_action><Mode value="Fortnightly"/></scheduled_action>)").Mode,
              ScheduleMode::Daily);
    EXPECT_FALSE(load<ScheduledActionXmlSerializer>(R"(<scheduled_action><Enabled value="False"/></scheduled_action>)").Enabled);
}

TEST(DayNightEntryXmlSerializer, WritesSchemaBooleanNameAndConstantTimes)
{
    Model::DayNightEntry entry;
    entry.WeekDay = Model::DayOfWeek::Wednesday;
    entry.Enabled = true;
    entry.DayStart = TimeSpan::fromHms(6, 0, 0);
    entry.NightStart = TimeSpan::fromHms(18, 30, 0, 5);
    EXPECT_EQ(build<DayNightEntryXmlSerializer>(entry),
              R"(<day_night_entry enabled="true" weekday="Wednesday" day_start="06:00:00" night_start="18:30:00.0000005"/>)");
    const auto read = load<DayNightEntryXmlSerializer>(R"(<day_night_entry weekday="tuesday" day_start="7:30" night_start="x" enabled="maybe"/>)");
    EXPECT_EQ(read.WeekDay, Model::DayOfWeek::Tuesday);
    EXPECT_EQ(read.DayStart, TimeSpan::fromHms(7, 30, 0));
    EXPECT_EQ(read.NightStart, TimeSpan());
    EXPECT_FALSE(read.Enabled);
}

TEST(AnnouncementClassXmlSerializer, WritesPresentSettingsInOrder)
{
    Model::AnnouncementClass cls;
    cls.ID = 1;
    cls.Description = QStringLiteral("Emergency");
    cls.Priority = 1;
    cls.GainAdj = -3;
    cls.PreemptAll = true;
    cls.Duck = false;
    cls.StrobeColor = QStringLiteral("#FFFF0000");
    EXPECT_EQ(build<AnnouncementClassXmlSerializer>(cls),
              R"(<announcement id="1"><Desc value="Emergency"/><GainAdj value="-3"/><Priority value="1"/>)"
              R"(<PreemptAll value="True"/><Duck value="False"/><StrobeColor value="#FFFF0000"/></announcement>)");
    EXPECT_EQ(load<AnnouncementClassXmlSerializer>(R"(<announcement id="300"><Priority value="2"/></announcement>)").ID, 0);
    EXPECT_EQ(load<AnnouncementClassXmlSerializer>(R"(<announcement id="255"><Duck value="x"/></announcement>)").Duck,
              std::nullopt);
}
