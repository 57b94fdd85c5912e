// The online context's load: the settings, the configuration and its documents, the versions.
#include "services/contexts/ConnectedMorvContext.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/LocalMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceAddresses.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ILineoutEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IGlimsyDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IUserGroup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/root/Morv.h"
#include "config/root/LoadCompletion.h"
#include "config/root/MorvDefaulter.h"
#include "config/root/SoundcardAdmission.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/AsyncExtensions.h"
#include "core/IModelParser.h"
#include "core/Messages.h"
#include "core/ObjectHandOver.h"
#include "core/TurnBudget.h"
#include "core/helpers/FailureText.h"
#include "logging/Logger.h"
#include "model/json/Json.h"
#include "model/records/Device.h"
#include "model/records/FaultDescriptionManager.h"
#include "model/records/RemoteMorvSystem.h"
#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "services/contexts/ApplicationSettingsTable.h"
#include "services/soap/SoapReadError.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "services/contexts/DeviceDocumentPaths.h"
#include "services/http/HttpError.h"
#include "services/http/QivRequests.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/StoredSystem.h"
#include "services/contexts/SystemFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCoro/QCoroFuture>
#include <QHash>
#include <QNetworkAccessManager>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace Repositories {

using Logging::Logger;

namespace {

const QString WqrProduct = QStringLiteral("WQR");
const QString OrnProduct = QStringLiteral("Orn");

using ConfigurationObjects::Extensions::AsyncExtensions;
using ConfigurationObjects::Interfaces::IModelParser;
using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;
using ViewModel = GUI::QivViewModelBase;
namespace DeviceInterfaces = ConfigurationObjects::Devices::Interfaces;
namespace EqInterfaces = ConfigurationObjects::Devices::EQ::Interfaces;

/// A configuration the load could not take: the read failed, or the record did not convert or
/// parse. The load ends with its text; nothing of it may be posted back.
class ConfigurationError : public std::runtime_error {
public:
    explicit ConfigurationError(const QString& problem)
        : std::runtime_error((QStringLiteral("Error getting configuration: ") + problem).toStdString())
    {
    }
};

bool isDanteCard(Types::SoundcardTypes card)
{
    return card == Types::SoundcardTypes::DanteSoundcard8Channel || card == Types::SoundcardTypes::DanteSoundcard16Channel
           || card == Types::SoundcardTypes::DanteSoundcard32Channel;
}

bool isTransparent(const QColor& colour)
{
    return colour.alpha() == 0 && colour.red() == 255 && colour.green() == 255 && colour.blue() == 255;
}

/// Parses `record` into `object` when it reads records of that kind.
template <class Record, class Object> void parseInto(Object& object, const Record& record)
{
    auto* parser = dynamic_cast<IModelParser<Record>*>(&object);
    if (!parser)
        throw std::invalid_argument("the object does not read this document");
    parser->ParseModel(record);
}

void markClean(GUI::IQivViewModelBase* object)
{
    if (object)
        object->MarkClean();
}

/// Runs `apply` on an object the load already marked clean, so that it stays as clean as it was:
/// its own mark is put back unless an edit had set it before. Only the document's own work is
/// taken back; an edit made meanwhile stays pending.
void keepOwnMark(GUI::IQivViewModelBase* object, const std::function<void()>& apply)
{
    auto* base = dynamic_cast<ViewModel*>(object);
    const bool wasDirty = base && base->IsDirty();
    apply();
    if (base && !wasDirty && base->IsDirty())
        base->setProperty("IsDirty", false);
}

/// A side document replaces lists of the root after the load marked it clean: the objects it
/// filled are clean, and the root's own mark and pending deletions are as they were, so the
/// replaced objects are not sent as deleted and an edit made meanwhile stays pending.
void applyToRoot(ConfigurationObjects::Morv& root, const std::function<void()>& apply, const std::function<GUI::ViewModelList()>& filled)
{
    const GUI::ViewModelList deletedBefore = root.MyDeletedObjects();
    keepOwnMark(&root, apply);
    for (const auto& object : filled())
        markClean(object.get());
    for (const auto& deleted : root.MyDeletedObjects()) {
        if (!deletedBefore.contains(deleted))
            root.RemoveDeletedObject(deleted);
    }
}

template <class List> GUI::ViewModelList objectsOf(const List& list)
{
    GUI::ViewModelList objects;
    for (const auto& item : list) {
        if (auto object = std::dynamic_pointer_cast<ViewModel>(item))
            objects.append(object);
    }
    return objects;
}

using GUI::NextTurn;

/// How many requests start in one turn of the event loop: a large site asks for thousands of
/// documents, and the network takes only a few at a time anyway.
constexpr qsizetype StartsPerTurn = 50;

/// The system folder's address file. A braced list in a coroutine's frame is miscompiled by
/// GCC 12, so the list is made here.
QStringList addressFile() { return QStringList{QStringLiteral("ip.txt")}; }

/// The speaker whose playlists can be read: throws std::invalid_argument without its address or
/// command port.
std::shared_ptr<ConfigurationObjects::Devices::Device> playlistSpeaker(const std::shared_ptr<DeviceInterfaces::IGlimsyDevice>& glimsy)
{
    auto device = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(glimsy);
    // A device without an address of its own reads the empty address.
    const QString address = device ? device->IP() : QString();
    if (address.isEmpty() || address == QLatin1String(ConfigurationObjects::Devices::DeviceAddresses::EmptyIP) || !device->CommandPort())
        throw std::invalid_argument("Device does not have a proper IP/Port combination (parameter 'glimsy')");
    return device;
}

/// A side document of the root that the configuration may carry in lists of its own; one the
/// record lacks is asked for by its operation and read by its serializer into a record of its own.
struct RootSideDocument {
    bool (*Carried)(const Model::Morv& model);
    QCoro::Task<std::optional<DomainServices::XElement>> (Repositories::ConnectedMorvContext::MorvClient::*Request)();
    void (Model::Serialization::MorvXmlSerializer::*Read)(QByteArrayView text);
    void (ConfigurationObjects::Morv::*Parse)(const Model::Morv& record);
    /// The objects the document fills.
    GUI::ViewModelList (*Filled)(ConfigurationObjects::Morv& root);
    const char* ErrorText;
};

template <class T> bool holdsAny(const std::optional<QList<T>>& list) { return list && !list->isEmpty(); }

using Client = Repositories::ConnectedMorvContext::MorvClient;
using Model::Serialization::MorvXmlSerializer;
const RootSideDocument rootSideDocuments[] = {
    {[](const Model::Morv& m) { return holdsAny(m.ToneScheduleDays) || holdsAny(m.ToneTemplates); }, &Client::GetToneScheduleXmlAsync,
     &MorvXmlSerializer::LoadToneScheduleXML, &ConfigurationObjects::Morv::ParseToneScheduleModel,
     [](ConfigurationObjects::Morv& r) { return objectsOf(r.ToneScheduleDays()) + objectsOf(r.ToneScheduleTemplates()); },
     "Error getting tone schedule configuration"},
    {[](const Model::Morv& m) { return holdsAny(m.MicPasswords); }, &Client::GetMicPasswordsAsync, &MorvXmlSerializer::LoadMicPasswordXML,
     &ConfigurationObjects::Morv::ParseMicPasswordsModel, [](ConfigurationObjects::Morv& r) { return objectsOf(r.MicPasswordList()); },
     "Error getting mic passwords"},
    {[](const Model::Morv& m) { return holdsAny(m.UserGroups); }, &Client::GetGroupsAsync, &MorvXmlSerializer::LoadGroupXML,
     &ConfigurationObjects::Morv::ParseGroupsModel, [](ConfigurationObjects::Morv& r) { return objectsOf(r.GroupList()); },
     "Error getting groups"},
};

/// The first device record of each ID, and the first zone record of an ID in one of them.
class DeviceRecords {
public:
    explicit DeviceRecords(const Model::Morv& model)
    {
        if (!model.Devices)
            return;
        for (const auto& device : *model.Devices) {
            if (!m_byId.contains(device.ID))
                m_byId.insert(device.ID, &device);
        }
    }
    const Model::Devices::Device* Device(qint32 id) const { return m_byId.value(id, nullptr); }
    const Model::Zone* Zone(qint32 deviceId, qint32 zoneId) const
    {
        const auto* device = Device(deviceId);
        if (!device || !device->Zones)
            return nullptr;
        for (const auto& zone : *device->Zones)
            if (zone.ID == zoneId)
                return &zone;
        return nullptr;
    }

private:
    QHash<qint32, const Model::Devices::Device*> m_byId;
};

/// The system folder holding the last local copy of the system: the root's own when it has a
/// configuration file, otherwise the newest of those whose address file names `address`.
std::optional<QUuid> storedCopyOf(const QString& localData, const std::optional<QUuid>& own, const QString& address)
{
    const QString configuration = QString::fromLatin1(StoredSystem::ConfigurationFile);
    const auto configurationOf = [&](const QUuid& id) { return QFileInfo(SystemFolder(id, localData).Path() + u'/' + configuration); };
    if (own && !own->isNull() && configurationOf(*own).isFile())
        return own;
    if (address.isEmpty())
        return std::nullopt;
    std::optional<QUuid> newest;
    QDateTime newestTime;
    const QDir systems(localData + u'/' + QLatin1String(SystemFolder::SystemsFolderName));
    for (const QString& name : systems.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QUuid id = QUuid::fromString(name);
        if (id.isNull() || SystemFolder::FolderName(id) != name)
            continue;
        try {
            const std::optional<QByteArray> text = SystemFolder(id, localData).Read(addressFile());
            const QFileInfo file = configurationOf(id);
            if (!text || QString::fromUtf8(*text).trimmed() != address || !file.isFile())
                continue;
            if (!newest || file.lastModified() > newestTime) {
                newest = id;
                newestTime = file.lastModified();
            }
        } catch (const StorageError&) {
            // A folder that cannot be read is no copy to open.
        }
    }
    return newest;
}

/// The fault supervision document into the root's catalogue, clean as read.
void parseFaultDescriptions(ConfigurationObjects::Morv& root, const Model::FaultDescriptionManager& record)
{
    auto* manager = root.FaultManager();
    if (!manager)
        return;
    parseInto(*manager, record);
    markClean(dynamic_cast<GUI::IQivViewModelBase*>(manager));
}

[[noreturn]] void throwAsConfigurationError(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        throw ConfigurationError(QString::fromUtf8(error.what()));
    }
}

/// The controller's record into the root's objects.
void readRecord(ConfigurationObjects::Morv& root, const Model::Morv& model, bool holdsModules)
{
    if (holdsModules)
        root.HoldNetworkAudioUnits();
    root.ParseModel(model);
}

/// The root's side documents the record carries, read from it; whether it carried any.
bool parseCarriedDocuments(ConfigurationObjects::Morv& root, const Model::Morv& model)
{
    bool carried = false;
    for (const RootSideDocument& document : rootSideDocuments) {
        if (document.Carried(model)) {
            (root.*document.Parse)(model);
            carried = true;
        }
    }
    if (model.FaultDescriptionManager) {
        parseFaultDescriptions(root, *model.FaultDescriptionManager);
        carried = true;
    }
    return carried;
}

/// The local controller the console stands for, and the devices the site implies.
void completeLocalSystem(ConfigurationObjects::Morv& root, bool isM347)
{
    if (!root.LocalSystem())
        root.AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(&root));
    root.LocalSystem()->SetIsM347(isM347);
    root.FillOutDevices();
}

/// The controller's recording devices as internal audio devices of its local controller.
void applySoundcards(ConfigurationObjects::Morv& root, const DomainServices::LocalSoundCard& soundcards)
{
    using ConfigurationObjects::Devices::Device;
    const auto local = root.LocalSystem();
    if (!local)
        return;
    for (const DomainServices::LocalAudioDevice& input : soundcards.RecordingDevices.value_or(QList<DomainServices::LocalAudioDevice>())) {
        std::shared_ptr<Device> device;
        for (const auto& held : local->DeviceList()) {
            if (held && held->Type() == Types::DeviceTypes::InternalAudioDevice && held->DeviceName() == input.DeviceName) {
                device = std::dynamic_pointer_cast<Device>(held);
                break;
            }
        }
        if (!device) {
            device = std::make_shared<Device>(&root, Types::DeviceTypes::InternalAudioDevice);
            device->SetOwnerDeviceID(-1);
            device->SetDeviceName(input.DeviceName);
            for (const auto& feed : device->AudioFeeds()) {
                if (feed && feed->InputLevel())
                    feed->InputLevel()->SetCurrentValue(50);
            }
            root.AddDevice(device);
        }
        device->SetNumChannels(input.NumChannels);
        device->SetTotal(input.Total);
    }
}

/// A site built on a worker thread into a root of its own and handed to the UI thread as one.
struct AwayBuild {
    std::shared_ptr<ConfigurationObjects::Morv> Root;
    /// The devices the record held, before those the site implies.
    QList<DevicePtr> ReadDevices;
    /// Whether the record carried side documents of the root.
    bool Carried = false;
    /// Whether the defaults and the load's completion ran (they do unless the defaults may ask).
    bool Completed = false;
    /// The record did not read; nothing after it ran.
    std::exception_ptr ReadFailure;
    /// A step after the read failed.
    std::exception_ptr Failure;
};

/// The steps of the load in place, in its order, up to its completion: the record, the side
/// documents it carries, the local system, the sound cards, the defaults, the completion.
AwayBuild buildAway(const Model::Morv& model, bool holdsModules, const std::optional<DomainServices::ApplicationSettings>& settings, QUuid id,
                    bool isM347, const std::optional<DomainServices::LocalSoundCard>& soundcards, QThread* target)
{
    AwayBuild built;
    GUI::ObjectHandOver handOver(target);
    try {
        built.Root = std::make_shared<ConfigurationObjects::Morv>();
        if (!id.isNull())
            built.Root->SetUId(id);
        // What the settings gave the root it replaces.
        if (settings)
            ApplicationSettingsTable::ApplyToRoot(*built.Root, *settings);
        readRecord(*built.Root, model, holdsModules);
    } catch (...) {
        built.ReadFailure = std::current_exception();
    }
    if (!built.ReadFailure) {
        try {
            built.Carried = parseCarriedDocuments(*built.Root, model);
            built.ReadDevices = built.Root->DeviceList().items();
            completeLocalSystem(*built.Root, isM347);
            if (soundcards)
                applySoundcards(*built.Root, *soundcards);
            if (ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsWithoutAsking(*built.Root)) {
                ConfigurationObjects::LoadCompletion::Finish(*built.Root);
                built.Completed = true;
            }
        } catch (...) {
            built.Failure = std::current_exception();
        }
    }
    handOver.Finish();
    return built;
}

} // namespace

struct ConnectedMorvContext::ConfigurationRead {
    /// The controller's record; none when it holds none or the read failed.
    std::shared_ptr<Model::Morv> Record;
    /// Why the read failed; null when it did not.
    QString Failure;
};

// ---- settings ----

QCoro::Task<> ConnectedMorvContext::LoadSettingsAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    std::optional<DomainServices::ApplicationSettings> settings;
    try {
        settings = co_await callMorv(&MorvClient::GetApplicationSettingsAsync);
    } catch (const DomainServices::SoapReadError& error) {
        // An answer without settings; a malformed member of them is a failure of its own.
        if (!error.path().isEmpty())
            throw;
    }
    if (!self)
        co_return;
    if (!settings) {
        GUI::Messages::SendError(QStringLiteral("Could not get system settings"));
        co_return;
    }
    ApplicationSettingsTable::Apply(*this, *settings);
    m_rootSettings = std::move(settings);
}

// ---- the whole load ----

QCoro::Task<> ConnectedMorvContext::LoadAllDataAsync()
{
    Q_ASSERT(QThread::currentThread() == thread());
    const QPointer<ConnectedMorvContext> self(this);
    // The root is asked for at each step: the configuration may be built into a new one.
    // A load still running for an earlier call applies nothing more from here on.
    const SecondaryLoad::Generation load = m_secondary->Begin();
    SetLoaded(false);
    QString failure;
    bool completed = false;
    try {
        co_await LoadSettingsAsync();
        if (!self)
            co_return;
        const MorvSystemMode mode = CurrentMode();
        if (mode == MorvSystemMode::smSkerritActive || mode == MorvSystemMode::smSkerritMonitoring) {
            // The stand-by of another system: its document only, and no defaults.
            co_await loadSkerritAsync();
            if (!self)
                co_return;
            m_mayPostConfiguration = true;
        } else {
            std::optional<QCoro::Task<>> soundcards;
            BuiltAhead ahead;
            if (mode == MorvSystemMode::smMORV) {
                RequestStarts starts;
                ahead = co_await loadConfigurationAsync(load, starts);
                if (!self)
                    co_return;
                if (!ahead.Soundcards)
                    soundcards.emplace(loadSoundcardsAsync());
                loadLineOutEqs(load, starts);
                co_await startInTurnsAsync(std::move(starts));
                if (!self)
                    co_return;
            } else {
                // Transit and telephone controllers hold no configuration of this console's.
                m_mayPostConfiguration = true;
            }
            if (soundcards)
                co_await std::move(*soundcards);
            if (!self)
                co_return;
            if (!ahead.Completed) {
                const auto root = ConfigSystem();
                co_await ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get());
                if (!self)
                    co_return;
            }
            completed = ahead.Completed;
        }
        sendEnableDante();
        SetLoaded(true);
        m_loadFailed = false;
        // Clean as the controller holds it, with what a save would repair repaired now and shown
        // as a change; the documents still coming mark clean only what they fill, so an edit made
        // meanwhile is never taken for the controller's. A site built away from the window was
        // completed there, before the documents it lacks were asked for.
        if (!completed)
            ConfigurationObjects::LoadCompletion::Finish(*ConfigSystem());
        m_secondary->Seal(load);
    } catch (const ConfigurationError& error) {
        if (!self)
            co_return;
        ConfigSystem()->FillOutDevices();
        GUI::Messages::SendError(QString::fromUtf8(error.what()));
        failure = QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        Logger::Warning(error, "The online load failed");
        ConfigSystem()->FillOutDevices();
        GUI::Messages::SendError(QStringLiteral("Error getting system settings"));
        failure = QString::fromUtf8(error.what());
    }
    // A failure before the controller's configuration was taken leaves the root as it was (empty
    // for a system opened by its address): the system's last local copy is shown instead, or the
    // load fails as a whole. An empty system is never shown for a load that failed.
    bool unloadable = false;
    if (!failure.isNull() && !m_mayPostConfiguration) {
        unloadable = !co_await openLocalCopyAsync();
        if (!self)
            co_return;
    }
    if (!Loaded())
        m_secondary->End();
    // A system that could not be loaded is not opened: nothing more is asked of its controller,
    // and nothing is sent to it (its Dante switch would follow a sound card that was never read).
    if (unloadable) {
        const QString text = QStringLiteral("The system at %1 could not be loaded (%2). No local copy of it could be opened on this "
                                            "console; nothing was opened and nothing can be saved.")
                                 .arg(m_ipAddress, failure);
        GUI::Messages::SendError(text);
        throw std::runtime_error(text.toStdString());
    }
    co_await loadCurrentUserAsync();
    if (!self)
        co_return;
    refreshPlaylistsOfLoad();
    sendEnableDante();
    RefreshLiveDataFeed();
}

QCoro::Task<bool> ConnectedMorvContext::openLocalCopyAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const auto root = ConfigSystem();
    const auto find = [local = LocalDataFolder::Path(), own = root->UId(), address = m_ipAddress] {
        return storedCopyOf(local, own, address);
    };
    const std::optional<QUuid> stored = co_await onPool(find);
    if (!self)
        co_return false;
    m_loadFailed = true;
    if (!stored)
        co_return false;
    root->SetUId(*stored);
    try {
        co_await InMemoryMorvContext::LoadBaseDataAsync();
    } catch (const std::exception& error) {
        Logger::Warning(error, "The local copy of {System} could not be read", *stored);
        co_return false;
    }
    if (!self)
        co_return false;
    // What is shown now is the stored copy itself: saving it here keeps it, and the controller is
    // still never sent it (MayPostConfiguration stays false).
    m_loadFailed = false;
    // Clean as the stored copy holds it: only the operator's edits are changes.
    root->MarkClean();
    SetLoaded(true);
    SetState(ControllerState::Offline);
    SetIsOnline(false);
    GUI::Messages::SendError(QStringLiteral("The configuration of ") + DisplayString()
                             + QStringLiteral(" could not be read from the controller; its last local copy is shown."));
    sendOfflineMessage();
    co_return true;
}

QCoro::Task<ConnectedMorvContext::ConfigurationRead> ConnectedMorvContext::readConfigurationAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    ConfigurationRead read;
    if (m_configurationAnswer) {
        read.Record = std::move(*m_configurationAnswer);
        m_configurationAnswer.reset();
        co_return read;
    }
    std::function<QCoro::Task<Helpers::HttpResponse>()> get = [http = m_http, url = m_address.DataService()] {
        return Helpers::detail::getAsync(*http, url);
    };
    CallOutcome<Helpers::HttpResponse> outcome = co_await runCallAsync<Helpers::HttpResponse>(std::move(get));
    if (!self)
        co_return read;
    // As the safe wrapper: Offline only when the controller cannot be reached, and no message.
    recordOutcome(outcome.Failure, false, false);
    if (outcome.Failure) {
        read.Failure = Helpers::FailureText::Of(outcome.Failure);
        co_return read;
    }
    // Trimmed in place: a copy of a large site's text would hold the window up.
    const QByteArray body = std::move(outcome.Result->Body).trimmed();
    // The controller's own way of saying it holds no configuration.
    if (body.isEmpty() || body == "null")
        co_return read;
    struct Parsed {
        std::shared_ptr<Model::Morv> Record;
        QString Failure;
    };
    // A large site's text would hold the window up: read on a pool thread.
    const auto parse = [body]() -> Parsed {
        try {
            return {std::make_shared<Model::Morv>(Model::Json::Read<Model::Morv>(body)), QString()};
        } catch (const std::exception& error) {
            return {nullptr, QString::fromUtf8(error.what())};
        }
    };
    Parsed parsed = co_await takeResultAsync(QtConcurrent::run(parse));
    read.Record = std::move(parsed.Record);
    read.Failure = std::move(parsed.Failure);
    co_return read;
}

QCoro::Task<ConnectedMorvContext::BuiltAhead> ConnectedMorvContext::loadConfigurationAsync(SecondaryLoad::Generation load, RequestStarts& starts)
{
    const QPointer<ConnectedMorvContext> self(this);
    BuiltAhead ahead;
    m_mayPostConfiguration = false;
    m_controllerHasNoConfiguration = false;
    ConfigurationRead read = co_await readConfigurationAsync();
    if (!self)
        co_return ahead;
    if (!read.Failure.isNull())
        throw ConfigurationError(read.Failure);
    // Freeing a large site's record would hold the window up: it goes on a pool thread.
    const ReleaseOnPool released(read.Record);
    if (read.Record) {
        const Model::Morv& model = *read.Record;
        m_controllerHasNoConfiguration = !model.UId;
        // A controller set up with a card that has no Dante modules, holding a site whose devices
        // carry some (a site sent up before its card was known): they stay as read, and the user
        // is told, until the card is changed.
        using ConfigurationObjects::SoundcardAdmission;
        const bool holdsModules = ConfigSystem()->SoundcardTypeKnown() && SoundcardAdmission::DropsModulesOf(ConfigSystem()->SoundcardType(), model);
        QList<DevicePtr> readDevices;
        if (takeUnseenRoot()) {
            // Nothing is shown the root yet: the site is built into a root of its own on a pool
            // thread and completed there, with the sound cards, the defaults and the load's
            // completion, so that none of it holds the window up.
            std::optional<DomainServices::LocalSoundCard> cards = co_await fetchSoundcardsAsync();
            if (!self)
                co_return ahead;
            ahead.Soundcards = true;
            const auto build = [record = read.Record, holdsModules, settings = m_rootSettings, id = ConfigSystem()->UId(), isM347 = IsM347(),
                                cards = std::move(cards), target = thread()] {
                return buildAway(*record, holdsModules, settings, id, isM347, cards, target);
            };
            AwayBuild built = co_await takeResultAsync(QtConcurrent::run(build));
            if (!self)
                co_return ahead;
            // A failure part-way leaves what was built, as a read in place would.
            if (built.Root)
                adoptRoot(std::move(built.Root));
            if (built.ReadFailure)
                throwAsConfigurationError(built.ReadFailure);
            if (built.Carried)
                m_isNewDataService = true;
            if (built.Failure)
                std::rethrow_exception(built.Failure);
            readDevices = std::move(built.ReadDevices);
            ahead.Completed = built.Completed;
        } else {
            try {
                readRecord(*ConfigSystem(), model, holdsModules);
            } catch (...) {
                throwAsConfigurationError(std::current_exception());
            }
            // The window may breathe between building the objects and looking through them.
            co_await NextTurn{};
            if (!self)
                co_return ahead;
            if (parseCarriedDocuments(*ConfigSystem(), model))
                m_isNewDataService = true;
            readDevices = ConfigSystem()->DeviceList().items();
            completeLocalSystem(*ConfigSystem(), IsM347());
        }
        co_await NextTurn{};
        if (!self)
            co_return ahead;
        loadSideDocuments(load, model);
        loadDeviceDocuments(load, model, readDevices, starts);
        co_await NextTurn{};
        if (!self)
            co_return ahead;
        const auto root = ConfigSystem();
        if (holdsModules) {
            GUI::Messages::SendError(SoundcardAdmission::HeldModulesText(localControllerName(), root->SoundcardType(),
                                                                         SoundcardAdmission::DevicesWithHeldModules(*root)));
        }
        GUI::Messages::SendStatus(QStringLiteral("Morv Configuration Loaded"));
    } else {
        m_controllerHasNoConfiguration = true;
        const auto root = ConfigSystem();
        co_await ConfigurationObjects::Helpers::MorvDefaulter::InitializeEmptySystemWithDefaultsAsync(root.get());
        if (!self)
            co_return ahead;
        if (const auto local = root->LocalSystem())
            local->SetIsM347(IsM347());
        GUI::Messages::SendStatus(QStringLiteral("Using Default Morv Configuration"));
    }
    m_mayPostConfiguration = true;
    // As the offline load names it: an unnamed controller's own text would be its bare number.
    SetDisplayString(localControllerName());
    loadImages(load, starts);
    co_return ahead;
}

QCoro::Task<> ConnectedMorvContext::loadSkerritAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const std::optional<DomainServices::XElement> answer = co_await callMorv(&MorvClient::GetSkerritXmlAsync);
    if (!self || !answer)
        co_return;
    const pugi::xml_node system = answer->Root().child("systems").find_child([](pugi::xml_node node) {
        return node.type() == pugi::node_element;
    });
    if (!system)
        co_return;
    if (!SkerritedSystem())
        SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    Model::Serialization::RemoteMorvSystemXmlSerializer reader;
    reader.LoadXml(system);
    parseInto(*SkerritedSystem(), reader.model());
}

QCoro::Task<> ConnectedMorvContext::startInTurnsAsync(RequestStarts starts)
{
    const QPointer<ConnectedMorvContext> self(this);
    for (qsizetype i = 0; i < starts.size(); ++i) {
        if (i > 0 && i % StartsPerTurn == 0) {
            co_await NextTurn{};
            if (!self)
                co_return;
        }
        starts[i]();
    }
}

// ---- side documents ----

void ConnectedMorvContext::loadSideDocuments(SecondaryLoad::Generation load, const Model::Morv& model)
{
    // A list the controller's configuration carries is its document (parseCarriedDocuments), and
    // the save then sends it inside; one it lacks is asked for on its own.
    const auto root = ConfigSystem();
    for (const RootSideDocument& document : rootSideDocuments) {
        if (document.Carried(model))
            continue;
        std::function<QCoro::Task<std::optional<DomainServices::XElement>>()> request = [this, operation = document.Request] {
            return callMorv(operation);
        };
        std::function<void(const DomainServices::XElement&)> apply = [root, &document](const DomainServices::XElement& answer) {
            Model::Morv part;
            (MorvXmlSerializer(part).*document.Read)(answer.ToText());
            applyToRoot(*root, [&] { ((*root).*document.Parse)(part); }, [&] { return document.Filled(*root); });
        };
        AsyncExtensions::Forget(lateDocumentAsync<DomainServices::XElement>(load, std::move(request), std::move(apply),
                                                                            QLatin1String(document.ErrorText), false));
    }
    if (model.FaultDescriptionManager)
        return;
    AsyncExtensions::Forget(lateDocumentAsync<DomainServices::XElement>(
        load, std::function<QCoro::Task<std::optional<DomainServices::XElement>>()>([this] {
            return callMorv(&MorvClient::GetSystemSupervisionConfigXmlAsync);
        }),
        [root](const DomainServices::XElement& answer) {
            Model::FaultDescriptionManager record;
            Model::Serialization::FaultDescriptionManagerXmlSerializer(record).LoadXml(answer.Root());
            parseFaultDescriptions(*root, record);
        },
        QStringLiteral("Error getting system supervision configuration"), false));
}

template <class Answer>
QCoro::Task<> ConnectedMorvContext::lateDocumentAsync(SecondaryLoad::Generation load, std::function<QCoro::Task<std::optional<Answer>>()> request,
                                                      std::function<void(const Answer&)> apply, QString errorText, bool withMessage)
{
    SecondaryLoad::Ticket ticket = m_secondary->Enter(load);
    try {
        const std::optional<Answer> answer = co_await request();
        if (!ticket.Live() || !answer)
            co_return;
        apply(*answer);
    } catch (const std::exception& error) {
        if (ticket.Live())
            GUI::Messages::SendError(withMessage ? errorText + QString::fromUtf8(error.what()) : errorText);
    }
}

// ---- per-device documents of the load ----

void ConnectedMorvContext::loadDeviceDocuments(SecondaryLoad::Generation load, const Model::Morv& model, const QList<DevicePtr>& devices,
                                               RequestStarts& starts)
{
    const DeviceRecords records(model);
    auto idOf = [](DeviceInterfaces::IDevice* device) { return device ? device->ID() : 0; };
    // A document the configuration carries is in its object already: the root read it with its
    // zone or device (reading the same record twice would only cost the window time), and the
    // tree is marked clean when the load returns. One it lacks is asked for on its own.
    auto fromModel = [this](bool carried) {
        if (carried)
            m_isNewDataService = true;
        return carried;
    };
    auto later = [this, load, &starts]<class Record>(std::shared_ptr<GUI::IQivViewModelBase> object, std::function<QCoro::Task<std::optional<Record>>()> request,
                                            std::function<void(const Record&)> parse, const char* errorText) {
        std::function<void(const Record&)> apply = [object, parse](const Record& record) {
            parse(record);
            markClean(object.get());
        };
        starts.append([this, load, request = std::move(request), apply = std::move(apply), errorText] {
            AsyncExtensions::Forget(lateDocumentAsync<Record>(load, request, apply, QLatin1String(errorText), true));
        });
    };

    for (const DevicePtr& device : devices) {
        const auto zones = std::dynamic_pointer_cast<DeviceInterfaces::IZoneOwner>(device);
        if (!zones)
            continue;
        const qint32 deviceId = device->ID();
        for (const auto& zone : zones->Zones()) {
            const auto eqOwner = std::dynamic_pointer_cast<EqInterfaces::IEQOwner>(zone);
            if (eqOwner && eqOwner->EQ()) {
                const auto eq = eqOwner->EQ();
                const Model::Zone* record = records.Zone(deviceId, eqOwner->ID());
                if (!fromModel(record && record->Eq)) {
                    std::function<void(const Model::EQ&)> parse = [eq](const Model::EQ& r) { parseInto(*eq, r); };
                    std::function<QCoro::Task<std::optional<Model::EQ>>()> request =
                        [this, owner = idOf(eqOwner->AudioOwner()), tag = eq->Tag().value_or(QString()), zoneId = eqOwner->ID()] {
                            return LoadEqAsync(owner, tag, zoneId);
                        };
                    later(eq, std::move(request), std::move(parse), "Error loading EQ: ");
                }
            }
            const auto maskOwner = std::dynamic_pointer_cast<EqInterfaces::ISoundMaskEQOwner>(zone);
            if (maskOwner && maskOwner->SoundMaskingEQ()) {
                const auto mask = maskOwner->SoundMaskingEQ();
                const Model::Zone* record = records.Zone(deviceId, maskOwner->ID());
                if (!fromModel(record && record->SoundMaskEq)) {
                    std::function<void(const Model::SoundMaskEQ&)> parse = [mask](const Model::SoundMaskEQ& r) { parseInto(*mask, r); };
                    std::function<QCoro::Task<std::optional<Model::SoundMaskEQ>>()> request =
                        [this, owner = idOf(maskOwner->AudioOwner()), zoneId = maskOwner->ID()] { return LoadSoundMaskAsync(owner, zoneId); };
                    later(mask, std::move(request), std::move(parse), "Error loading Sound Mask: ");
                }
            }
            const auto ambientOwner = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner>(zone);
            const auto ambient = ambientOwner
                                     ? std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::AmbientBase>(ambientOwner->Ambient())
                                     : nullptr;
            if (ambient) {
                const Model::Zone* record = records.Zone(deviceId, zone->ID());
                if (!fromModel(record && record->Ambient)) {
                    std::function<void(const Model::Devices::Ambient&)> parse = [ambient](const Model::Devices::Ambient& r) { ambient->ParseModel(r); };
                    auto* owner = dynamic_cast<DeviceInterfaces::IDevice*>(zone->Owner());
                    std::function<QCoro::Task<std::optional<Model::Devices::Ambient>>()> request =
                        [this, ownerId = owner ? owner->ID() : 0, zoneId = zone->ID()] { return LoadAmbientAsync(ownerId, zoneId); };
                    later(ambient, std::move(request), std::move(parse), "Error loading Ambient: ");
                }
            }
        }
    }
    for (const DevicePtr& device : devices) {
        const auto owner = std::dynamic_pointer_cast<DeviceInterfaces::IMonitorTestOwner>(device);
        const auto test = owner ? owner->MonTest() : nullptr;
        if (!test)
            continue;
        const Model::Devices::Device* record = records.Device(device->ID());
        if (!fromModel(record && record->MonitorTest)) {
            std::function<void(const Model::Devices::MonitorTest&)> parse = [test](const Model::Devices::MonitorTest& r) { parseInto(*test, r); };
            std::function<QCoro::Task<std::optional<Model::Devices::MonitorTest>>()> request = [this, id = device->ID()] {
                return LoadMonTestAsync(id);
            };
            later(test, std::move(request), std::move(parse), "Error loading Monitor Test: ");
        }
    }
}

void ConnectedMorvContext::loadLineOutEqs(SecondaryLoad::Generation load, RequestStarts& starts)
{
    for (const DevicePtr& device : ConfigSystem()->DeviceList()) {
        const auto zones = std::dynamic_pointer_cast<DeviceInterfaces::IZoneOwner>(device);
        if (!zones)
            continue;
        for (const auto& zone : zones->Zones()) {
            const auto owner = std::dynamic_pointer_cast<EqInterfaces::ILineoutEQOwner>(zone);
            const auto eq = owner ? owner->LineOutEQ() : nullptr;
            if (!eq)
                continue;
            std::function<QCoro::Task<std::optional<Model::EQ>>()> request = [this, id = device->ID(), tag = eq->Tag().value_or(QString()),
                                                                               zoneId = owner->ID()] { return LoadEqAsync(id, tag, zoneId); };
            std::function<void(const Model::EQ&)> apply = [eq](const Model::EQ& record) {
                parseInto(*eq, record);
                eq->MarkClean();
            };
            starts.append([this, load, request = std::move(request), apply = std::move(apply)] {
                AsyncExtensions::Forget(lateDocumentAsync<Model::EQ>(load, request, apply, QStringLiteral("Error loading Line-Out EQ: "), true));
            });
        }
    }
}

// ---- images, template backgrounds, sound cards ----

void ConnectedMorvContext::loadImages(SecondaryLoad::Generation load, RequestStarts& starts)
{
    const auto root = ConfigSystem();
    auto withPicture = [&](const auto& list) {
        for (const auto& item : list) {
            const auto owner = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IImageOwner>(item);
            const QString fileName = owner ? owner->FileName().value_or(QString()) : QString();
            if (fileName.isEmpty())
                continue;
            std::function<QCoro::Task<std::optional<QByteArray>>()> request = [this, fileName]() -> QCoro::Task<std::optional<QByteArray>> {
                co_return co_await callMorv(&MorvClient::GetHostedImageAsync, fileName);
            };
            std::function<void(const QByteArray&)> apply = [item](const QByteArray& bytes) {
                if (bytes.isEmpty())
                    return;
                keepOwnMark(item.get(), [&] { AsyncExtensions::Forget(item->LoadImageBytesAsync(bytes)); });
            };
            // A failed image stays as it was: the wrapper has said what there is to say.
            starts.append([this, load, request = std::move(request), apply = std::move(apply)] {
                AsyncExtensions::Forget(lateDocumentAsync<QByteArray>(load, request, apply, QString(), false));
            });
        }
    };
    withPicture(root->EventList());
    withPicture(root->AlertImages());
    for (const auto& item : root->TouchMicTemplates()) {
        auto touch = std::dynamic_pointer_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>(item);
        if (touch && isTransparent(touch->BackgroundColor()))
            starts.append([this, load, touch] { AsyncExtensions::Forget(templateBackgroundsAsync(load, touch)); });
    }
}

QCoro::Task<> ConnectedMorvContext::templateBackgroundsAsync(SecondaryLoad::Generation load, TouchTemplatePtr item)
{
    SecondaryLoad::Ticket ticket = m_secondary->Enter(load);
    const qint32 id = item->ID();
    try {
        for (const bool vertical : {false, true}) {
            const QByteArray bytes = co_await callMorv(vertical ? &MorvClient::GetMicTemplateVerticalImageAsync : &MorvClient::GetMicTemplateImageAsync, id);
            if (!ticket.Live())
                co_return;
            if (bytes.isEmpty()) {
                GUI::Messages::SendError((vertical ? QStringLiteral("Error retrieving Mic Template Vertical Background Image for template: ")
                                                   : QStringLiteral("Error retrieving Mic Template Background Image for template: "))
                                         + item->DisplayString());
                continue;
            }
            // Before the load has marked the tree clean, nothing of the template is an edit.
            const bool wasDirty = Loaded() && item->IsDirty();
            if (vertical)
                item->SetVerticalBackgroundImageBytes(bytes);
            else
                item->SetHorizontalBackgroundImageBytes(bytes);
            // The template decodes the bytes on a later turn of the event loop, and that marks it
            // changed: this is queued behind the decode. The images are those the controller
            // holds, and an upload sends only altered ones.
            const auto settle = [item, vertical, wasDirty] {
                if (vertical)
                    item->SetVerticalImageAltered(false);
                else
                    item->SetHorizontalImageAltered(false);
                if (!wasDirty)
                    item->setProperty("IsDirty", false);
            };
            QMetaObject::invokeMethod(item.get(), settle, Qt::QueuedConnection);
        }
    } catch (const std::exception&) {
        if (ticket.Live())
            GUI::Messages::SendError(QStringLiteral("Error retrieving Mic Template Background Images"));
    }
}

QCoro::Task<std::optional<DomainServices::LocalSoundCard>> ConnectedMorvContext::fetchSoundcardsAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    try {
        DomainServices::LocalSoundCard soundcards = co_await callMorv(&MorvClient::GetLocalSoundcardsAsync);
        co_return soundcards;
    } catch (const std::exception& error) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error loading Soundcards: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<> ConnectedMorvContext::loadSoundcardsAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const std::optional<DomainServices::LocalSoundCard> soundcards = co_await fetchSoundcardsAsync();
    if (self && soundcards)
        applySoundcards(*ConfigSystem(), *soundcards);
}

// ---- after the configuration ----

QCoro::Task<> ConnectedMorvContext::loadCurrentUserAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    try {
        std::function<QCoro::Task<QueryResultOfApplicationUser>()> call = [client = m_authentication] { return client->GetUserAsync(); };
        const QueryResultOfApplicationUser answer = co_await CallServiceAsync<QueryResultOfApplicationUser>(std::move(call));
        if (!self)
            co_return;
        std::optional<DomainServices::ApplicationUser> user;
        for (const auto& entry : answer.RootResults.value_or(QList<DomainServices::ApplicationUser>())) {
            if (entry.Name && !entry.Name->isEmpty()) {
                user = entry;
                break;
            }
        }
        SetCurrentUser(user);
        if (user)
            OnLoggedIn();
        else
            OnLoggedOut();
    } catch (const std::exception&) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error retrieving current user"));
    }
}

void ConnectedMorvContext::refreshPlaylistsOfLoad()
{
    for (const DevicePtr& device : ConfigSystem()->DeviceList()) {
        if (!device || device->Type() != Types::DeviceTypes::Glimsy)
            continue;
        DevicePart speaker;
        try {
            speaker = playlistSpeaker(std::dynamic_pointer_cast<DeviceInterfaces::IGlimsyDevice>(device));
        } catch (const std::invalid_argument& error) {
            // One speaker without its address must not keep the others, or the live feed, away.
            Logger::Warning(error, "The playlists of {Device} are not read", device->DisplayString());
            continue;
        }
        AsyncExtensions::Forget(refreshPlaylistsAsync(speaker, true));
    }
}

void ConnectedMorvContext::sendEnableDante()
{
    // Not waited for, and its answer not looked at.
    const auto send = [](std::shared_ptr<MorvClient> client, bool enabled) -> QCoro::Task<> {
        try {
            co_await client->EnableDanteAsync(enabled);
        } catch (...) {
        }
    };
    AsyncExtensions::Forget(send(m_morv, isDanteCard(ConfigSystem()->SoundcardType())));
}

// ---- first contact ----

QCoro::Task<> ConnectedMorvContext::LoadBaseDataAsync()
{
    Q_ASSERT(QThread::currentThread() == thread());
    const QPointer<ConnectedMorvContext> self(this);
    const auto root = ConfigSystem();
    const std::optional<QString> address = co_await LoadFileTextAsync(addressFile());
    if (!self)
        co_return;
    if (address && !address->trimmed().isEmpty() && m_ipAddress.isEmpty())
        SetIpAddress(address->trimmed());
    SetLoaded(false);
    co_await LoadSettingsAsync();
    if (!self)
        co_return;
    m_mayPostConfiguration = false;
    const ConfigurationRead read = co_await readConfigurationAsync();
    if (!self)
        co_return;
    if (!read.Failure.isNull())
        throw ConfigurationError(read.Failure);
    std::optional<QUuid> controllerId;
    if (read.Record) {
        controllerId = read.Record->UId;
        // Another system's configuration: the root becomes that system, and the folder of the one
        // it was stays where it is, a known system of its own.
        if (controllerId && *controllerId != root->UId())
            Logger::Info("The controller holds the system {Controller}, not {Local}; the local folder stays",
                         controllerId->toString(QUuid::WithoutBraces), root->UId().toString(QUuid::WithoutBraces));
        try {
            root->ParseModel(*read.Record);
        } catch (const std::exception& error) {
            throw ConfigurationError(QString::fromUtf8(error.what()));
        }
    }
    const auto local = root->LocalSystem();
    if (local)
        SetDisplayString(localControllerName());
    if (m_ipAddress.isEmpty() && local)
        SetIpAddress(local->IP().value_or(QString()));
    // Nothing is posted here: the operator uploads a system to a controller that has none.
    m_controllerHasNoConfiguration = !controllerId;
    if (m_controllerHasNoConfiguration)
        GUI::Messages::SendStatus(QStringLiteral("The controller holds no configuration. Upload this system to use it online."));
    m_mayPostConfiguration = true;
    co_await RefreshVersionsAsync();
}

// ---- versions ----

QCoro::Task<QList<DomainServices::VersionInfo>> ConnectedMorvContext::GetVersionsAsync()
{
    std::function<QCoro::Task<QList<DomainServices::VersionInfo>>()> call = [http = m_http, url = m_address.DataService(u"versions")] {
        return Helpers::QivGetAsync<QList<DomainServices::VersionInfo>>(*http, url);
    };
    co_return co_await CallServiceAsync<QList<DomainServices::VersionInfo>>(std::move(call));
}

QCoro::Task<> ConnectedMorvContext::RefreshVersionsAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const QList<DomainServices::VersionInfo> versions = co_await GetVersionsAsync();
    if (!self)
        co_return;
    auto versionOf = [&versions](const QString& product) {
        for (const DomainServices::VersionInfo& entry : versions)
            if (entry.ProductName == product)
                return entry.Version.value_or(QString());
        return QString();
    };
    SetVersion(versionOf(WqrProduct));
    SetOrnVersion(versionOf(OrnProduct));
}

// ---- per-device documents ----

template <class Record> QCoro::Task<std::optional<Record>> ConnectedMorvContext::loadDocumentAsync(QStringList segments)
{
    QUrl url;
    try {
        url = m_address.DataServiceDocument(segments);
    } catch (const std::invalid_argument& error) {
        // Nothing is asked for: the path would name another document.
        Logger::Warning("No request for the document {Path}: {Problem}", segments.join(u'/'), QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
    std::function<QCoro::Task<Record>()> call = [http = m_http, url] { return Helpers::QivGetAsync<Record>(*http, url); };
    co_return co_await CallServiceSafeAsync<Record>(std::move(call));
}

template <class Record, class Serializer>
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::saveDocumentAsync(QStringList segments, Record record,
                                                                                    DocumentFallback fallback)
{
    QUrl url;
    try {
        url = m_address.DataServiceDocument(segments);
    } catch (const std::invalid_argument& error) {
        co_return Fail(QString::fromUtf8(error.what()));
    }
    const QPointer<ConnectedMorvContext> self(this);
    std::function<QCoro::Task<Helpers::HttpResponse>()> post = [http = m_http, url, record] {
        return Helpers::QivPostAsync(*http, url, record);
    };
    bool notFound = false;
    try {
        co_await CallServiceAsync<Helpers::HttpResponse>(std::move(post));
        co_return response(true);
    } catch (const Helpers::HttpError& error) {
        if (error.Status() != 404)
            co_return Fail(QString::fromUtf8(error.what()));
        notFound = true;
    } catch (const std::exception& error) {
        co_return Fail(QString::fromUtf8(error.what()));
    }
    Q_ASSERT(notFound);
    if (!self)
        co_return Fail(QStringLiteral("The context was closed"));
    // A data service without this path: the older SOAP operation takes the same record as XML.
    DomainServices::XElement element(Serializer(record).BuildXml());
    co_return co_await fallback(std::move(element));
}

QCoro::Task<std::optional<Model::EQ>> ConnectedMorvContext::LoadEqAsync(qint32 deviceId, QString tag, qint32 zoneId)
{
    co_return co_await loadDocumentAsync<Model::EQ>(
        DeviceDocumentPaths::Eq(deviceId, zoneId, tag.isEmpty() ? std::nullopt : std::optional<QString>(tag)));
}

QCoro::Task<std::optional<Model::SoundMaskEQ>> ConnectedMorvContext::LoadSoundMaskAsync(qint32 deviceId, qint32 zoneId)
{
    co_return co_await loadDocumentAsync<Model::SoundMaskEQ>(DeviceDocumentPaths::SoundMask(deviceId, zoneId));
}

QCoro::Task<std::optional<Model::Devices::Ambient>> ConnectedMorvContext::LoadAmbientAsync(qint32 deviceId, qint32 zoneId)
{
    co_return co_await loadDocumentAsync<Model::Devices::Ambient>(DeviceDocumentPaths::Ambient(deviceId, zoneId));
}

QCoro::Task<std::optional<Model::Devices::MonitorTest>> ConnectedMorvContext::LoadMonTestAsync(qint32 deviceId)
{
    co_return co_await loadDocumentAsync<Model::Devices::MonitorTest>(DeviceDocumentPaths::MonitorTest(deviceId));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveEqAsync(qint32 deviceId, qint32 zoneId, Model::EQ el)
{
    QStringList path = DeviceDocumentPaths::Eq(deviceId, zoneId, el.Tag);
    DocumentFallback soap = [this, deviceId, zoneId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveEqXmlAsync, deviceId, zoneId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::EQ, Model::Serialization::EQXmlSerializer>(std::move(path), std::move(el), std::move(soap));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveSoundMaskAsync(qint32 deviceId, qint32 zoneId, Model::SoundMaskEQ el)
{
    QStringList path = DeviceDocumentPaths::SoundMask(deviceId, zoneId);
    DocumentFallback soap = [this, deviceId, zoneId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveSoundMaskXmlAsync, deviceId, zoneId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::SoundMaskEQ, Model::Serialization::SoundMaskEQXmlSerializer>(std::move(path), std::move(el),
                                                                                                          std::move(soap));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveAmbientAsync(qint32 deviceId, qint32 zoneId, Model::Devices::Ambient ambient)
{
    QStringList path = DeviceDocumentPaths::Ambient(deviceId, zoneId);
    DocumentFallback soap = [this, deviceId, zoneId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveAmbientXmlAsync, deviceId, zoneId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::Devices::Ambient, Model::Serialization::Devices::AmbientXmlSerializer>(std::move(path), std::move(ambient),
                                                                                                            std::move(soap));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveMonTestAsync(qint32 deviceId, Model::Devices::MonitorTest monTest)
{
    QStringList path = DeviceDocumentPaths::MonitorTest(deviceId);
    DocumentFallback soap = [this, deviceId](DomainServices::XElement xml) {
        return callMorv(&MorvClient::SaveMonTestXmlAsync, deviceId, std::move(xml));
    };
    co_return co_await saveDocumentAsync<Model::Devices::MonitorTest, Model::Serialization::Devices::MonitorTestXmlSerializer>(
        std::move(path), std::move(monTest), std::move(soap));
}

// ---- playlists ----

QCoro::Task<> ConnectedMorvContext::RefreshGlimsyPlaylists(std::shared_ptr<DeviceInterfaces::IGlimsyDevice> glimsy)
{
    // Checked here, before any task: the caller hears of a speaker without its address at once.
    DevicePart device = playlistSpeaker(glimsy);
    return refreshPlaylistsAsync(std::move(device), false);
}

QCoro::Task<> ConnectedMorvContext::refreshPlaylistsAsync(DevicePart device, bool keepClean)
{
    using ConfigurationObjects::Devices::GlimsyPlaylist;
    const QPointer<ConnectedMorvContext> self(this);
    try {
        // On the client itself: what the speaker's player answers says nothing about the controller.
        const std::shared_ptr<LurmetClient> client = m_lurmet;
        const QString address = device->IP();
        const qint32 port = device->CommandPort().value_or(0);
        const QList<DomainServices::LurmetPlaylist> answer = co_await client->GetPlaylistsAsync(address, port);
        if (!self)
            co_return;
        const auto refresh = [&] {
            QList<qint32> ids;
            for (const DomainServices::LurmetPlaylist& offered : answer) {
                const GlimsyPlaylist playlist(offered.Id, offered.Description, offered.HasText, offered.HasDirection);
                const auto& held = device->AvailablePlaylists();
                qsizetype found = -1;
                for (qsizetype i = 0; i < held.size() && found < 0; ++i) {
                    if (held.at(i).ID == offered.Id)
                        found = i;
                }
                if (found >= 0)
                    device->ReplaceAvailablePlaylist(found, playlist);
                else
                    device->AddAvailablePlaylist(playlist);
                ids.append(offered.Id);
            }
            QList<GlimsyPlaylist> gone;
            for (const GlimsyPlaylist& playlist : device->AvailablePlaylists()) {
                if (!ids.contains(playlist.ID))
                    gone.append(playlist);
            }
            for (const GlimsyPlaylist& playlist : gone)
                device->RemoveAvailablePlaylist(playlist);
        };
        if (keepClean)
            keepOwnMark(device.get(), refresh);
        else
            refresh();
    } catch (const std::exception& error) {
        Logger::Debug("The playlists of a display speaker could not be read: {Problem}", QString::fromUtf8(error.what()));
    }
}

} // namespace Repositories
