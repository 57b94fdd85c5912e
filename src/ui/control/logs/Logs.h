#pragma once
// The controller's logs: announcements, user actions and faults, one at a time, newest first, a
// page of rows at a time. Each log is fetched once and shown again from its cache until the
// refresh button or a new context clears it; a double click shows an entry's raw message.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include "services/soap/contracts/LogEntry.h"

#include <QList>

#include <memory>
#include <optional>

class QRadioButton;
class QPushButton;

namespace Views::Control {

class Logs : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using Row = std::shared_ptr<ViewModels::Control::LogEntryViewModel>;
    using Rows = QList<Row>;

    static inline const QString AnnouncementLog = QStringLiteral("QIV Announcement Log");
    static inline const QString UserLog = QStringLiteral("QIV User");
    static inline const QString FaultLog = QStringLiteral("QIV Fault Log");

    explicit Logs(QWidget* parent = nullptr);
    ~Logs() override;

    void ApplyContext(ContextPtr context) override;

    QRadioButton& RadAnncLog() const { return *m_radAnnc; }
    QRadioButton& RadUserLog() const { return *m_radUser; }
    QRadioButton& RadFaultLog() const { return *m_radFault; }
    GUI::DataGrid::QivDataGrid& GrdLogEntries() const { return *m_grid; }
    Controls::PagerControl& GrdUserLogPager() const { return *m_pager; }
    QPushButton& RefreshButton() const { return *m_refresh; }

    /// The cached rows of one log, newest first; nothing until it was fetched.
    const std::optional<Rows>& Cache(const QString& logName) const;

    void GetLogCompleted(const std::optional<QList<DomainServices::LogEntry>>& logs, const QString& logName);
    void btnRefreshLogs_Click();
    void GrdLogEntries_OnDoubleTapped();

signals:
    /// A requested log has been shown (or its failure reported).
    void LogLoaded(const QString& logName);

private:
    struct LogKind {
        QString Name;
        QString Failure;
        std::optional<Rows> Cache;
    };

    void chosen(LogKind& log);
    void loadChecked();
    QCoro::Task<> fetchAsync(QString logName, QString failure);
    QCoro::Task<> showEntryAsync(QString message);
    LogKind* find(const QString& logName);
    void showRows(const Rows& rows);
    void showPage();

    LogKind m_announcements{AnnouncementLog, QStringLiteral("Error getting announcement log"), {}};
    LogKind m_users{UserLog, QStringLiteral("Error getting user log"), {}};
    LogKind m_faults{FaultLog, QStringLiteral("Error getting fault log"), {}};
    QRadioButton* m_radAnnc;
    QRadioButton* m_radUser;
    QRadioButton* m_radFault;
    GUI::DataGrid::QivDataGrid* m_grid;
    Controls::PagerControl* m_pager;
    QPushButton* m_refresh;
};

} // namespace Views::Control
