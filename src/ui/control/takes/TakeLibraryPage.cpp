#include "ui/control/takes/TakeLibraryPage.h"

#include "core/helpers/FailureText.h"

#include "config/actions/MorvTake.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "logging/Logger.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/TakeDuration.h"
#include "services/takes/TakeFileUpload.h"
#include "services/takes/TakePackageDownloads.h"
#include "strings/ApplicationStrings.h"
#include "ui/control/takes/TakeLibraryImporterDataContext.h"
#include "ui/control/takes/WavPlayback.h"
#include "ui/editors/takes/TakeLibraryImporterPopup.h"
#include "ui/framework/grid/SourceList.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::MorvTake;
using Extensions = ConfigurationObjects::Extensions::AsyncExtensions;
using Strings = Types::ApplicationStrings;
using Types::TakeTypes;
namespace DG = GUI::DataGrid;
using Root = RootListPage::Root;
using TakePtr = TakeLibraryPage::TakePtr;

GUI::ViewModelPtr asViewModel(const TakePtr& take) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(take); }

/// The list, selection and commands of one root list of takes.
RootListPage::Row listRow(const QString& objectName, const QString& title, const GUI::ReadOnlyObservableList<TakePtr>& (Root::*list)(),
                          TakePtr (Root::*selected)(), void (Root::*select)(const TakePtr&), const char* selectedProperty,
                          GUI::RelayCommand& (Root::*add)(), GUI::RelayCommand& (Root::*remove)(), const QString& addText,
                          const QString& removeText)
{
    RootListPage::Row row;
    row.ObjectName = objectName;
    row.Title = title;
    row.GridName = QStringLiteral("LstRecordedMessages");
    row.FormName = QStringLiteral("TakeForm");
    row.AddText = addText;
    row.RemoveText = removeText;
    row.Columns = {RootListPage::TextColumn("ID", "ID"), RootListPage::TextColumn("Description", "Description"),
                   RootListPage::TextColumn("File Name", "FileName"),
                   RootListPage::TextColumn("Volume (dB)", "VolumeAdjustment")};
    row.Items = [list](const RootListPage::RootPtr& root) { return DG::SourceList::Of(root, std::invoke(list, *root)); };
    row.Selected = [selected](Root& root) { return asViewModel(std::invoke(selected, root)); };
    row.Select = [select](Root& root, const GUI::ViewModelPtr& item) {
        std::invoke(select, root, std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IMorvTake>(item));
    };
    row.SelectedProperty = QLatin1String(selectedProperty);
    // The root's commands add (and select) and remove (after their own question).
    row.Add = [add, selected](Root& root) -> GUI::ViewModelPtr {
        std::invoke(add, root).Execute();
        return asViewModel(std::invoke(selected, root));
    };
    row.Remove = [remove](Root& root, const GUI::ViewModelPtr&) { std::invoke(remove, root).Execute(); };
    row.AskFirst = false;
    return row;
}

std::shared_ptr<Repositories::IFilePickers> pickersOf(Repositories::IMorvContext& context)
{
    auto* system = dynamic_cast<Repositories::InMemoryMorvContext*>(&context);
    const auto shell = system ? system->Shell() : nullptr;
    if (!shell || !shell->Pickers)
        throw std::runtime_error("There is no file picker");
    return shell->Pickers;
}

const Repositories::IFilePickers::FileType LibraryFileType{QStringLiteral("Calderix Recorded Message Library"), {QStringLiteral(".wqn")}};

} // namespace

TakeLibraryPage::Kind TakeLibraryPage::RecordedMessagesKind()
{
    Kind kind;
    kind.ObjectName = QStringLiteral("RecordedMessages");
    kind.Title = Strings::RecordedMessages();
    kind.TakeType = TakeTypes::Take;
    kind.PushOnlineOnly = true;
    kind.List = listRow(kind.ObjectName, kind.Title, &Root::Takes, &Root::CurrentlySelectedTake, &Root::SetCurrentlySelectedTake,
                        "CurrentlySelectedTake", &Root::AddTakeCommand, &Root::RemoveTakeCommand, tr("Add Recorded Message"),
                        tr("Remove Recorded Message"));
    return kind;
}

TakeLibraryPage::Kind TakeLibraryPage::ChimesKind()
{
    Kind kind;
    kind.ObjectName = QStringLiteral("Chimes");
    kind.Title = Strings::Chimes();
    kind.TakeType = TakeTypes::Chime;
    kind.List = listRow(kind.ObjectName, kind.Title, &Root::Chimes, &Root::CurrentlySelectedChime, &Root::SetCurrentlySelectedChime,
                        "CurrentlySelectedChime", &Root::AddChimeCommand, &Root::RemoveChimeCommand, tr("Add Chime"), tr("Remove Chime"));
    return kind;
}

TakeLibraryPage::Kind TakeLibraryPage::TelephonePromptsKind()
{
    Kind kind;
    kind.ObjectName = QStringLiteral("TelephonePrompts");
    kind.Title = Strings::Telephone();
    kind.TakeType = TakeTypes::TelephonePrompt;
    kind.FormName = QStringLiteral("PromptsForm");
    kind.PushOnlineOnly = true;
    kind.PushTag = QStringLiteral("Tel");
    kind.List = listRow(kind.ObjectName, kind.Title, &Root::TelephonePrompts, &Root::CurrentlySelectedTelephonePrompt,
                        &Root::SetCurrentlySelectedTelephonePrompt, "CurrentlySelectedTelephonePrompt", &Root::AddTelephonePromptCommand,
                        &Root::RemoveTelephonePromptCommand, tr("Add Prompt"), tr("Remove Prompt"));
    kind.List.FormName = kind.FormName;
    return kind;
}

TakeLibraryPage::TakeLibraryPage(Kind kind, QWidget* parent) : RootListPage(kind.List, parent), m_kind(std::move(kind))
{
    auto* transfers = new QHBoxLayout;
    const auto button = [this, transfers](const QString& text, const char* name) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QLatin1String(name));
        transfers->addWidget(made);
        return made;
    };
    auto* browse = button(tr("Upload WAV..."), "btnBrowseForTake");
    auto* play = button(Strings::Play(), "play");
    auto* adjust = button(tr("Adjust Volume"), "adjustVolume");
    m_push = button(tr("Push All"), "pushAllTakes");
    transfers->addStretch();
    auto* library = new QHBoxLayout;
    auto* exportButton = new QPushButton(tr("Export Library..."), this);
    exportButton->setObjectName(QStringLiteral("btnExportTakeLibrary"));
    auto* importButton = new QPushButton(tr("Import Library..."), this);
    importButton->setObjectName(QStringLiteral("btnImportTakeLibrary"));
    library->addWidget(exportButton);
    library->addWidget(importButton);
    library->addStretch();
    ExtraArea()->addLayout(transfers);
    ExtraArea()->addLayout(library);
    if (m_kind.PushOnlineOnly)
        RegisterOnlineControl(m_push);

    connect(browse, &QPushButton::clicked, this, [this] { btnBrowseForTake_Click(SelectedTake()); });
    connect(play, &QPushButton::clicked, this, [this] { play_Click(SelectedTake()); });
    connect(adjust, &QPushButton::clicked, this, [this] { adjustVolume_Click(SelectedTake()); });
    connect(m_push, &QPushButton::clicked, this, [this] { pushAllTakes_Click(m_kind.PushTag); });
    connect(exportButton, &QPushButton::clicked, this, [this] { btnExportTakeLibrary_Click(); });
    connect(importButton, &QPushButton::clicked, this, [this] { btnImportTakeLibrary_Click(); });
}

TakeLibraryPage::~TakeLibraryPage() = default;

TakeLibraryPage::TakePtr TakeLibraryPage::SelectedTake() const
{
    return std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IMorvTake>(SelectedItem());
}

void TakeLibraryPage::TransferEnd::operator()(QPointer<TakeLibraryPage>* page) const
{
    if (*page)
        (*page)->m_transferRunning = false;
    delete page;
}

TakeLibraryPage::TransferHold TakeLibraryPage::beginTransfer()
{
    if (m_transferRunning) {
        GUI::Messages::SendError(QStringLiteral("A transfer is already running"));
        return nullptr;
    }
    m_transferRunning = true;
    return TransferHold(new QPointer<TakeLibraryPage>(this));
}

void TakeLibraryPage::btnBrowseForTake_Click(const TakePtr& tag)
{
    QMetaObject::invokeMethod(this, [this, tag] { Extensions::Forget(BrowseForTakeAsync(tag)); }, Qt::QueuedConnection);
}

void TakeLibraryPage::play_Click(const TakePtr& tag)
{
    QMetaObject::invokeMethod(this, [this, tag] { Extensions::Forget(PlayAsync(tag)); }, Qt::QueuedConnection);
}

void TakeLibraryPage::adjustVolume_Click(const TakePtr& tag)
{
    QMetaObject::invokeMethod(this, [this, tag] { Extensions::Forget(AdjustVolumeAsync(tag)); }, Qt::QueuedConnection);
}

void TakeLibraryPage::pushAllTakes_Click(const std::optional<QString>& tag)
{
    QMetaObject::invokeMethod(this, [this, tag] { Extensions::Forget(PushAllTakesAsync(tag)); }, Qt::QueuedConnection);
}

void TakeLibraryPage::btnExportTakeLibrary_Click()
{
    QMetaObject::invokeMethod(this, [this] { Extensions::Forget(ExportTakeLibraryAsync()); }, Qt::QueuedConnection);
}

void TakeLibraryPage::btnImportTakeLibrary_Click()
{
    QMetaObject::invokeMethod(this, [this] { Extensions::Forget(ImportTakeLibraryAsync()); }, Qt::QueuedConnection);
}

QCoro::Task<> TakeLibraryPage::BrowseForTakeAsync(TakePtr tag)
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    if (!context)
        co_return;
    try {
        const auto pickers = pickersOf(*context);
        auto picked = pickers->PickOpenFileAsync({{QStringLiteral("WAV"), {QStringLiteral(".wav")}}},
                                                 Repositories::IFilePickers::StartFolder::Default);
        const std::optional<QString> path = co_await std::move(picked);
        if (!path || !self)
            co_return;
        if (!context->UserHasRole(QLatin1String(InstallerRole))) {
            GUI::Messages::SendError(QStringLiteral("No user logged in to perform this action"));
            co_return;
        }
        if (!context->ConfigSystem()->LocalSystem() || !tag)
            co_return;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read " + path->toStdString() + ": " + file.errorString().toStdString());
        QByteArray bytes = file.readAll();
        file.close();
        // A file that is no WAV never reaches the controller (an empty one is sent as it is).
        if (!bytes.isEmpty())
            (void)Repositories::TakeDuration::Seconds(bytes, *path);
        const TransferHold hold = beginTransfer();
        if (!hold)
            co_return;
        GUI::Messages::SendStatus(QStringLiteral("Sending WAV file to Morv"));
        auto upload = uploadTakeFileAsync(tag, std::move(bytes));
        co_await std::move(upload);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Uploading a take failed");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error uploading take"));
    }
}

QCoro::Task<> TakeLibraryPage::uploadTakeFileAsync(TakePtr take, QByteArray bytes)
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    const QString name = take->DisplayString();
    // The name the file will have; the take keeps its old one until the controller has the file.
    const QString fileName = MorvTake::CreateFilename(take->ID());
    GUI::Messages::SendStatus(QStringLiteral("Beginning upload for <%1>").arg(name));
    m_currentBytesOffset = 0;
    auto send = Repositories::TakeFileUpload::SendAsync(*context, std::move(bytes));
    const Repositories::TakeFileUpload::Sent sent = co_await std::move(send);
    if (!self)
        co_return;
    m_currentBytesOffset = sent.Offset;
    if (sent.Refused) {
        GUI::Messages::SendError(QStringLiteral("Error uploading <%1>: %2").arg(name, sent.Refused->Message.value_or(QString())));
        co_return;
    }
    const auto local = context->ConfigSystem()->LocalSystem();
    auto end = context->EndTakeFileUploadAsync(local ? local->SystemNumber() : 1, fileName, take->TakeType());
    const DomainServices::GenericResponse closed = co_await std::move(end);
    if (!self)
        co_return;
    if (!closed.Success) {
        GUI::Messages::SendError(QStringLiteral("Error uploading <%1>: %2").arg(name, closed.Message.value_or(QString())));
        co_return;
    }
    auto* owned = dynamic_cast<MorvTake*>(take.get());
    if (owned)
        owned->SetFileName(fileName);
    try {
        auto read = context->GetTakeFileDurationAsync(fileName);
        const float seconds = co_await std::move(read);
        if (self && owned)
            owned->SetDurationSeconds(seconds);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Reading the length of {File} failed", fileName);
        // The upload itself went through: the controller keeps the file under its new name.
        if (self)
            GUI::Messages::SendError(QStringLiteral("<%1> was uploaded as %2, but its length could not be read from the controller: %3")
                                         .arg(name, fileName, Helpers::FailureText::Of(std::current_exception())));
    }
}

QCoro::Task<> TakeLibraryPage::PlayAsync(TakePtr tag)
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    if (!context || !tag)
        co_return;
    const QString fileName = tag->FileName().value_or(QString());
    if (fileName.isEmpty())
        co_return;
    const TransferHold hold = beginTransfer();
    if (!hold)
        co_return;
    const QString name = tag->DisplayString();
    std::optional<QByteArray> bytes;
    try {
        auto begin = context->BeginTakeFileDownloadAsync(fileName, tag->TakeType());
        const DomainServices::GenericResponse opened = co_await std::move(begin);
        if (!self)
            co_return;
        if (!opened.Success) {
            GUI::Messages::SendError(QStringLiteral("Error downloading <%1>: %2").arg(name, opened.Message.value_or(QString())));
            co_return;
        }
        auto fetch = Repositories::TakePackageDownloads::FetchFileAsync(*context, Repositories::TakePackage::Limits::FromSettings().MaxEntryBytes);
        bytes = co_await std::move(fetch);
        if (!self)
            co_return;
        if (!bytes) {
            GUI::Messages::SendError(QStringLiteral("Error downloading <%1>").arg(name));
            co_return;
        }
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Downloading {File} failed", fileName);
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error downloading take"));
        co_return;
    }
    try {
        ViewModels::Configuration::PlayWav(*bytes, name);
    } catch (const std::exception& failure) {
        Logging::Logger::Warning(failure, "Playing {File} failed", fileName);
    }
}

QCoro::Task<> TakeLibraryPage::AdjustVolumeAsync(TakePtr tag)
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    auto* online = ConnectedContext();
    if (!online || !tag)
        co_return;
    const QString fileName = tag->FileName().value_or(QString());
    if (fileName.isEmpty())
        co_return;
    try {
        const auto factor = float(std::pow(10.0, tag->VolumeAdjustment().value_or(0) / 20.0));
        auto adjust = online->AdjustTakeFileVolumeAsync(fileName, factor);
        const DomainServices::GenericResponse answer = co_await std::move(adjust);
        if (!self)
            co_return;
        // Only an adjustment the controller made now lives in the file.
        if (!answer.Success) {
            GUI::Messages::SendError(QStringLiteral("Error adjusting volume"));
            co_return;
        }
        if (auto* owned = dynamic_cast<MorvTake*>(tag.get()))
            owned->SetVolumeAdjustment(0.0);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Adjusting the volume of {File} failed", fileName);
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error adjusting volume"));
    }
}

QCoro::Task<> TakeLibraryPage::PushAllTakesAsync(std::optional<QString> tag)
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    auto* online = ConnectedContext();
    if (!online || !context || !context->ConfigSystem()->LocalSystem())
        co_return;
    try {
        auto asked = GUI::Messages::UserVerifyAsync(Strings::VerifyPushAllMessages());
        const bool yes = co_await std::move(asked);
        if (!yes || !self)
            co_return;
        const auto local = context->ConfigSystem()->LocalSystem();
        if (!local)
            co_return;
        GUI::Messages::SendStatus(tag == QLatin1String("Tel") ? Strings::PushingAllTakesTel() : Strings::PushingAllTakes());
        auto push = online->PushAllTakesAsync(local->SystemNumber());
        const DomainServices::GenericResponse answer = co_await std::move(push);
        if (!self)
            co_return;
        if (answer.Success)
            GUI::Messages::SendStatus(Strings::PushTakesInitiated());
        else
            GUI::Messages::SendError(Strings::ErrorInitiatingPushTakes());
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Pushing the takes failed");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error pushing takes"));
    }
}

QCoro::Task<> TakeLibraryPage::ExportTakeLibraryAsync()
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    if (!context)
        co_return;
    std::shared_ptr<ViewModels::Configuration::TakeLibraryImporterDataContext> importer;
    std::optional<QString> path;
    ViewModels::Configuration::TakeLibraryImporterDataContext::TakeList library;
    try {
        const auto root = context->ConfigSystem();
        const auto& list = m_kind.TakeType == TakeTypes::Chime             ? root->Chimes()
                           : m_kind.TakeType == TakeTypes::TelephonePrompt ? root->TelephonePrompts()
                                                                           : root->Takes();
        library = list.items();
        importer = std::make_shared<ViewModels::Configuration::TakeLibraryImporterDataContext>(context);
        auto picked = pickersOf(*context)->PickSaveFileAsync(LibraryFileType);
        path = co_await std::move(picked);
    } catch (const std::exception& failure) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error exporting Recorded Messages: ") + QString::fromUtf8(failure.what()));
        co_return;
    }
    if (!path || !self)
        co_return;
    const TransferHold hold = beginTransfer();
    if (!hold)
        co_return;
    try {
        using Slot = std::optional<ViewModels::Configuration::TakeLibraryImporterDataContext::TakeList>;
        const auto slot = [&](TakeTypes type) { return m_kind.TakeType == type ? Slot(library) : Slot(); };
        auto wrap = importer->WrapPackage(*path, slot(TakeTypes::Take), slot(TakeTypes::Chime), slot(TakeTypes::TelephonePrompt), std::nullopt);
        co_await std::move(wrap);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Exporting a take library failed");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error exporting take library"));
    }
}

QCoro::Task<> TakeLibraryPage::ImportTakeLibraryAsync()
{
    const QPointer<TakeLibraryPage> self(this);
    const ContextPtr context = Context();
    if (!context)
        co_return;
    if (m_transferRunning) {
        GUI::Messages::SendError(QStringLiteral("A transfer is already running"));
        co_return;
    }
    try {
        auto picked = pickersOf(*context)->PickOpenFileAsync({LibraryFileType}, Repositories::IFilePickers::StartFolder::Default);
        const std::optional<QString> path = co_await std::move(picked);
        if (!path || !self)
            co_return;
        auto importer = std::make_shared<ViewModels::Configuration::TakeLibraryImporterDataContext>(context);
        auto unwrap = importer->UnwrapPackageAsync(*path, m_kind.TakeType, false);
        co_await std::move(unwrap);
        if (!self)
            co_return;
        const auto host = GUI::Messages::DialogHost();
        if (!host)
            throw std::runtime_error("There is no dialog host");
        const TransferHold hold = beginTransfer();
        if (!hold)
            co_return;
        Controls::TakeLibraryImporterPopup popup(context);
        popup.SetDataContext(importer);
        auto shown = Helpers::DialogExtensions::ShowSingleAsync(*host, popup);
        co_await std::move(shown);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Importing a take library failed");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error importing Recorded Message Library. ") + QString::fromUtf8(failure.what()));
    }
}

} // namespace Views::Configuration

#include "moc_TakeLibraryPage.cpp"
