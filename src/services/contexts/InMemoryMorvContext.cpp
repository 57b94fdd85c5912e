/*
 * Runs a system from its local folder: it loads the stored site into a configuration root, saves
 * that root back, and answers transfer and zone requests from files and from the object tree. Work
 * on files mostly runs on a pool thread with copies of what it needs, while the context's own
 * fields and signals stay on the UI thread. LoadAllDataAsync runs LoadBaseDataAsync when nothing
 * is loaded yet and then fetches the pictures; PerformSaveAsync collects the record, images,
 * partner and state and writes them together. An upload goes begin, chunks, end around
 * m_uploadStream; a download goes begin, chunks around m_fileStream and m_downloadAtEnd.
 */
#include "services/contexts/InMemoryMorvContext.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/LocalMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/devices/Device.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "config/root/Morv.h"
#include "config/root/LoadCompletion.h"
#include "config/root/MorvDefaulter.h"
#include "config/root/SoundcardAdmission.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/ObjectHandOver.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "logging/Logger.h"
#include "model/json/Json.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/GoOnlineSequence.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/contexts/IMorvRepository.h"
#include "services/contexts/IMorvWindowFactory.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/StoredSystem.h"
#include "services/contexts/SystemFolder.h"
#include "services/contexts/TakeDuration.h"
#include "services/contexts/ZoneLookup.h"
#include "services/soap/Authorization.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>

#include <pugixml.hpp>

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Repositories {

using ConfigurationObjects::Extensions::AsyncExtensions;

namespace {

using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;

const QString ImagesFolder = QStringLiteral("images");
const QString TemplatesFolder = QStringLiteral("templates");
const QString TakesFolder = QStringLiteral("takes");
// The two documents of a compared save; nothing in the console reads them back.
const QString CurrentTotalFile = QStringLiteral("currentTotal.xml");
const QString LoadedTotalFile = QStringLiteral("loadedTotal.xml");

/// A path's entries. GCC 12 miscompiles a braced list whose array lives in a coroutine's frame, so
/// the coroutines build their paths here.
template <class... Parts>
QStringList entriesOf(const Parts&... parts)
{
    return QStringList{QString(parts)...};
}

// Template 7 gives "7.png" and "7_vertical.png". Loading, saving and the upload endings all build
// the name here, so that they meet at the same file.
QString templateImageName(qint32 templateId, bool vertical)
{
    return QString::number(templateId) + (vertical ? QStringLiteral("_vertical.png") : QStringLiteral(".png"));
}

/// The one choice of the export's save picker (built outside the coroutine: see entriesOf).
IFilePickers::FileType archiveFileType()
{
    return IFilePickers::FileType{QStringLiteral("CALDERIX Controller Files"), QStringList{QStringLiteral(".wqr")}};
}

QString refusedName(const QString& name) { return QStringLiteral("\"%1\" is not a plain file name").arg(name); }

/// The XML library's indented form of a document, with its declaration.
QByteArray indentedXml(const DomainServices::XElement& element)
{
    pugi::xml_document document;
    // An empty element adds no root, and the text then holds just the declaration.
    if (!element.IsEmpty())
        document.append_copy(element.Root());
    // The library hands its output over in pieces; they are appended in the order they arrive.
    struct Collect : pugi::xml_writer {
        QByteArray text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), qsizetype(size)); }
    } collect;
    document.save(collect, "  ", pugi::format_default, pugi::encoding_utf8);
    return collect.text;
}

// Matches fully transparent white alone. Transparent black (0, 0, 0, 0), which Qt calls
// transparent, does not count, and loadImagesAsync then fetches no background pictures for the
// template.
bool isTransparent(const QColor& colour)
{
    return colour.alpha() == 0 && colour.red() == 255 && colour.green() == 255 && colour.blue() == 255;
}

/// A new record filled by the object, when it exists and reads into records of that kind.
template <class Record, class Object>
std::optional<Record> recordOf(const std::shared_ptr<Object>& object)
{
    // The cast covers two cases at once: a null object and an object that cannot fill this kind of
    // record both give none.
    auto* parser = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<Record>*>(object.get());
    if (!parser)
        return std::nullopt;
    Record record{};
    parser->ApplyToModel(record);
    return record;
}

/// The object's own change mark (not its children's).
template <class Object>
bool ownMark(Object* object)
{
    const auto* base = dynamic_cast<const GUI::QivViewModelBase*>(object);
    // An object without a change mark counts as changed, so keepOwnMark leaves it alone.
    return !base || base->IsDirty();
}

/// Takes back the mark a stored part set on an object that was clean before it.
template <class Object>
void keepOwnMark(Object* object, bool wasDirty)
{
    if (auto* base = dynamic_cast<GUI::QivViewModelBase*>(object); base && !wasDirty)
        base->setProperty("IsDirty", false);
}

} // namespace

// The root must not be null: most methods use m_configSystem without testing it, so the
// constructor refuses a null one at once.
InMemoryMorvContext::InMemoryMorvContext(RootPtr configSystem)
    : m_buffer(DownloadChunkSize, Qt::Uninitialized), m_configSystem(std::move(configSystem))
{
    if (!m_configSystem)
        throw std::invalid_argument("A context needs a configuration root");
    // Runs before the commands exist, which is why SetState tests m_goOnlineCommand before it
    // refreshes it.
    SetState(ControllerState::Offline);
    // The command can run in any state except Online, and not while a run is under way. Its
    // failure text is empty, so the operator sees the bare reason; the export command puts its own
    // words in front.
    m_goOnlineCommand = std::make_unique<GUI::RelayCommand>(
        [this] {
            AsyncExtensions::Forget(runCommandAsync(&InMemoryMorvContext::m_goingOnline, &InMemoryMorvContext::GoOnlineAsync, QString()));
        },
        [this] { return m_state != ControllerState::Online && !m_goingOnline; });
    m_saveCommand = std::make_unique<GUI::RelayCommand>(
        [this] {
            AsyncExtensions::Forget(runCommandAsync(&InMemoryMorvContext::m_exporting, &InMemoryMorvContext::ExportAsync,
                                                    QStringLiteral("Error exporting system: ")));
        },
        [this] { return !m_exporting; });
}

InMemoryMorvContext::~InMemoryMorvContext() = default;

// ---- Properties ----

template <class T>
bool InMemoryMorvContext::setObservable(T& field, const T& value, const char* name)
{
    if (field == value)
        return false;
    field = value;
    emit PropertyChanged(QLatin1String(name));
    return true;
}

void InMemoryMorvContext::SetSkerritedSystem(const RemotePtr& value) { setObservable(m_skerritedSystem, value, "SkerritedSystem"); }

void InMemoryMorvContext::SetState(ControllerState value)
{
    // Whether going online is possible depends on the state, so the command is told after a real
    // change.
    if (setObservable(m_state, value, "State") && m_goOnlineCommand)
        m_goOnlineCommand->RaiseCanExecuteChanged();
}

void InMemoryMorvContext::SetDisplayString(const QString& value) { setObservable(m_displayString, value, "DisplayString"); }

void InMemoryMorvContext::SetIsLoading(bool value) { setObservable(m_isLoading, value, "IsLoading"); }

void InMemoryMorvContext::SetSystemNetwork(const std::optional<DomainServices::NetworkDescription>& value)
{
    setObservable(m_systemNetwork, value, "SystemNetwork");
}

void InMemoryMorvContext::SetMainWindow(IMorvMainWindow* value) { setObservable(m_mainWindow, value, "MainWindow"); }

qint32 InMemoryMorvContext::SystemNumber()
{
    const auto local = m_configSystem->LocalSystem();
    return local ? local->SystemNumber() : 1;
}

// Keeps the device list in step with the flag: true adds an LIR device when the local controller
// lists none, false removes the first one it lists. Setting true again while one is listed adds no
// second.
void InMemoryMorvContext::SetIsM347(bool value)
{
    using ConfigurationObjects::Devices::Device;
    m_isM347 = value;
    const auto local = m_configSystem->LocalSystem();
    // Gives null both when there is no local controller and when its list holds no LIR device.
    auto firstLir = [&]() -> std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> {
        if (!local)
            return nullptr;
        for (const auto& device : local->DeviceList()) {
            if (device && device->Type() == Types::DeviceTypes::LIR)
                return device;
        }
        return nullptr;
    };
    if (value) {
        if (firstLir())
            return;
        auto device = std::make_shared<Device>(m_configSystem.get(), Types::DeviceTypes::LIR);
        device->SetOwnerDeviceID(-1);
        m_configSystem->AddDevice(device);
    } else if (const auto lir = firstLir()) {
        m_configSystem->RemoveDevice(lir);
    }
}

// The identifier belongs to the root, not to the context. systemFolder() is built from it on each
// call, so exchanging the root for one with another identifier also changes the folder that later
// reads and writes use.
QUuid InMemoryMorvContext::Uid() { return m_configSystem->UId(); }

SystemFolder InMemoryMorvContext::systemFolder() { return SystemFolder(Uid()); }

QString InMemoryMorvContext::localControllerName() { return LocalControllerName(*m_configSystem); }

QString InMemoryMorvContext::LocalControllerName(ConfigurationObjects::Morv& root)
{
    const auto local = root.LocalSystem();
    const auto name = local ? local->Description() : std::nullopt;
    // A missing controller, a missing description and an empty description all fall back to
    // NewControllerName, so the result is not an empty name taken from the root.
    return name && !name->isEmpty() ? *name : QLatin1String(NewControllerName);
}

InMemoryMorvContext::GenericResponse InMemoryMorvContext::response(bool success, const QString& message)
{
    GenericResponse answer;
    answer.Success = success;
    // A null string leaves the message unset, while an empty string that is not null would be
    // stored as a message.
    if (!message.isNull())
        answer.Message = message;
    return answer;
}

// ---- Roles, changes and the window ----

bool InMemoryMorvContext::UserHasRole(const QString&) { return true; }

bool InMemoryMorvContext::HasUnsavedChanges()
{
    // In the two standby modes edits do not count as unsaved, whatever the root reports.
    const auto mode = CurrentMode();
    if (mode == MorvSystemMode::smSkerritActive || mode == MorvSystemMode::smSkerritMonitoring)
        return false;
    return !m_configSystem->GetDirtyObjects().isEmpty();
}

// Decides whether a closing window must stay. Online, the operator is asked, and agreeing closes
// without saving; in the other states the edits are saved to the local folder without a question.
// When nothing needs saving, it goes straight to the closing part, which lets go of the window.
QCoro::Task<bool> InMemoryMorvContext::CheckForUnsavedChanges()
{
    const auto mode = CurrentMode();
    const bool modeSaves = mode != MorvSystemMode::smSkerritActive && mode != MorvSystemMode::smSkerritMonitoring
                           && mode != MorvSystemMode::smM236Tel;
    // This context grants every role, so the role test matters only where UserHasRole is
    // overridden. HasUnsavedChanges comes last and is evaluated only when role and mode allow a
    // save.
    if (UserHasRole(QLatin1String(Authorization::WQRInstaller)) && modeSaves && HasUnsavedChanges()) {
        if (m_state == ControllerState::Online) {
            // Without a window nobody can be asked, and the close goes ahead.
            if (m_mainWindow) {
                const bool close = co_await GUI::Messages::UserVerifyAsync(
                    QStringLiteral("Changes have been detected.  If the app is closed without saving, these changes will "
                                   "not be applied to the controller. Are you sure you want to close?"),
                    Platform::ContentDialogButton::Primary);
                if (!close)
                    co_return true;
            }
        } else {
            // Offline and NonCommunicative alike: the edits are kept on this console. A save that
            // fails keeps the window open, so that nothing is lost unseen.
            try {
                co_await PerformSaveAsync();
            } catch (const std::exception& error) {
                GUI::Messages::SendError(QStringLiteral("Problem Saving Configuration: ") + QString::fromUtf8(error.what()));
                co_return true;
            }
        }
    }
    // Reached only when the window may close. A return of true above leaves both the window
    // pointer and the display name as they were.
    SetMainWindow(nullptr);
    SetDisplayString(localControllerName());
    co_return false;
}

std::unique_ptr<IMorvMainWindow> InMemoryMorvContext::CreateWindow()
{
    // A factory has to be set before the first window is asked for; its absence is a programming
    // error, not a null window.
    if (!m_windowFactory)
        throw std::logic_error("No window factory has been given to the context");
    return m_windowFactory->CreateWindow(*this);
}

void InMemoryMorvContext::Navigate(const QMetaObject& type, const QVariantList& parameters)
{
    // Without a window the request is dropped, not kept for a window that opens later.
    if (m_mainWindow)
        m_mainWindow->NavigateToPage(type, Uid(), parameters);
}

// ---- Commands ----

QCoro::Task<> InMemoryMorvContext::runCommandAsync(bool InMemoryMorvContext::*busy, QCoro::Task<> (InMemoryMorvContext::*work)(),
                                                  QString failureText)
{
    // Going online may end with the repository letting this context go.
    const QPointer<InMemoryMorvContext> self(this);
    // Both commands are refreshed when the flag is set and again when it is cleared, since their
    // availability is computed from the flags. The lambda uses the context itself, so after the
    // await it may run only if the context still exists.
    auto setBusy = [this, busy](bool value) {
        this->*busy = value;
        m_goOnlineCommand->RaiseCanExecuteChanged();
        m_saveCommand->RaiseCanExecuteChanged();
    };
    setBusy(true);
    // The caller forgets the task, so a failure has to be reported here. Catching it also lets the
    // code go on to clear the flag; otherwise the command would stay disabled after one failed
    // run.
    try {
        co_await (this->*work)();
    } catch (const std::exception& error) {
        Logging::Logger::Warning("A command of the system failed: {Reason}", QString::fromUtf8(error.what()));
        GUI::Messages::SendError(failureText + QString::fromUtf8(error.what()));
    }
    if (self)
        setBusy(false);
}

QCoro::Task<> InMemoryMorvContext::GoOnlineAsync() { co_await GoOnlineSequence::RunAsync(*this); }

QCoro::Task<> InMemoryMorvContext::ExportAsync()
{
    // A copy of the shared pointer: the shell is needed again after the picker closes, and by then
    // the context that held it may have gone.
    const std::shared_ptr<const ContextShell> shell = m_shell;
    const std::shared_ptr<IFilePickers> pickers = shell ? shell->Pickers : nullptr;
    if (!pickers)
        throw std::runtime_error("There is no file picker to choose the archive with");
    const QPointer<InMemoryMorvContext> self(this);
    const std::optional<QString> file = co_await pickers->PickSaveFileAsync(archiveFileType());
    // A cancelled picker is no error and ends the export silently. The same line leaves when the
    // context went away while the picker was open, because Uid() below needs it.
    if (!file || !self)
        co_return;
    // The shell holds the repository weakly, so it can have gone by now; the export then fails
    // with a message instead of using a null pointer.
    const std::shared_ptr<IMorvRepository> repository = shell->Repository.lock();
    if (!repository)
        throw std::runtime_error("Could not get IMorvRepository");
    co_await repository->SaveSystemAsync(Uid(), *file);
}

// ---- Folder and files ----

QCoro::Task<std::optional<QString>> InMemoryMorvContext::GetSystemFolderAsync(bool create)
{
    // systemFolder() is evaluated here, on the calling thread. The pool thread receives a copy of
    // the folder and does not reach into the context, which may change or go meanwhile. The other
    // file methods follow the same pattern.
    const auto work = [folder = systemFolder(), create] { return folder.Open(create); };
    co_return co_await onPool(work);
}

QCoro::Task<> InMemoryMorvContext::SaveFileAsync(QByteArray text, QStringList pathEntries)
{
    const auto work = [folder = systemFolder(), text = std::move(text), entries = std::move(pathEntries)] {
        folder.Write(entries, text);
    };
    co_await onPool(work);
}

QCoro::Task<std::optional<QByteArray>> InMemoryMorvContext::LoadFileAsync(QStringList pathEntries)
{
    // A storage failure is answered as none here, whereas LoadFileTextAsync lets it through to its
    // caller.
    try {
        const auto work = [folder = systemFolder(), entries = std::move(pathEntries)] { return folder.ReadOrCreate(entries); };
        co_return co_await onPool(work);
    } catch (const StorageError&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> InMemoryMorvContext::LoadFileTextAsync(QStringList pathEntries)
{
    const auto work = [folder = systemFolder(), entries = std::move(pathEntries)]() -> std::optional<QString> {
        const auto bytes = folder.Read(entries);
        // A file without content to give is none; text that exists is decoded with its joined
        // path, such as "images/a.txt", at hand to name the file.
        if (!bytes)
            return std::nullopt;
        return StoredSystem::Utf8Text(*bytes, entries.join(u'/'));
    };
    co_return co_await onPool(work);
}

QCoro::Task<> InMemoryMorvContext::DeleteLocalFilesAsync()
{
    const auto work = [folder = systemFolder()] { folder.RemoveAll(); };
    co_await onPool(work);
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::SuccessAsync() { co_return response(true); }

// ---- Load ----

namespace {

// What the building of a stored site's objects tells its context, and how far it came.
struct StoredBuild {
    // The stored record has modules that the stored sound card does not admit. They are held
    // instead of dropped, and the load later words a notice about them.
    bool HoldsModules = false;
    // Set once the partner's file was read.
    std::shared_ptr<ConfigurationObjects::RemoteMorvSystem> Partner;
    // True once the main record is in the root, even if one of its side parts fails afterwards.
    // The display name may then be taken from the root.
    bool RecordRead = false;
    // The defaults, the implied devices and the load's completion ran with the objects.
    bool Completed = false;
};

// The steps of a stored site's load that build its objects, in order: the sound card (the Dante
// module lists and the remote transports depend on it; without a stored card it stays unknown, and
// the modules stay as read), the partner, the record and its side parts. A failed step throws, and
// those before it stay applied.
void buildStored(ConfigurationObjects::Morv& root, const StoredSystem& stored, StoredBuild& built)
{
    if (stored.Settings && stored.Settings->SoundcardType) {
        root.SetSoundcardType(*stored.Settings->SoundcardType);
        built.HoldsModules = ConfigurationObjects::SoundcardAdmission::DropsModulesOf(*stored.Settings->SoundcardType, stored.Record);
        // Has to come before the record is parsed, because parsing is what brings the modules in.
        if (built.HoldsModules)
            root.HoldNetworkAudioUnits();
    }
    stored.ThrowIfFailedAt(StoredSystem::Step::Settings);
    if (stored.HasPartner) {
        auto partner = std::make_shared<ConfigurationObjects::RemoteMorvSystem>();
        // A partner without a readable record still yields an empty partner object, so the system
        // counts as standing by.
        if (stored.Partner)
            partner->ParseModel(*stored.Partner);
        built.Partner = std::move(partner);
    }
    stored.ThrowIfFailedAt(StoredSystem::Step::Partner);
    try {
        // Parse errors are rethrown as a storage error that begins with the name of the
        // configuration file, so the message says which file was at fault.
        root.ParseModel(stored.Record);
    } catch (const std::exception& error) {
        throw StorageError(QStringLiteral("%1: %2").arg(QLatin1String(StoredSystem::ConfigurationFile), QString::fromUtf8(error.what())));
    }
    built.RecordRead = true;
    root.ParseToneScheduleModel(stored.Record);
    root.ParseGroupsModel(stored.Record);
    root.ParseMicPasswordsModel(stored.Record);
}

// The defaults and the implied devices: on the UI thread, where the defaults may ask.
QCoro::Task<> completeStoredAsync(std::shared_ptr<ConfigurationObjects::Morv> root)
{
    // The defaults come first and the implied devices follow. Without a local controller no
    // devices are filled out.
    co_await ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get());
    if (root->LocalSystem())
        root->FillOutDevices();
}

// A stored site read and built on a worker thread into a root of its own, handed to the UI thread
// as one. The record is dropped there too: copying or freeing a large site's record would hold the
// window up as well. What the load still needs of the files (the saved state) comes back with it.
struct BuiltElsewhere {
    std::shared_ptr<ConfigurationObjects::Morv> Root;
    StoredBuild Build;
    std::exception_ptr Failure;
    StoredSystem Rest;
};

// Worker-thread half of LoadBaseDataAsync. Failures are carried in the result and not thrown,
// because a partly built root still has to reach the UI thread along with the error. Only a
// failure before the root is made leaves Root null.
BuiltElsewhere buildElsewhere(const SystemFolder& folder, QUuid id, bool withLocalController, QThread* target)
{
    BuiltElsewhere result;
    GUI::ObjectHandOver handOver(target);
    try {
        StoredSystem stored = StoredSystem::Read(folder);
        // The steps are applied in order up to the file that failed; those before it stay applied.
        stored.ThrowIfFailedAt(StoredSystem::Step::Configuration);
        result.Root = std::make_shared<ConfigurationObjects::Morv>();
        // The new root takes the identifier of the one it replaces; the context's folder is
        // derived from it and must stay the same.
        result.Root->SetUId(id);
        if (withLocalController)
            result.Root->AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(result.Root.get()));
        // This inner block keeps the root when a build step fails: the parts applied so far, the
        // error and the rest of the stored data all go back together. The outer handlers serve
        // failures that come before the root exists.
        try {
            buildStored(*result.Root, stored, result.Build);
            // The defaults run here to their end when they cannot ask the operator anything; when
            // they can, they and what follows them are left to the UI thread.
            using ConfigurationObjects::Helpers::MorvDefaulter;
            // When the defaults would have to ask, Completed stays false, and LoadBaseDataAsync
            // runs completeStoredAsync and the finishing step itself.
            if (MorvDefaulter::ApplyBuiltInDefaultsWithoutAsking(*result.Root)) {
                if (result.Root->LocalSystem())
                    result.Root->FillOutDevices();
                // Checked before the load is finished, in the same order as when the root is read
                // in place: a failed state file stops the load short of its completion.
                stored.ThrowIfFailedAt(StoredSystem::Step::State);
                ConfigurationObjects::LoadCompletion::Finish(*result.Root);
                result.Build.Completed = true;
            }
        } catch (...) {
            result.Failure = std::current_exception();
        }
        stored.Record = Model::Morv();
        result.Rest = std::move(stored);
    } catch (const StorageError&) {
        result.Failure = std::current_exception();
    } catch (const std::exception& error) {
        // Other errors from reading or from making the root are wrapped, so the load reports them
        // as storage errors too. An error caught by the inner block keeps its own type.
        result.Failure = std::make_exception_ptr(StorageError(QString::fromUtf8(error.what())));
    }
    // Runs after success and failure alike, since a root that was built halfway is handed over as
    // well.
    handOver.Finish();
    return result;
}

} // namespace

// Tells whether the root may be exchanged for a freshly built one. A use count of 1 means that the
// context is the sole holder: if a page also keeps the root, the count is at least 2 and the
// stored site is read into the existing object, so that the page does not stay with an abandoned
// one. The flag is cleared by the first call whatever the answer, so a reload reads in place
// unless the flag is set again.
bool InMemoryMorvContext::takeUnseenRoot()
{
    return std::exchange(m_rootReplaceable, false) && m_configSystem.use_count() == 1 && m_configSystem->DeviceList().isEmpty()
           && m_configSystem->ControllerList().size() <= 1;
}

QCoro::Task<> InMemoryMorvContext::LoadBaseDataAsync()
{
    // Called on the UI thread: the root is read in place or taken here, and its objects live here.
    Q_ASSERT(QThread::currentThread() == thread());
    // Stays false until the last line, so a load that fails part of the way is repeated by the
    // next LoadAllDataAsync.
    m_loaded = false;
    m_soundcardNotice.clear();
    // A root nothing is shown yet (a stored system being opened or listed) is read and built where
    // the window does not wait, then taken as it is; one that others may see is read in place.
    const bool unseen = takeUnseenRoot();
    StoredSystem stored;
    StoredBuild built;
    std::exception_ptr failure;
    if (unseen) {
        const auto build = [folder = systemFolder(), id = m_configSystem->UId(), withLocal = bool(m_configSystem->LocalSystem()),
                            target = thread()] { return buildElsewhere(folder, id, withLocal, target); };
        BuiltElsewhere elsewhere = co_await takeResultAsync(QtConcurrent::run(build));
        // No root comes back when the configuration could not be read; the old one then stays and
        // the failure is rethrown further down.
        if (elsewhere.Root)
            adoptRoot(std::move(elsewhere.Root));
        built = std::move(elsewhere.Build);
        failure = elsewhere.Failure;
        stored = std::move(elsewhere.Rest);
    } else {
        const auto work = [folder = systemFolder()] { return StoredSystem::Read(folder); };
        stored = co_await onPool(work);
        // The steps are applied in order up to the file that failed; those before it stay applied.
        stored.ThrowIfFailedAt(StoredSystem::Step::Configuration);
        // The failure is kept, not thrown at once, so that both ways of building go through the
        // same steps below: the partner and the name are applied first, then the error is raised.
        try {
            buildStored(*m_configSystem, stored, built);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Holds the root for the rest of the load, so the steps after the awaited defaults work on the
    // object the defaults were applied to.
    const auto root = m_configSystem;
    // The presence of a partner is what makes the system a standby one. This is applied even when
    // a later step failed, since those steps do not undo the earlier ones.
    if (built.Partner) {
        SetSkerritedSystem(built.Partner);
        SetCurrentMode(MorvSystemMode::smSkerritActive);
    }
    // Without a record in the root the name would be a fallback, so a load that failed earlier
    // keeps the name shown so far.
    if (built.RecordRead)
        SetDisplayString(localControllerName());
    if (failure)
        std::rethrow_exception(failure);
    // Skipped when the worker already did it; a second pass would apply the defaults to a finished
    // root.
    if (!built.Completed)
        co_await completeStoredAsync(root);
    stored.ThrowIfFailedAt(StoredSystem::Step::State);
    if (stored.State)
        SetState(*stored.State);
    // Worded here because the text needs the controller's name and the devices from the record. It
    // is only stored; LoadAllDataAsync shows it.
    if (built.HoldsModules) {
        using ConfigurationObjects::SoundcardAdmission;
        m_soundcardNotice = SoundcardAdmission::HeldModulesText(localControllerName(), root->SoundcardType(),
                                                                SoundcardAdmission::DevicesWithHeldModules(*root));
    }
    // Comes after the state is known to be readable and after the defaults, as the closing step of
    // the load. A root completed on the worker has had it.
    if (!built.Completed)
        ConfigurationObjects::LoadCompletion::Finish(*root);
    m_loaded = true;
}

QCoro::Task<> InMemoryMorvContext::LoadAllDataAsync()
{
    // A system whose base data was read for a list is not read from its files a second time when
    // it is opened; only the pictures are fetched.
    if (!m_loaded)
        co_await LoadBaseDataAsync();
    co_await loadImagesAsync();
    // Said once, when the site is opened: not each time the start page lists it, nor at a reload
    // of the tone schedules.
    if (!m_soundcardNotice.isEmpty())
        GUI::Messages::SendError(std::exchange(m_soundcardNotice, QString()));
}

QCoro::Task<> InMemoryMorvContext::ReloadToneSchedulesAsync() { co_await LoadAllDataAsync(); }

// Fetches the pictures of events, alert images and touch templates at the same time and returns
// when all have ended. The failures caught inside each fetch do not stop the others, so one
// unreadable picture costs only itself.
QCoro::Task<> InMemoryMorvContext::loadImagesAsync()
{
    const auto root = m_configSystem;
    // An event's or an alert image's picture; a failure leaves the item as it is. The pictures are
    // part of the site as stored: an item clean before stays clean.
    auto hostedImage = [this](auto item, QString fileName) -> QCoro::Task<> {
        try {
            const auto bytes = co_await GetHostedImageAsync(fileName);
            if (bytes && !bytes->isEmpty()) {
                // Taken after the bytes arrive and right before they are applied: an edit made
                // while the file was being read counts as dirty and keeps its mark.
                const bool wasDirty = ownMark(item.get());
                co_await item->LoadImageBytesAsync(*bytes);
                keepOwnMark(item.get(), wasDirty);
            }
        } catch (const std::exception&) {
        }
    };
    auto templateImages = [this](std::shared_ptr<TouchMicTemplate> item) -> QCoro::Task<> {
        try {
            const QByteArray horizontal = co_await GetHorizontalMicTemplateImageAsync(item->ID());
            // An empty result means there is no stored picture, and the item keeps what it has.
            if (!horizontal.isEmpty()) {
                const bool wasDirty = ownMark(item.get());
                item->SetHorizontalBackgroundImageBytes(horizontal);
                // The picture comes from the store, so it must not pass for one the operator has
                // changed.
                item->SetHorizontalImageAltered(false);
                keepOwnMark(item.get(), wasDirty);
            }
            // The vertical picture is read after the horizontal one in the same block, so a
            // failure in the first also leaves the second unread and gives one message.
            const QByteArray vertical = co_await GetVerticalMicTemplateImageAsync(item->ID());
            if (!vertical.isEmpty()) {
                const bool wasDirty = ownMark(item.get());
                item->SetVerticalBackgroundImageBytes(vertical);
                item->SetVerticalImageAltered(false);
                keepOwnMark(item.get(), wasDirty);
            }
        } catch (const std::exception&) {
            GUI::Messages::SendError(QStringLiteral("Error retrieving Mic Template Background Images"));
        }
    };
    // Every image is read at once (QCoro tasks start at once); each applies its bytes on this thread.
    std::vector<QCoro::Task<>> running;
    auto withPicture = [&](const auto& list) {
        for (const auto& item : list) {
            // Items that do not own an image, and those whose file name is missing or empty, start
            // no task.
            const auto owner = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IImageOwner>(item);
            const QString fileName = owner ? owner->FileName().value_or(QString()) : QString();
            if (!fileName.isEmpty())
                running.push_back(hostedImage(item, fileName));
        }
    };
    withPicture(root->EventList());
    withPicture(root->AlertImages());
    for (const auto& item : root->TouchMicTemplates()) {
        auto touch = std::dynamic_pointer_cast<TouchMicTemplate>(item);
        // Pictures are fetched only for templates whose background colour is transparent white; a
        // template with a solid colour is skipped.
        if (touch && isTransparent(touch->BackgroundColor()))
            running.push_back(templateImages(touch));
    }
    // The tasks are already running, so awaiting them in turn costs no more than the slowest. They
    // have to be awaited before this method returns, because they use the captures of the lambdas
    // above, which live in this coroutine's frame.
    for (auto& task : running)
        co_await std::move(task);
}

QCoro::Task<QByteArray> InMemoryMorvContext::GetHorizontalMicTemplateImageAsync(qint32 templateId)
{
    const auto work = [folder = systemFolder(), name = templateImageName(templateId, false)] {
        return StoredSystem::TemplateImage(folder, name);
    };
    co_return co_await onPool(work);
}

QCoro::Task<QByteArray> InMemoryMorvContext::GetVerticalMicTemplateImageAsync(qint32 templateId)
{
    const auto work = [folder = systemFolder(), name = templateImageName(templateId, true)] {
        return StoredSystem::TemplateImage(folder, name);
    };
    co_return co_await onPool(work);
}

// ---- Save ----

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::PerformSaveAsync()
{
    // A failed write comes out of this call as an exception and not as an unsuccessful response,
    // which is why CheckForUnsavedChanges puts the save in a try block.
    std::shared_ptr<const Model::Morv> record = co_await saveLocalCopyAsync();
    const ReleaseOnPool release(record);
    co_return co_await SuccessAsync();
}

// Takes a picture of the system on the UI thread, hands it to the pool as one bundle and returns
// the record that was written. The root is held by a local pointer, so it outlives the turns in
// which the record is filled.
QCoro::Task<std::shared_ptr<const Model::Morv>> InMemoryMorvContext::saveLocalCopyAsync()
{
    Q_ASSERT(QThread::currentThread() == thread());
    const auto root = m_configSystem;
    const SystemFolder folder = systemFolder();
    const auto open = [folder] { folder.Open(true); };
    // The folder is made before the record is collected, so a folder that cannot be created ends
    // the save before the long part.
    co_await onPool(open);
    StoredSystem::Writes writes;
    // Horizontal images first, then the vertical ones, each in the root's order.
    for (const bool vertical : {false, true}) {
        for (const auto& item : root->TouchMicTemplates()) {
            const auto touch = std::dynamic_pointer_cast<TouchMicTemplate>(item);
            if (!touch)
                continue;
            const QByteArray bytes = vertical ? touch->VerticalBackgroundImageBytes() : touch->HorizontalBackgroundImageBytes();
            // Templates without a picture add no entry, so no empty files are asked for.
            if (!bytes.isEmpty())
                writes.TemplateImages.append({templateImageName(touch->ID(), vertical), bytes});
        }
    }
    // Filling the record gives the UI thread back between turns, and the system may be closed in
    // one of them. The partner and the state below are read from the context, so they need this
    // guard.
    const QPointer<InMemoryMorvContext> self(this);
    // In turns: a large site's record would hold the window for a quarter of a second.
    GUI::TurnBudget budget;
    co_await root->ApplyToModelInTurnsAsync(writes.Record, budget);
    if (!self)
        throw StorageError(QStringLiteral("The system was closed while its record was written; nothing was saved"));
    writes.Settings.SoundcardType = root->GivenSoundcardType();
    // A system that stands by for none writes no partner. One that does writes a record even if
    // its partner object cannot fill one, so the role is not lost from the stored site.
    if (m_skerritedSystem)
        writes.Partner = recordOf<Model::RemoteMorvSystem>(m_skerritedSystem).value_or(Model::RemoteMorvSystem{});
    writes.State = m_state;
    // Shared and constant, so the pool works on the bundle without a copy and nothing can change
    // it during the write.
    const auto written = std::make_shared<const StoredSystem::Writes>(std::move(writes));
    const auto write = [folder, written] { StoredSystem::Write(folder, *written); };
    co_await onPool(write);
    // The returned pointer shows the record but shares ownership of the whole bundle, so the
    // images and the rest stay in memory until the last holder lets it go.
    co_return std::shared_ptr<const Model::Morv>(written, &written->Record);
}

// Writes the state file alone, so saving the reachability does not store unsaved edits of the
// configuration.
QCoro::Task<> InMemoryMorvContext::SaveStateAsync()
{
    QStringList entries{QString::fromLatin1(StoredSystem::StateFile)};
    QByteArray text = StoredSystem::StateText(m_state);
    co_await SaveFileAsync(std::move(text), std::move(entries));
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::SaveComparedFilesAsync(DomainServices::XElement current,
                                                                                             DomainServices::XElement total)
{
    co_await SaveFileAsync(indentedXml(current), entriesOf(CurrentTotalFile));
    co_await SaveFileAsync(indentedXml(total), entriesOf(LoadedTotalFile));
    co_return response(true);
}

// Takes over the other context's root itself, not a copy of its contents. From the first
// assignment on, Uid() and the system folder are those of the new root, so the save below writes
// there. If the save fails, the exception leaves the new root in place and the display name
// unchanged.
QCoro::Task<> InMemoryMorvContext::ReplaceSystemAsync(IMorvContext& system)
{
    m_configSystem = system.ConfigSystem();
    SetSkerritedSystem(system.SkerritedSystem());
    SetCurrentMode(system.CurrentMode());
    co_await PerformSaveAsync();
    SetDisplayString(m_configSystem->DisplayString());
}

// ---- Transfers ----

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::BeginLargeFileUploadAsync()
{
    // An empty array that is present means an open upload, which differs from no upload at all.
    // Opening again throws away whatever an unfinished upload had collected.
    m_uploadStream = QByteArray();
    co_return response(true);
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::UploadLargeFileBytesAsync(QByteArray sendBytes, qint32 length)
{
    if (!m_uploadStream)
        co_return response(false, QStringLiteral("No stream present"));
    // The array may be longer than the chunk: ImageUploader passes a 4,096-byte buffer each time,
    // and for a last chunk of 1,808 bytes only the first 1,808 are appended. A length below zero
    // or beyond the array is refused, and nothing is appended.
    if (length < 0 || length > sendBytes.size())
        co_return response(false, QStringLiteral("The chunk holds %1 bytes, not %2").arg(sendBytes.size()).arg(length));
    m_uploadStream->append(sendBytes.constData(), length);
    co_return response(true);
}

// Common ending of the uploads: it writes the collected bytes to the path in `entries`. A bad
// name, a folder that cannot be opened and a missing upload are answered as unsuccessful
// responses, while a failure of the write itself is thrown.
QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::writeUpload(QStringList entries, const char* noFolderText,
                                                                                  const char* noStreamText)
{
    // The last entry can come from the caller, so it is checked before the folder is touched. The
    // folders before it are constants of this source.
    if (!SystemFolder::IsBareFileName(entries.last()))
        co_return response(false, refusedName(entries.last()));
    const SystemFolder folder = systemFolder();
    try {
        const auto open = [folder] { folder.Open(true); };
        co_await onPool(open);
    } catch (const StorageError&) {
        co_return response(false, QLatin1String(noFolderText));
    }
    if (!m_uploadStream)
        co_return response(false, QLatin1String(noStreamText));
    // The bytes are copied for the pool and the collected stream stays as it is until the next
    // opening, so a second ending without a new opening would write the same bytes again.
    const auto write = [folder, entries = std::move(entries), bytes = *m_uploadStream] { folder.Write(entries, bytes); };
    co_await onPool(write);
    co_return response(true);
}

// The system number and the kind of message play no part offline: the name alone decides the file,
// and two messages of the same name share it.
QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::EndTakeFileUploadAsync(qint32, QString fileName, Types::TakeTypes)
{
    co_return co_await writeUpload(entriesOf(TakesFolder, fileName), "No system folder present", "No stream present");
}

// Puts the picture where GetHostedImageAsync looks for it, so an uploaded image can be read back
// under the same name.
QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::EndAlertImageUploadAsync(QString fileName)
{
    co_return co_await writeUpload(entriesOf(ImagesFolder, fileName), "No system folder", "No images folder");
}

// Template 7 goes to images/templates/7.png; the vertical picture goes next to it as
// 7_vertical.png.
QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::EndMicTemplateImageUploadAsync(qint32 templateId)
{
    co_return co_await writeUpload(entriesOf(ImagesFolder, TemplatesFolder, templateImageName(templateId, false)),
                                   "No system folder present", "No stream present");
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::EndMicTemplateVerticalImageUploadAsync(qint32 templateId)
{
    co_return co_await writeUpload(entriesOf(ImagesFolder, TemplatesFolder, templateImageName(templateId, true)),
                                   "No system folder present", "No stream present");
}

void InMemoryMorvContext::closeDownload()
{
    // Both fields are reset together. An end mark left from an earlier download would make a new
    // one answer with an empty chunk at once.
    m_fileStream.reset();
    m_downloadAtEnd = false;
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::beginDownload(QStringList entries, const char* failureText)
{
    // Comes before the checks, so even a refused request ends the previous download.
    closeDownload();
    if (!SystemFolder::IsBareFileName(entries.last()))
        co_return response(false, refusedName(entries.last()));
    // Opening is quick; the file is read here, on the thread that owns it, chunk by chunk.
    const SystemFolder folder = systemFolder();
    try {
        // A system folder that does not exist gives a failure without a message; a file that
        // cannot be opened gives the caller's text.
        if (!folder.Open(false))
            co_return response(false);
        m_fileStream = folder.OpenForReading(entries);
    } catch (const StorageError&) {
        m_fileStream.reset();
    }
    if (!m_fileStream)
        co_return response(false, QLatin1String(failureText));
    co_return response(true);
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::BeginTakeFileDownloadAsync(QString takeFileName, Types::TakeTypes)
{
    co_return co_await beginDownload(entriesOf(TakesFolder, takeFileName), "Take files disabled while offline");
}

// The path is held to a plain file name directly in the images folder, so a template picture in
// the subfolder cannot be fetched this way.
QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::BeginImageFileDownloadAsync(QString filePath)
{
    co_return co_await beginDownload(entriesOf(ImagesFolder, filePath), "Could not download image");
}

// The offset is ignored: the position is that of the open file. Chunks therefore have to be asked
// for in order, and a repeated call gives the next chunk, not the same one again.
QCoro::Task<std::optional<QByteArray>> InMemoryMorvContext::DownloadLargeFileAsync(qint32)
{
    // Tested before the stream, which has been let go by then; in the other order the end would
    // look like a download that was never opened.
    if (m_downloadAtEnd)
        co_return QByteArray();
    if (!m_fileStream)
        co_return std::nullopt;
    const qint64 read = m_fileStream->read(m_buffer.data(), m_buffer.size());
    if (read < 0)
        throw StorageError(QStringLiteral("%1 could not be read: %2").arg(m_fileStream->fileName(), m_fileStream->errorString()));
    // A copy is needed, since the next call reads into the same buffer.
    QByteArray chunk(m_buffer.constData(), read);
    // A file of two and a half buffers gives two full chunks, a half one and then empty answers. A
    // file of exactly two buffers ends with the second full chunk, which atEnd() recognises, so
    // the file is not kept open for an extra read.
    if (read < m_buffer.size() || m_fileStream->atEnd()) {
        // The last chunk: the file is let go at once, and later calls answer the end.
        m_fileStream.reset();
        m_downloadAtEnd = true;
    }
    co_return chunk;
}

QCoro::Task<std::optional<QByteArray>> InMemoryMorvContext::GetHostedImageAsync(QString fileName)
{
    // A name that is not plain is treated like a missing picture, because the answer has no room
    // for a reason.
    if (!SystemFolder::IsBareFileName(fileName))
        co_return std::nullopt;
    co_return co_await LoadFileAsync(entriesOf(ImagesFolder, fileName));
}

QCoro::Task<float> InMemoryMorvContext::GetTakeFileDurationAsync(QString fileName)
{
    if (!SystemFolder::IsBareFileName(fileName))
        throw StorageError(refusedName(fileName));
    const auto work = [folder = systemFolder(), fileName]() -> float {
        // A site without a takes folder has no recordings, and the length is 0. If the folder
        // exists but the file does not, that is an error and is thrown.
        if (!folder.HasFolder({TakesFolder}))
            return 0.0F;
        const auto bytes = folder.Read({TakesFolder, fileName});
        if (!bytes)
            throw StorageError(QStringLiteral("takes/%1 does not exist").arg(fileName));
        return TakeDuration::Seconds(*bytes, QStringLiteral("takes/") + fileName);
    };
    co_return co_await onPool(work);
}

// ---- Zone documents, network, log ----

QCoro::Task<std::optional<Model::Devices::Ambient>> InMemoryMorvContext::LoadAmbientAsync(qint32 deviceId, qint32 zoneId)
{
    using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner;
    // The zone documents come from the object tree and not from the files, so they include edits
    // that have not been saved. An unknown device or zone, or one of the wrong kind, gives none.
    const auto zone = ZoneLookup::ZoneOf<IAmbientOwner>(*m_configSystem, deviceId, zoneId);
    const auto ambient = zone ? std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::AmbientBase>(zone->Ambient()) : nullptr;
    if (!ambient)
        co_return std::nullopt;
    Model::Devices::Ambient record{};
    ambient->ApplyToModel(record);
    co_return record;
}

QCoro::Task<std::optional<Model::SoundMaskEQ>> InMemoryMorvContext::LoadSoundMaskAsync(qint32 deviceId, qint32 zoneId)
{
    using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQOwner;
    const auto zone = ZoneLookup::ZoneOf<ISoundMaskEQOwner>(*m_configSystem, deviceId, zoneId);
    // None for a zone that was not found, and also when its object cannot fill this kind of
    // record. LoadEqAsync works the same way and ignores its tag.
    co_return zone ? recordOf<Model::SoundMaskEQ>(zone->SoundMaskingEQ()) : std::nullopt;
}

QCoro::Task<std::optional<Model::EQ>> InMemoryMorvContext::LoadEqAsync(qint32 deviceId, QString, qint32 zoneId)
{
    using ConfigurationObjects::Devices::EQ::Interfaces::IEQOwner;
    const auto zone = ZoneLookup::ZoneOf<IEQOwner>(*m_configSystem, deviceId, zoneId);
    co_return zone ? recordOf<Model::EQ>(zone->EQ()) : std::nullopt;
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::SaveSoundMaskAsync(qint32, qint32, Model::SoundMaskEQ)
{
    // The settings belong to the configuration and are saved with it.
    co_return response(true);
}

QCoro::Task<InMemoryMorvContext::GenericResponse> InMemoryMorvContext::SaveEqAsync(qint32, qint32, Model::EQ) { co_return response(true); }

QCoro::Task<std::optional<QList<DomainServices::NetworkDescription>>> InMemoryMorvContext::GetNetworkPropertiesAsync()
{
    DomainServices::NetworkDescription network;
    // The list holds exactly one entry, taken from the configured addresses and not from a live
    // adapter. Without a local controller that entry keeps its default values.
    if (const auto local = m_configSystem->LocalSystem()) {
        network.IpAddress = local->IP();
        network.Gateway = local->Gateway();
        network.Netmask = local->Netmask();
    }
    co_return QList<DomainServices::NetworkDescription>{network};
}

QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> InMemoryMorvContext::GetLogAsync(QString) { co_return std::nullopt; }

} // namespace Repositories
