/*
 * Tests one log row in two ways: a time text becomes a sortable time when it parses, and a
 * supervision message is rewritten with a device name found through the row's context.
 */
#include "ui/control/logs/LogEntryViewModel.h"

#include "config/controllers/LocalMorvController.h"
#include "config/devices/Device.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using ViewModels::Control::LogEntryViewModel;

TEST(LogEntryViewModelTest, TimeSetsTheSortableTimeWhenItParses)
{
    LogEntryViewModel row(nullptr);
    const QDateTime when(QDate(2026, 3, 1), QTime(8, 19));
    // The text is written with the default locale and the row's own format, so it can be read
    // back. The chosen time has no seconds that a shorter format could lose.
    row.SetTime(QLocale().toString(when, LogEntryViewModel::TimeFormat()));
    ASSERT_TRUE(row.SortableTime());
    EXPECT_EQ(*row.SortableTime(), when);
    row.SetTime(QStringLiteral("yesterday-ish"));
    EXPECT_FALSE(row.SortableTime());
    row.SetTime(QString());
    EXPECT_FALSE(row.SortableTime());
}

TEST(LogEntryViewModelTest, SupervisionRecordsNameTheConfiguredDevices)
{
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, 1, {}}});
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    const auto record = [&](qint32 id) {
        auto row = std::make_shared<LogEntryViewModel>(context);
        row->SetSource(QStringLiteral("QIV System Supervision"));
        row->SetType(QStringLiteral("Error"));
        // The description gives Lost, A and B give (1/2), and the number after Device picks the
        // name.
        row->SetMessage(QStringLiteral("Fault\r\nDescription: Lost\r\nx\r\nA: 1\r\nB: 2\r\nDevice: %1").arg(id));
        return row;
    };
    const auto& device = site.Devices.first();
    EXPECT_EQ(record(device->ID())->DisplayedMessage(), QStringLiteral("[%1] (1/2) Lost").arg(device->DisplayString()));
    // ID 0 stands for the local controller, so the name comes from site.Local.
    EXPECT_EQ(record(0)->ShortMessage(), QStringLiteral("[%1] (1/2) Lost").arg(site.Local->DisplayString()));
    EXPECT_EQ(record(0)->Condition(), QStringLiteral("Fault"));
}

} // namespace
