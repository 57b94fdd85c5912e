// The monitor-test editors over real devices: the external-point column, Set and Test requests,
// the schedule of each run, and the entry filter.

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "config/devices/monitor/MonitorTestSubEntry.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "ui/editors/montest/ExternalTestPointsEditor.h"
#include "ui/editors/montest/MonTestEditor.h"
#include "ui/editors/montest/MonTestRunEditor.h"
#include "ui/editors/montest/MonTestScheduleEditor.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace Controls::Devices::MonTest;
using ConfigurationObjects::Devices::Device;
namespace DI = ConfigurationObjects::Devices::Interfaces;
using Types::DeviceTypes;

struct MonTestSite {
    // 1 a Brantis frame, 2 one with a monitor-point expansion, 3 a network amplifier, 4 a station.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::BrantisAmpFrame, std::nullopt, std::nullopt},
                                                             {DeviceTypes::BrantisAmpFrameMonPointsA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::StationM33, 5, std::nullopt}});
    // The devices come back in the order they were asked for, so these indices follow the list
    // above. The site must stay declared first, since the initialisers read it.
    std::shared_ptr<Device> brantis = site.Devices[0];
    std::shared_ptr<Device> expanded = site.Devices[1];
    std::shared_ptr<Device> pelko = site.Devices[2];
    std::shared_ptr<Device> station = site.Devices[3];

    // The result is null for a device that keeps no monitor test or has a test without runs, which
    // is why callers assert before using it. The device pointer itself must not be null.
    static DI::IMonitorTest::RunPtr firstRun(const std::shared_ptr<Device>& device)
    {
        const auto test = device->MonTest();
        return test && !test->TestRuns().isEmpty() ? test->TestRuns().at(0) : nullptr;
    }
    // Changes announced through queued notifications arrive only when the event loop turns, so a
    // test calls this between a change and the check of what is shown.
    static void settle() { TestSupport::turnEventLoop(); }
};

struct MonTestEditors : ::testing::Test, MonTestSite {
    // The editor is a member of the derived fixture and the devices belong to its base, so the
    // editor is destroyed while the devices it shows still exist.
    MonTestEditor editor;
};

TEST_F(MonTestEditors, TheExternalPointColumnFollowsTheDevice)
{
    struct Case {
        const char* Name;
        std::shared_ptr<Device> Of;
        bool Shown;
    };
    // The device with an expansion comes twice with others in between: the column has to come back
    // after being hidden, not only start out right. The last row clears the editor with null.
    const Case cases[] = {{"expansion", expanded, true}, {"no expansion", brantis, false}, {"no test", station, false},
                          {"again with one", expanded, true}, {"none", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        editor.SetMonTestDevice(c.Of);
        EXPECT_EQ(editor.IsColExternalVisible(), c.Shown);
    }
}

TEST_F(MonTestEditors, ARunEditorsTestAndSetComeOutOnceFromTheEditor)
{
    editor.SetMonTestDevice(brantis);
    ASSERT_FALSE(editor.RunEditors().isEmpty());
    // Names and senders go into one list, so the checks below see the order of the requests as
    // well as their number.
    QList<std::pair<QString, QObject*>> raised;
    QList<DI::IMonitorTest::RunPtr> runs;
    QObject::connect(&editor, &MonTestEditor::TestStart, &editor, [&](QObject* sender, const MonitorTestSetTestInitiatedEventArgs& e) {
        raised.append({QStringLiteral("test"), sender});
        runs.append(e.Run());
    });
    QObject::connect(&editor, &MonTestEditor::SetStart, &editor, [&](QObject* sender, const MonitorTestSetTestInitiatedEventArgs& e) {
        raised.append({QStringLiteral("set"), sender});
        runs.append(e.Run());
    });
    int external = 0;
    QObject::connect(&editor, &MonTestEditor::ExternalPointsClicked, &editor, [&](QObject* sender) {
        // Listeners get the outer editor as the sender and not the inner widget that was clicked,
        // so they need to know only one object.
        EXPECT_EQ(sender, &editor);
        ++external;
    });
    editor.RunEditors().at(0)->TestButton()->click();
    editor.RunEditors().at(0)->SetButton()->click();
    // Clicks are handled before click() returns, so no event loop is needed. A request passed on
    // twice would make this 3 or 4.
    ASSERT_EQ(raised.size(), 2);
    EXPECT_EQ(raised[0], (std::pair<QString, QObject*>{QStringLiteral("test"), &editor}));
    EXPECT_EQ(raised[1], (std::pair<QString, QObject*>{QStringLiteral("set"), &editor}));
    EXPECT_EQ(runs[0], firstRun(brantis));
    EXPECT_EQ(runs[1], firstRun(brantis));

    editor.SetMonTestDevice(expanded);
    // The button is looked up by its object name, so renaming it in the editor makes this lookup
    // return null.
    editor.findChild<QPushButton*>(QStringLiteral("BtnExternalPoints"))->click();
    EXPECT_EQ(external, 1);

    // A run editor nobody listens to asks nobody.
    MonTestRunEditor alone;
    alone.SetEditMonitorTestRun(firstRun(brantis));
    // There is no check after the click; the case passes if the request ends quietly without a
    // listener.
    alone.TestButton()->click();
}

TEST_F(MonTestEditors, TheScheduleShowsEachRunAsItIsSet)
{
    const auto pelkoRun = firstRun(pelko);
    const auto brantisRun = firstRun(brantis);
    ASSERT_NE(pelkoRun, nullptr);
    ASSERT_NE(brantisRun, nullptr);
    MonTestScheduleEditor schedule;
    auto* days = schedule.findChild<QWidget*>(QStringLiteral("StkDaysOfWeek"));
    auto* interval = schedule.findChild<QLineEdit*>(QStringLiteral("EdtInterval"));
    // The zero is set before the run is shown, so the editor meets it on loading and not as a
    // later change. The checks below expect the 5 both in the field and written back to the run.
    pelkoRun->SetInterval(0);
    schedule.SetEditRun(pelkoRun);
    // The schedule itself is never shown, so isVisible would be false for every child. isHidden
    // tells whether this widget was hidden on its own account.
    EXPECT_TRUE(days->isHidden()) << "a Pelko amplifier keeps no days, from the first showing";
    EXPECT_EQ(interval->text(), QStringLiteral("5")) << "an interval of 0 shows as 5";
    EXPECT_EQ(pelkoRun->Interval(), 5u);

    schedule.SetEditRun(brantisRun);
    // The same editor is used again, so the days hidden for the first run must be brought back and
    // not just left alone.
    EXPECT_FALSE(days->isHidden()) << "the next run's device has days again";

    // A later change of the run shows after its notification, queued.
    brantisRun->SetInterval(30);
    settle();
    EXPECT_EQ(interval->text(), QStringLiteral("30"));
    interval->setText(QStringLiteral("45"));
    // setText changes the field without raising editingFinished, the signal that stands for the
    // user leaving the field, so it is emitted by hand. The run takes the value without a turn of
    // the event loop.
    emit interval->editingFinished();
    EXPECT_EQ(brantisRun->Interval(), 45u);
    // Null is a valid run to set and lets go of the one shown.
    schedule.SetEditRun(nullptr);
}

TEST_F(MonTestEditors, TheEntryFilterKeepsEntriesOfEnabledZonesOnly)
{
    // A network amplifier's zones are in use as they are set (a frame's follow its cards).
    const auto run = firstRun(pelko);
    ASSERT_NE(run, nullptr);
    ASSERT_FALSE(run->SubEntries().isEmpty());
    const auto entry = run->SubEntries().at(0);
    ASSERT_NE(entry->Zone(), nullptr);
    // This entry is made directly and never added to the run, so it has no zone while being a
    // proper entry in every other way.
    auto orphan = std::make_shared<ConfigurationObjects::Devices::MonitorTestSubEntry>(run.get(), 250, QStringLiteral("Current"));
    const auto& filter = MonTestEditor::GroupedSubEntriesFilter();
    using GUI::DataGrid::SourceList;
    EXPECT_TRUE(filter(SourceList::itemOf(entry)));
    // The cast to the interface makes the item the same way as for the real entry, so the missing
    // zone is the only difference the filter can see.
    EXPECT_FALSE(filter(SourceList::itemOf(std::shared_ptr<DI::IMonitorTestSubEntry>(orphan)))) << "no zone";
    EXPECT_FALSE(filter(SourceList::itemOf(5))) << "no entry";
    entry->Zone()->SetIsEnabled(false);
    // The same item is asked about again after the zone changed: the filter reads the zone's state
    // at each call and keeps no answer.
    EXPECT_FALSE(filter(SourceList::itemOf(entry))) << "a zone out of use";
    entry->Zone()->SetIsEnabled(true);
}

TEST_F(MonTestEditors, TheExternalColumnPicksAnEntrysPoint)
{
    editor.SetMonTestDevice(expanded);
    const auto test = expanded->MonTest();
    ASSERT_FALSE(test->ExternalMonitorPoints().isEmpty());
    auto* grid = editor.SubEntries();
    const auto shown = grid->ItemsSource();
    ASSERT_TRUE(shown && !shown->isEmpty());
    const GUI::DataGrid::SourceItem item = shown->at(0);
    auto& column = grid->Column(editor.ColExternalIndex());
    // The value is a position in the list of choices, where 0 stands for no point and k for the
    // external point at k − 1. So 1 picks the first point, and with four points 5 would be
    // refused.
    ASSERT_TRUE(column.SetData(item, 1));
    // The grid's item points at the entry itself, so the check reads the model and not a copy made
    // for display.
    auto* entry = dynamic_cast<DI::IMonitorTestSubEntry*>(item.Object);
    EXPECT_EQ(entry->Point(), test->ExternalMonitorPoints().at(0));
    // A point without a description shows as empty text.
    EXPECT_EQ(column.Data(item, Qt::DisplayRole).toString(), test->ExternalMonitorPoints().at(0)->Description().value_or(QString()));
    EXPECT_FALSE(column.SetData(item, int(test->ExternalMonitorPoints().size()) + 1)) << "no such point";
    ASSERT_TRUE(column.SetData(item, 0));
    // Position 0 takes the point away again, so the cell can undo its own choice.
    EXPECT_EQ(entry->Point(), nullptr);

    ExternalTestPointsEditor points;
    points.SetExternalMonitorPoints(test->ExternalMonitorPoints().items());
    // The editor of the points themselves lists one row for each external point, with no row for
    // the empty choice.
    EXPECT_EQ(points.Grid()->ItemsSource()->size(), test->ExternalMonitorPoints().size());

    editor.resize(900, 600);
    editor.show();
    // The layout and the first paint need a turn of the event loop before the picture is taken.
    settle();
    TestSupport::saveScreenshot(editor, QStringLiteral("montest-editor"));
}

} // namespace
