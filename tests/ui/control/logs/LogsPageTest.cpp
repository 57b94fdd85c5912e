/*
 * Drives the Logs page with a substitute source of log entries, from the choice of a log to the
 * rows in the pager. ApplyContext starts the load of the checked log, LogLoaded marks its end, and
 * the entries then stay in a cache per log until a refresh. The fixture waits for that signal and
 * collects error messages, so the tests can compare requests, caches and shown rows.
 */
#include "ui/control/logs/Logs.h"

#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/control/logs/LogEntryViewModel.h"
#include "ui/framework/controls/PagerControl.h"
#include "ui/framework/controls/PagerViewModel.h"

#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Views::Control::Logs;

// An offline system whose controller still answers for its logs: each log has `count` entries,
// oldest first, and every request is counted.
class LogContext : public Repositories::InMemoryMorvContext {
public:
    explicit LogContext(int count) : InMemoryMorvContext(std::make_shared<ConfigurationObjects::Morv>()), m_count(count) {}

    QHash<QString, int> Requests;

    QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> GetLogAsync(QString logName) override
    {
        // The count per log name shows whether the page asked again or used its cache.
        ++Requests[logName];
        QList<DomainServices::LogEntry> entries;
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
        for (int i = 0; i < m_count; ++i) {
            DomainServices::LogEntry entry;
            // Entries lie one minute apart, so the highest index is the newest: 119 for a count of
            // 120.
            entry.Time = Model::DateTime::fromQDateTime(start.addSecs(60 * i));
            entry.Source = QStringLiteral("QIV Paging");
            entry.EntryType = QStringLiteral("Information");
            entry.Message = logName + QStringLiteral(" entry %1").arg(i);
            entries.append(entry);
        }
        co_return entries;
    }

private:
    int m_count;
};

struct LogsPageTest : ::testing::Test {
    QObject receiver;
    QStringList errors;
    // Declared last and so destroyed first, while the error list and the receiver still exist.
    Logs page;

    void SetUp() override
    {
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        page.resize(900, 600);
    }
    bool load(const std::function<void()>& start)
    {
        // The spy has to exist before start() runs: the load may finish inside that call, and its
        // signal would be missed.
        QSignalSpy loaded(&page, &Logs::LogLoaded);
        start();
        return TestSupport::waitUntil([&] { return !loaded.isEmpty(); });
    }
    QString firstShownMessage() const
    {
        const QVariantList shown = page.GrdUserLogPager().PagedItemsSource();
        // Takes the first row of the current page. An empty page gives a null string, since
        // first() needs at least one element.
        return shown.isEmpty() ? QString() : qobject_cast<ViewModels::Control::LogEntryViewModel*>(shown.first().value<QObject*>())->Message();
    }
};

TEST_F(LogsPageTest, ShowsTheCheckedLogNewestFirstInPagesOfFifty)
{
    auto context = std::make_shared<LogContext>(120);
    ASSERT_TRUE(load([&] { page.ApplyContext(context); }));
    EXPECT_EQ(context->Requests.value(Logs::AnnouncementLog), 1);
    ASSERT_TRUE(page.Cache(Logs::AnnouncementLog));
    EXPECT_EQ(page.Cache(Logs::AnnouncementLog)->size(), 120);
    auto& pager = page.GrdUserLogPager().ViewModel();
    // 120 entries at 50 a page make three pages, and the last one holds 120 - 100 = 20.
    EXPECT_EQ(pager.MaxPage(), 3);
    EXPECT_EQ(firstShownMessage(), QStringLiteral("QIV Announcement Log entry 119"));
    pager.SetCurrentPage(3);
    EXPECT_EQ(page.GrdUserLogPager().PagedItemsSource().size(), 20);
    page.show();
    TestSupport::saveScreenshot(page, QStringLiteral("logs-page"));
}

TEST_F(LogsPageTest, ALogIsFetchedOnceUntilRefreshed)
{
    auto context = std::make_shared<LogContext>(3);
    ASSERT_TRUE(load([&] { page.ApplyContext(context); }));
    ASSERT_TRUE(load([&] { page.RadUserLog().setChecked(true); }));
    EXPECT_EQ(firstShownMessage(), QStringLiteral("QIV User entry 2"));
    page.RadAnncLog().setChecked(true); // from the cache: shown at once
    EXPECT_EQ(firstShownMessage(), QStringLiteral("QIV Announcement Log entry 2"));
    EXPECT_EQ(context->Requests.value(Logs::AnnouncementLog), 1);

    // Refresh loads the checked log again, here the announcements, which brings that count to 2.
    ASSERT_TRUE(load([&] { page.btnRefreshLogs_Click(); }));
    EXPECT_EQ(context->Requests.value(Logs::AnnouncementLog), 2);
    EXPECT_FALSE(page.Cache(Logs::UserLog)); // every cache was cleared
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LogsPageTest, AnOfflineSystemHasNoLog)
{
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(std::make_shared<ConfigurationObjects::Morv>());
    ASSERT_TRUE(load([&] { page.ApplyContext(context); }));
    // LogLoaded also comes when no log was obtained, and the error may arrive after it, so the
    // error gets its own wait.
    TestSupport::waitUntil([&] { return !errors.isEmpty(); });
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error getting log")});
    EXPECT_FALSE(page.Cache(Logs::AnnouncementLog));
}

} // namespace
