#pragma once
// The backup page of an online system: the configuration backups the controller keeps (make one
// and save a copy at once, save any of them, delete one, restore one), a restore from a ".jol"
// file on the PC, and the takes-and-images backup (".wqd") and its restore.
//
// Every handler queues its work on the UI thread and returns; the work is a coroutine that reports
// its own failures. A restore ends with a reboot request and then, when the console holds a system,
// with the console's exit. The page keeps no list of its own: LbBackups is refilled from the
// controller when the page gets its context, after a backup and after a deletion.

#include "core/Forward.h"
#include "services/Forward.h"
#include "services/soap/contracts/GenericResponse.h"
#include "ui/control/backup/ITakesBackup.h"
#include "ui/framework/page/QivPageBase.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QListWidget;
class QNetworkAccessManager;
class QPushButton;

namespace Views::Control {

class BackupAndRestore : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit BackupAndRestore(QWidget* parent = nullptr);
    ~BackupAndRestore() override;

    bool RequiresConnection() const override { return true; }
    /// Lists the controller's backups; an offline context sends "Requires connection".
    void ApplyContext(ContextPtr context) override;

    QListWidget& LbBackups() const { return *m_list; }
    /// The paths the list shows, in order.
    QStringList ListedPaths() const;

    // Handlers. The list items' buttons pass their tag, the item's path.
    void btnBackup_Click();
    void btnRestore_Click();
    void btnRestoreFromDisk_Click(const QVariant& tag);
    void btnDeleteBackup_Click(const QVariant& tag);
    void BtnViewBackup_Click(const QVariant& tag);
    void btnBackupTakes_Click();
    void btnRestoreTakes_Click();

    /// Empties the list, then lists every path that is not empty, in the order received.
    void FillPathsBox(const QStringList& paths);
    /// Reports a reboot answer, then ends the console when it holds a system.
    void RebootCallback(const DomainServices::GenericResponse& answer);

    /// Where a backup the controller lists is fetched: its path cut at the backslashes (and
    /// slashes) into segments below "/Orn" of the controller at `host` ("10.0.0.5" or, for tests,
    /// "127.0.0.1:port"), each segment percent-encoded. Empty segments are dropped; throws
    /// std::invalid_argument for a host that cannot stand in a URL, a path without a segment, or
    /// a "." or ".." segment.
    static QUrl BackupAddress(const QString& host, const QString& path);
    /// The images of a takes-and-images backup of `root`: every event with an image file, every
    /// alert image, then each touch-screen template's horizontal and vertical backgrounds.
    static QList<TakesBackupImage> BackupImages(ConfigurationObjects::IMorv& root);

signals:
    /// One handler's work has ended (done, declined or failed): the handler's name.
    void Finished(const QString& handler);

private:
    void queue(const QString& handler, std::function<QCoro::Task<>()> work);
    static QCoro::Task<> restoreThenRebootAsync(QPointer<BackupAndRestore> self, Repositories::IConnectedMorvContext& connected,
                                                QCoro::Task<DomainServices::GenericResponse> restore, QString restoredText);
    static QCoro::Task<> runAsync(QPointer<BackupAndRestore> self, QString handler, std::function<QCoro::Task<>()> work);
    QCoro::Task<> listAsync(QString failure);
    QCoro::Task<> backupAsync();
    QCoro::Task<> downloadAsync(QString path);
    QCoro::Task<> restoreFromFileAsync();
    QCoro::Task<> restoreFromPathAsync(QString path);
    QCoro::Task<> deleteAsync(QString path);
    QCoro::Task<> backupTakesAsync();
    QCoro::Task<> restoreTakesAsync();
    void addItem(const QString& path);
    void exitConsole();

    QListWidget* m_list;
    QPushButton* m_backup;
    QPushButton* m_restore;
    QPushButton* m_backupTakes;
    QPushButton* m_restoreTakes;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace Views::Control
