#include "ui/control/backup/BackupAndRestore.h"

#include "config/actions/AlertImage.h"
#include "config/actions/Event.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/root/Morv.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/AsyncExtensions.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/helpers/UserOnlyFiles.h"
#include "platform/ServiceContainer.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/http/ControllerAddress.h"
#include "services/http/HttpTransfer.h"
#include "services/soap/XElement.h"
#include "strings/ApplicationStrings.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <pugixml.hpp>

#include <stdexcept>

namespace Views::Control {

namespace {

using Repositories::IFilePickers;
using Strings = Types::ApplicationStrings;
using Platform::ContentDialogButton;

const IFilePickers::FileType configurationBackup{QStringLiteral("Calderix Backup File"), {QStringLiteral(".jol")}};
const IFilePickers::FileType takesBackup{QStringLiteral("Calderix Backup Files"), {QStringLiteral(".wqd")}};
const char* const tagProperty = "Tag";

/// The path a list item's button carries; none for a button without a text tag.
std::optional<QString> pathOf(const QVariant& tag)
{
    if (tag.metaType() != QMetaType::fromType<QString>() || tag.toString().isEmpty())
        return std::nullopt;
    return tag.toString();
}

const std::shared_ptr<const Repositories::ContextShell>* shellOf(const std::shared_ptr<Repositories::IMorvContext>& context)
{
    auto* held = dynamic_cast<Repositories::InMemoryMorvContext*>(context.get());
    return held ? &held->Shell() : nullptr;
}

std::shared_ptr<IFilePickers> pickersOf(const std::shared_ptr<Repositories::IMorvContext>& context)
{
    const auto* shell = shellOf(context);
    if (!shell || !*shell || !(*shell)->Pickers)
        throw std::runtime_error("there is no file picker");
    return (*shell)->Pickers;
}

/// A file of `type` to write (`save`) or to read, picked by the operator; none when cancelled.
QCoro::Task<std::optional<QString>> pickAsync(std::shared_ptr<Repositories::IMorvContext> context, IFilePickers::FileType type, bool save)
{
    const std::shared_ptr<IFilePickers> pickers = pickersOf(context);
    QCoro::Task<std::optional<QString>> pick =
        save ? pickers->PickSaveFileAsync(std::move(type)) : pickers->PickOpenFileAsync({std::move(type)}, IFilePickers::StartFolder::Default);
    co_return co_await std::move(pick);
}

QString what(const std::exception& e) { return QString::fromUtf8(e.what()); }

std::shared_ptr<ITakesBackup> takeLibrary()
{
    auto takes = Platform::ServiceContainer::Application().Resolve<ITakesBackup>();
    if (!takes)
        throw std::runtime_error("there is no take library");
    return takes;
}

/// The backup file's one XML element; a text that is none names pugixml's reason and where it
/// stopped.
DomainServices::XElement parseBackup(const QByteArray& text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        throw std::runtime_error(QStringLiteral("%1 at offset %2").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset).toStdString());
    if (!document.document_element())
        throw std::runtime_error("the file holds no XML element");
    return DomainServices::XElement(document.document_element());
}

/// A backup holds the site's passwords: only this user may read the copy.
void writeWhole(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = Helpers::UserOnlyFiles::Write(path, bytes); !reason.isEmpty())
        throw std::runtime_error(reason.toStdString());
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

BackupAndRestore::BackupAndRestore(QWidget* parent)
    : QivPageBase(parent), m_list(new QListWidget(this)), m_backup(new QPushButton(QStringLiteral("Backup Configuration"), this)),
      m_restore(new QPushButton(QStringLiteral("Restore Configuration From File"), this)),
      m_backupTakes(new QPushButton(QStringLiteral("Backup Recorded Messages and Images"), this)),
      m_restoreTakes(new QPushButton(QStringLiteral("Restore Recorded Messages and Images"), this)),
      m_network(std::make_unique<QNetworkAccessManager>())
{
    SetTitle(Strings::Ctrl_Header_BackupRestore());
    m_list->setObjectName(QStringLiteral("LbBackups"));
    m_backup->setObjectName(QStringLiteral("btnBackup"));
    m_restore->setObjectName(QStringLiteral("btnRestore"));
    m_backupTakes->setObjectName(QStringLiteral("btnBackupTakes"));
    m_restoreTakes->setObjectName(QStringLiteral("btnRestoreTakes"));

    auto* configuration = new QHBoxLayout;
    configuration->addWidget(m_backup);
    configuration->addWidget(m_restore);
    configuration->addStretch();
    auto* takes = new QHBoxLayout;
    takes->addWidget(m_backupTakes);
    takes->addWidget(m_restoreTakes);
    takes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Configuration backups on the controller"), this));
    layout->addWidget(m_list, 1);
    layout->addLayout(configuration);
    layout->addWidget(new QLabel(QStringLiteral("Recorded messages, chimes, prompts and images"), this));
    layout->addLayout(takes);

    connect(m_backup, &QPushButton::clicked, this, &BackupAndRestore::btnBackup_Click);
    connect(m_restore, &QPushButton::clicked, this, &BackupAndRestore::btnRestore_Click);
    connect(m_backupTakes, &QPushButton::clicked, this, &BackupAndRestore::btnBackupTakes_Click);
    connect(m_restoreTakes, &QPushButton::clicked, this, &BackupAndRestore::btnRestoreTakes_Click);
}

BackupAndRestore::~BackupAndRestore() = default;

void BackupAndRestore::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    if (!ConnectedContext()) {
        GUI::Messages::SendError(QStringLiteral("Requires connection"));
        return;
    }
    queue(QStringLiteral("ApplyContext"), [this] { return listAsync(QStringLiteral("Error getting backup paths")); });
}

void BackupAndRestore::queue(const QString& handler, std::function<QCoro::Task<>()> work)
{
    // Queued on the page: a page gone before its turn starts nothing.
    QMetaObject::invokeMethod(
        this, [this, handler, work = std::move(work)] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(runAsync(this, handler, work)); },
        Qt::QueuedConnection);
}

QCoro::Task<> BackupAndRestore::runAsync(QPointer<BackupAndRestore> self, QString handler, std::function<QCoro::Task<>()> work)
{
    QCoro::Task<> running = work();
    co_await std::move(running);
    if (self)
        emit self->Finished(handler);
}

QStringList BackupAndRestore::ListedPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_list->count(); ++i)
        paths.append(m_list->item(i)->data(Qt::UserRole).toString());
    return paths;
}

void BackupAndRestore::FillPathsBox(const QStringList& paths)
{
    m_list->clear();
    for (const QString& path : paths)
        if (!path.isEmpty())
            addItem(path);
}

void BackupAndRestore::addItem(const QString& path)
{
    auto* item = new QListWidgetItem(m_list);
    item->setData(Qt::UserRole, path);
    auto* row = new QWidget(m_list);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(path, row);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, 1);
    const struct {
        const char* Name;
        const char* Text;
        void (BackupAndRestore::*Handler)(const QVariant&);
    } buttons[] = {{"BtnViewBackup", "Save a copy", &BackupAndRestore::BtnViewBackup_Click},
                   {"btnDeleteBackup", "Delete", &BackupAndRestore::btnDeleteBackup_Click},
                   {"btnRestoreFromDisk", "Restore", &BackupAndRestore::btnRestoreFromDisk_Click}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.Text), row);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setProperty(tagProperty, path);
        connect(button, &QPushButton::clicked, this, [this, button, handler = b.Handler] { (this->*handler)(button->property(tagProperty)); });
        layout->addWidget(button);
    }
    item->setSizeHint(row->sizeHint());
    m_list->setItemWidget(item, row);
}

QUrl BackupAndRestore::BackupAddress(const QString& host, const QString& path)
{
    QStringList segments = path.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        throw std::invalid_argument("the backup has no path");
    return Helpers::ControllerAddress::FromText(host).WebServerFile(segments);
}

QList<TakesBackupImage> BackupAndRestore::BackupImages(ConfigurationObjects::IMorv& root)
{
    QList<TakesBackupImage> images;
    for (const auto& item : root.Events()) {
        auto* event = dynamic_cast<ConfigurationObjects::Event*>(item.get());
        if (event && event->FileName() && !event->FileName()->isEmpty())
            images.append({QStringLiteral("Event Image: ") + event->Description().value_or(QString()), *event->FileName(), std::nullopt, {}, false});
    }
    for (const auto& item : root.AlertImages()) {
        auto* image = dynamic_cast<ConfigurationObjects::AlertImage*>(item.get());
        if (!image)
            continue;
        const auto category = image->Category();
        images.append({image->Description().value_or(QString()), image->FileName().value_or(QString()),
                       category ? category->Name() : std::nullopt, {}, false});
    }
    for (const auto& item : root.TouchMicTemplates()) {
        auto* touch = dynamic_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate*>(item.get());
        if (!touch)
            continue;
        const QString id = QString::number(touch->ID());
        if (const QByteArray bytes = touch->HorizontalBackgroundImageBytes(); !bytes.isEmpty())
            images.append({touch->DisplayString(), id + QStringLiteral(".png"), std::nullopt, bytes, true});
        if (const QByteArray bytes = touch->VerticalBackgroundImageBytes(); !bytes.isEmpty())
            images.append({touch->DisplayString(), id + QStringLiteral("_vertical.png"), std::nullopt, bytes, true});
    }
    return images;
}

// ---- Handlers ----

void BackupAndRestore::btnBackup_Click()
{
    queue(QStringLiteral("btnBackup_Click"), [this] { return backupAsync(); });
}

void BackupAndRestore::btnRestore_Click()
{
    queue(QStringLiteral("btnRestore_Click"), [this] { return restoreFromFileAsync(); });
}

void BackupAndRestore::btnRestoreFromDisk_Click(const QVariant& tag)
{
    const auto path = pathOf(tag);
    if (!path)
        return;
    queue(QStringLiteral("btnRestoreFromDisk_Click"), [this, path = *path] { return restoreFromPathAsync(path); });
}

void BackupAndRestore::btnDeleteBackup_Click(const QVariant& tag)
{
    const auto path = pathOf(tag);
    if (!path)
        return;
    queue(QStringLiteral("btnDeleteBackup_Click"), [this, path = *path] { return deleteAsync(path); });
}

void BackupAndRestore::BtnViewBackup_Click(const QVariant& tag)
{
    const auto path = pathOf(tag);
    if (!path)
        return;
    queue(QStringLiteral("BtnViewBackup_Click"), [this, path = *path] { return downloadAsync(path); });
}

void BackupAndRestore::btnBackupTakes_Click()
{
    queue(QStringLiteral("btnBackupTakes_Click"), [this] { return backupTakesAsync(); });
}

void BackupAndRestore::btnRestoreTakes_Click()
{
    queue(QStringLiteral("btnRestoreTakes_Click"), [this] { return restoreTakesAsync(); });
}

// ---- Work ----

QCoro::Task<> BackupAndRestore::listAsync(QString failure)
{
    const QPointer<BackupAndRestore> self(this);
    // Held for the whole operation: the connected context lives in it.
    const ContextPtr context = Context();
    try {
        auto* connected = ConnectedContext();
        if (!connected)
            co_return;
        QCoro::Task<QStringList> request = connected->GetBackupPathsAsync();
        const QStringList paths = co_await std::move(request);
        if (self)
            self->FillPathsBox(paths);
    } catch (...) {
        GUI::Messages::SendError(failure);
    }
}

QCoro::Task<> BackupAndRestore::backupAsync()
{
    const QPointer<BackupAndRestore> self(this);
    // Held for the whole operation: the connected context lives in it.
    const ContextPtr context = Context();
    try {
        auto* connected = ConnectedContext();
        if (!connected)
            co_return;
        QCoro::Task<QString> request = connected->BackupConfigAsync();
        const QString path = co_await std::move(request);
        if (path.isEmpty()) {
            GUI::Messages::SendError(QStringLiteral("Failed to generate backup"));
            co_return;
        }
        // The copy asks for a file name; the list is refreshed meanwhile, on its own.
        if (self) {
            self->queue(QStringLiteral("GetXmlCallback"), [page = self.data(), path] { return page->downloadAsync(path); });
            self->queue(QStringLiteral("GetPathsCallback"), [page = self.data()] { return page->listAsync(QStringLiteral("Error getting paths")); });
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error generating backup"));
    }
}

QCoro::Task<> BackupAndRestore::downloadAsync(QString path)
{
    const ContextPtr context = Context();
    if (!context)
        co_return;
    try {
        const auto root = context->ConfigSystem();
        const auto local = root ? root->LocalSystem() : nullptr;
        const QUrl address = BackupAddress(local ? local->IP().value_or(QString()) : QString(), path);
        QCoro::Task<Helpers::HttpResponse> get = Helpers::HttpTransfer::SendAsync(*m_network, QNetworkRequest(address), "GET");
        const Helpers::HttpResponse answer = co_await std::move(get);
        answer.EnsureSuccess();
        QCoro::Task<std::optional<QString>> pick = pickAsync(context, configurationBackup, true);
        const std::optional<QString> file = co_await std::move(pick);
        if (!file)
            co_return;
        // Kept as the controller sent it: the backup-file reader opens it as it is.
        writeWhole(*file, answer.Body);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error downloading backup"));
    }
}

QCoro::Task<> BackupAndRestore::restoreFromFileAsync()
{
    const QPointer<BackupAndRestore> self(this);
    const ContextPtr context = Context();
    auto* connected = ConnectedContext();
    if (!connected)
        co_return;
    QByteArray text;
    try {
        QCoro::Task<bool> ask = GUI::Messages::UserVerifyAsync(Strings::Ctrl_OverwriteXMLVerify(), ContentDialogButton::Secondary);
        if (!co_await std::move(ask))
            co_return;
        QCoro::Task<std::optional<QString>> pick = pickAsync(context, configurationBackup, false);
        const std::optional<QString> file = co_await std::move(pick);
        if (!file)
            co_return;
        text = readWhole(*file);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error restoring config"));
        co_return;
    }
    try {
        QCoro::Task<> restore = restoreThenRebootAsync(self, *connected, connected->RestoreConfigBackupXmlAsync(parseBackup(text)),
                                                       QStringLiteral("Successfully restored backup.  Rebooting device."));
        co_await std::move(restore);
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QStringLiteral("Error loading backup file: ") + what(e));
    }
}

QCoro::Task<> BackupAndRestore::restoreFromPathAsync(QString path)
{
    const QPointer<BackupAndRestore> self(this);
    // Held for the whole operation: the connected context lives in it.
    const ContextPtr context = Context();
    auto* connected = ConnectedContext();
    if (!connected)
        co_return;
    try {
        const QString question = path.endsWith(QLatin1String(".jol"), Qt::CaseInsensitive) ? Strings::Ctrl_OverwriteXMLVerify()
                                                                                           : Strings::Ctrl_OverwriteTakesVerify();
        QCoro::Task<bool> ask = GUI::Messages::UserVerifyAsync(question, ContentDialogButton::Secondary);
        if (!co_await std::move(ask))
            co_return;
        QCoro::Task<> restore = restoreThenRebootAsync(self, *connected, connected->RestoreConfigAsync(path),
                                                       QStringLiteral("Files restored.  Sending reboot request."));
        co_await std::move(restore);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error restoring backup"));
    }
}

QCoro::Task<> BackupAndRestore::restoreThenRebootAsync(QPointer<BackupAndRestore> self, Repositories::IConnectedMorvContext& connected,
                                                       QCoro::Task<DomainServices::GenericResponse> restore, QString restoredText)
{
    const DomainServices::GenericResponse restored = co_await std::move(restore);
    // A refused restore leaves the controller as it was: no reboot.
    if (!restored.Success) {
        GUI::Messages::SendError(QStringLiteral("Error restoring backup"));
        co_return;
    }
    // Told before the reboot request: its answer may never come.
    GUI::Messages::SendStatus(restoredText);
    QCoro::Task<DomainServices::GenericResponse> reboot = connected.RebootSystemAsync();
    const DomainServices::GenericResponse answer = co_await std::move(reboot);
    if (self)
        self->RebootCallback(answer);
}

void BackupAndRestore::RebootCallback(const DomainServices::GenericResponse& answer)
{
    if (answer.Success)
        GUI::Messages::SendStatus(QStringLiteral("System rebooting.  Please press reload once the device has completed rebooting."));
    else
        GUI::Messages::SendError(QStringLiteral("Error Rebooting: ")
                                 + (answer.Message && !answer.Message->isEmpty() ? *answer.Message : QStringLiteral("Unknown error")));
    exitConsole();
}

void BackupAndRestore::exitConsole()
{
    // The shell gives the exit only to a console that holds a system.
    const auto* shell = shellOf(Context());
    if (shell && *shell && (*shell)->ExitApplication)
        (*shell)->ExitApplication();
}

QCoro::Task<> BackupAndRestore::deleteAsync(QString path)
{
    const QPointer<BackupAndRestore> self(this);
    // Held for the whole operation: the connected context lives in it.
    const ContextPtr context = Context();
    auto* connected = ConnectedContext();
    if (!connected)
        co_return;
    try {
        QCoro::Task<bool> ask = GUI::Messages::UserVerifyDeletionAsync(path);
        if (!co_await std::move(ask))
            co_return;
        QCoro::Task<DomainServices::GenericResponse> remove = connected->DeleteFileRelativeAsync(path);
        co_await std::move(remove);
        QCoro::Task<QStringList> list = connected->GetBackupPathsAsync();
        const QStringList paths = co_await std::move(list);
        if (self)
            self->FillPathsBox(paths);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error deleting backup"));
    }
}

QCoro::Task<> BackupAndRestore::backupTakesAsync()
{
    const ContextPtr context = Context();
    if (!context)
        co_return;
    QList<TakesBackupImage> images;
    try {
        const auto root = context->ConfigSystem();
        if (!root)
            throw std::runtime_error("no configuration");
        images = BackupImages(*root);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error backing up Recorded Messages and Images."));
        co_return;
    }
    try {
        QCoro::Task<std::optional<QString>> pick = pickAsync(context, takesBackup, true);
        const std::optional<QString> file = co_await std::move(pick);
        if (!file)
            co_return;
        const std::shared_ptr<ITakesBackup> takes = takeLibrary();
        QCoro::Task<> wrap = takes->WrapPackageAsync(context, *file, std::move(images));
        co_await std::move(wrap);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error backing up takes"));
    }
}

QCoro::Task<> BackupAndRestore::restoreTakesAsync()
{
    const ContextPtr context = Context();
    if (!context)
        co_return;
    try {
        // Every take on the controller may be replaced: asked first, "No" the default.
        QCoro::Task<bool> ask = GUI::Messages::UserVerifyAsync(Strings::Ctrl_OverwriteTakesVerify(), ContentDialogButton::Secondary);
        if (!co_await std::move(ask))
            co_return;
        QCoro::Task<std::optional<QString>> pick = pickAsync(context, takesBackup, false);
        const std::optional<QString> file = co_await std::move(pick);
        if (!file)
            co_return;
        const std::shared_ptr<ITakesBackup> takes = takeLibrary();
        QCoro::Task<> restore = takes->RestorePackageAsync(context, *file);
        co_await std::move(restore);
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QStringLiteral("Error importing Recorded Message and Images Backup: ") + what(e));
    }
}

} // namespace Views::Control

#include "moc_BackupAndRestore.cpp"
