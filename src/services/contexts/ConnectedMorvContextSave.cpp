// The online save: the local copy first, then the controller (the stand-by document, or the
// per-device documents, the service switches and the whole configuration as JSON), then one
// change message per changed or deleted object and the notices some changes need, and only
// when all of that went out the configuration is marked clean.
//
// A save that did not reach the controller leaves every change pending: after a refused or
// failed configuration (or stand-by document), or with a controller whose configuration the last
// load did not read, nothing more is sent and nothing is marked clean;
// a change message or notice that fails ends the save there ("Error in save process"); a device
// whose documents did not get through keeps the configuration dirty. Messages already sent stay
// sent: the next save reports the same objects again.
#include "services/contexts/ConnectedMorvContext.h"

#include "config/actions/MorvAction.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/IRemoteMorvSystem.h"
#include "config/devices/Device.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IUserGroup.h"
#include "config/root/Morv.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplateObject.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/AsyncExtensions.h"
#include "core/IModelParser.h"
#include "core/Messages.h"
#include "core/TreeWalksInTurns.h"
#include "logging/Logger.h"
#include "model/json/Json.h"
#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "services/contexts/ChangeMessages.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/StorageError.h"
#include "services/http/QivRequests.h"

#include <QCoro/QCoroFuture>
#include <QNetworkAccessManager>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace Repositories {

namespace {

using namespace ConfigurationObjects;
using Devices::Interfaces::IDevice;
using GUI::ViewModelList;
using GUI::ViewModelPtr;
using Logging::Logger;

// File in which saveLocallyAsync keeps the controller address, written as plain UTF-8 bytes.
const QString IpFile = QStringLiteral("ip.txt");
// Handed as it is to RestartServiceAsync, so it is an identifier and not a display text; the
// operator's message spells the name out on its own.
const QString IntercomService = QStringLiteral("Intercom Service");
// Ends each line of the log text that sendChangeMessagesAsync gathers, the same on every platform
// the console runs on.
const QString LineEnd = QStringLiteral("\r\n");

// Gives null both for a null object and for one without the interface, so callers test the result
// instead of the type. The result shares ownership, which keeps the object alive across an await.
template <class Interface> std::shared_ptr<Interface> as(const auto& object) { return std::dynamic_pointer_cast<Interface>(object); }

/// The object's own dirty flag or one of its tree's.
template <class T> bool dirty(const std::shared_ptr<T>& object)
{
    // A null object, or one that tracks no changes, ends up as a null pointer here and counts as
    // clean.
    auto* tracked = dynamic_cast<GUI::IQivViewModelBase*>(object.get());
    return tracked && tracked->GetIsDirty();
}

/// A new record filled by `object`; throws when the object has no record of that kind.
template <class Record, class T> Record recordOf(const std::shared_ptr<T>& object, const char* what)
{
    // The parser interface is a template on the record type, so the cast asks for exactly this
    // kind of record. A null object fails the cast too and takes the throwing path.
    auto* parser = dynamic_cast<Interfaces::IModelParser<Record>*>(object.get());
    if (!parser)
        throw std::runtime_error(std::string(what) + " cannot be written as its record");
    // Value-initialised, so that in a plain aggregate a number that ApplyToModel leaves alone is
    // zero and not indeterminate.
    Record record{};
    parser->ApplyToModel(record);
    return record;
}

/// The objects once each, first occurrence first; identity decides.
ViewModelList distinct(const ViewModelList& objects, QSet<const void*>& seen)
{
    // `seen` is input and output: passing the same set for two lists drops from the second what
    // the first already had, while a fresh set makes a list distinct only in itself. Null entries
    // are dropped.
    ViewModelList kept;
    kept.reserve(objects.size());
    for (const ViewModelPtr& object : objects)
        if (object && !seen.contains(object.get())) {
            // The key is the address held by the ViewModelPtr. Look objects up by that same
            // pointer: one cast to another interface may have a different address and would not be
            // found.
            seen.insert(object.get());
            kept.append(object);
        }
    return kept;
}

// What a save sends the controller: the deleted objects (without unused actions), the dirty ones
// and both, each once and in the root's order, and which kinds of side document changed.
struct ChangeSet {
    // Holding the pointers here also keeps the deleted objects alive, and so the addresses in
    // DeletedIds meaningful, while the messages go out.
    ViewModelList Deleted;
    // Matches Deleted entry for entry. It tells sendChangeMessagesAsync, while it goes through
    // Dirty or All, whether an object is reported as deleted or as changed.
    QSet<const void*> DeletedIds;
    // May overlap Deleted: an object that is both deleted and dirty stands in both lists.
    ViewModelList Dirty;
    // The deleted objects first, then those dirty ones that are not among them.
    ViewModelList All;
    bool Telephone = false;
    bool Templates = false;
    // Read from the root's password list and not from All, unlike the two flags above.
    bool Passwords = false;

    // Looks through All, so deleting an object of a kind counts as much as editing one. With no
    // changes it is false.
    bool AnyIn(const auto& isKind) const { return std::any_of(All.cbegin(), All.cend(), isKind); }
};

/// In turns: the deletions and the dirty objects are walks of the whole site.
QCoro::Task<ChangeSet> changeSetOfAsync(std::shared_ptr<Morv> root)
{
    // One budget serves both walks, so the second goes on with whatever the first left of the
    // current turn.
    GUI::TurnBudget budget;
    ChangeSet changes;
    const ViewModelList deleted = co_await GUI::TreeWalksInTurns::DeletedObjectsAsync(root, budget);
    changes.Deleted = distinct(deleted, changes.DeletedIds);
    // An unused action leaves both Deleted and DeletedIds. If its address stayed behind and the
    // action were dirty as well, it would later be reported as deleted although it was filtered
    // out here.
    changes.Deleted.removeIf([&changes](const ViewModelPtr& object) {
        const auto action = as<MorvAction>(object);
        const bool unused = action && action->Type() == Types::ActionTypes::Unused;
        if (unused)
            changes.DeletedIds.remove(object.get());
        return unused;
    });
    // A set of its own: sharing DeletedIds would remove every deleted object from Dirty, and kinds
    // that draw on Dirty would miss it.
    QSet<const void*> seenDirty;
    const ViewModelList dirtyObjects = co_await GUI::TreeWalksInTurns::DirtyObjectsAsync(root, budget);
    changes.Dirty = distinct(dirtyObjects, seenDirty);
    QSet<const void*> seenAll;
    // The shared set makes the union distinct. With Deleted = {A, B} and Dirty = {B, C}, the first
    // call keeps A and B, the second only C, and All becomes A, B, C.
    changes.All = distinct(changes.Deleted, seenAll);
    changes.All.append(distinct(changes.Dirty, seenAll));
    changes.Telephone = changes.AnyIn([](const ViewModelPtr& o) { return as<Telephone::ITelephoneTemplate>(o) != nullptr; });
    changes.Templates = changes.AnyIn([](const ViewModelPtr& o) {
        return as<MicTemplates::ITouchMicTemplate>(o) != nullptr || as<MicTemplates::ITouchMicTemplateObject>(o) != nullptr;
    });
    // Once one login is found dirty the flag stays true and the remaining ones are no longer
    // asked.
    for (const auto& login : root->MicPasswordList())
        changes.Passwords = changes.Passwords || dirty(login);
    co_return changes;
}

} // namespace

// ---- the save ----

QCoro::Task<> ConnectedMorvContext::SaveLocallyAsync() { co_await saveLocallyAsync(); }

// Returns the record that the local copy was written from, so that PerformSaveAsync can send the
// same one. The refusal below is an exception for those who call the local save directly;
// PerformSaveAsync tests the flag beforehand and answers with a failed response instead.
QCoro::Task<std::shared_ptr<const Model::Morv>> ConnectedMorvContext::saveLocallyAsync()
{
    // A root whose load failed is no system: it must not replace a stored copy.
    if (m_loadFailed)
        throw StorageError(QStringLiteral("The system could not be loaded; nothing was saved on this console or on the controller"));
    std::shared_ptr<const Model::Morv> record = co_await saveLocalCopyAsync();
    // With no address set the step is skipped, and an address file stored earlier stays as it is.
    if (!m_ipAddress.isEmpty()) {
        QStringList entries{IpFile};
        co_await SaveFileAsync(m_ipAddress.toUtf8(), std::move(entries));
    }
    co_return record;
}

// Runs the whole save and answers whether the controller stored the configuration. A failure of
// the local copy leaves as an exception, because it happens before the try block; a failure while
// the switches, tables or configuration go out becomes a failed response with a text. Later
// trouble with change messages does not alter the answer: saveDoneAsync reports that itself.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::PerformSaveAsync()
{
    // The context can be destroyed while the coroutine is suspended. The pointer then turns null,
    // and the checks after the awaits end the save without using members that no longer exist.
    const QPointer<ConnectedMorvContext> self(this);
    if (m_loadFailed) {
        const GenericResponse refused = Fail(QStringLiteral("the system could not be loaded; nothing was saved on this console or on the controller"));
        GUI::Messages::SendError(QStringLiteral("Problem Saving Configuration: ") + refused.Message.value_or(QString()));
        co_return refused;
    }
    // The record the local copy holds is the one the controller gets: one copy of the tree, not two.
    std::shared_ptr<const Model::Morv> record = co_await saveLocallyAsync();
    const ReleaseOnPool release(record);
    if (!self)
        co_return Fail(QStringLiteral("The system was closed"));
    // The local copy is already written here, so this refusal concerns only the controller. It
    // goes through SaveDoneAsync, which shows the error and says that the changes stay pending.
    if (!MayPostConfiguration()) {
        // Whatever this console holds would replace a configuration it never read.
        const GenericResponse refused = Fail(QStringLiteral("the controller's configuration has not been read; nothing was sent to it"));
        co_await SaveDoneAsync(refused);
        co_return refused;
    }
    // In these two modes the stand-by document is all that is sent: no device documents, no
    // switches and no JSON. On success SaveDoneAsync skips the change messages, which need mode
    // smMORV, and goes straight on to marking the tree clean.
    const MorvSystemMode mode = CurrentMode();
    if (mode == MorvSystemMode::smSkerritActive || mode == MorvSystemMode::smSkerritMonitoring) {
        const GenericResponse result = co_await callMorv(&MorvClient::SaveSkerritXmlAsync, skerritDocument());
        if (!self)
            co_return result;
        co_await SaveDoneAsync(result);
        co_return result;
    }

    // Gathered before the first call to the controller: the flags decide which services are
    // touched below, and the id lists are needed after the post.
    const SavedDeviceLists lists = co_await savedDeviceListsAsync();
    if (!self)
        co_return Fail(QStringLiteral("The system was closed"));
    GenericResponse result = response(true);
    // Kept apart from `result`: a device whose documents fail does not stop the configuration from
    // being posted, it only keeps saveDoneAsync from marking the tree clean.
    bool documentsStored = true;
    // C++ does not allow co_await inside a catch handler. The handlers therefore only store the
    // failure, and the reporting, which has to await, follows after them.
    std::exception_ptr failure;
    QString failureText;
    // The controller needs its service switches before the configuration that uses them: what went
    // out before a failure is named, so that the operator knows what the controller already holds.
    QStringList applied;
    try {
        // With the new data service there are no per-device documents to send, and documentsStored
        // stays true.
        if (!IsNewDataService())
            documentsStored = co_await saveDeviceDocumentsAsync();
        if (!self)
            co_return Fail(QStringLiteral("The system was closed"));
        // Sent at every save with true or false, so the switch follows the device list in both
        // directions. It is entered in `applied` only after the call returned, as are the steps
        // below.
        co_await callMorv(&MorvClient::EnableLIRServiceAsync, lists.AnyLir);
        applied.append(QStringLiteral("the LIR service switch (EnableLIRService)"));
        if (!self)
            co_return Fail(QStringLiteral("The system was closed"));
        // Written on the pool while the service switches go out; awaited for the post.
        const auto writeJson = [record] { return Model::Json::Write(*record); };
        // The closure holds its own reference to the record, so the record outlives this coroutine
        // if it ends early. Writing here while the other documents are built from the same record
        // works because all of them only read it.
        QFuture<QByteArray> json = QtConcurrent::run(writeJson);
        const auto local = ConfigSystem()->LocalSystem();
        const auto sip = ConfigSystem()->SipConfiguration();
        // The telephone settings go out only when there is both a local system and a SIP
        // configuration, and the mode is not ExternalViaExtensions; otherwise the step is passed
        // over without an error.
        if (local && sip && sip->SipConfigurationMode() != Types::SipConfigurationModes::ExternalViaExtensions) {
            // Taken, not copied, out of the future: a copy of this document takes tens of ms.
            const auto buildRoot = [record] { return DomainServices::XElement(Model::Serialization::MorvXmlSerializer(*record).BuildXml()); };
            DomainServices::XElement rootDocument = co_await takeResultAsync(QtConcurrent::run(buildRoot));
            co_await callMorv(&MorvClient::UpdateFreeswitchAsync, std::move(rootDocument), local->IP().value_or(QString()));
            applied.append(QStringLiteral("the telephone settings (UpdateFreeswitch)"));
        }
        // A single device with an access code is enough to have the table sent. A throw here still
        // lands in the handlers below, so the configuration is not posted.
        if (lists.AnyAccessCode) {
            // Straight to the client: this table's failure says nothing about reachability.
            DomainServices::XElement table(Model::Serialization::MorvXmlSerializer(*record).BuildZoneLookupTableXML());
            co_await m_morv->SaveLookupTableXmlAsync(1, std::move(table));
            applied.append(QStringLiteral("the zone lookup table (SaveLookupTableXml)"));
        }
        // Depends on such a group being in the device list, not on its having changed, so each
        // save that gets this far with one restarts the service.
        if (lists.AnyIntercomGroup) {
            co_await callMorv(&MorvClient::RestartServiceAsync, IntercomService);
            applied.append(QStringLiteral("the restart of the Intercom Service"));
        }
        if (!self)
            co_return Fail(QStringLiteral("The system was closed"));
        result = response(true);
        // The post is the last step of the block. If no failure is recorded afterwards, the post
        // has returned without an exception, which is what the code below relies on.
        QByteArray body = co_await json;
        co_await postConfigurationAsync(std::move(body));
    } catch (const std::exception& error) {
        failure = std::current_exception();
        failureText = QString::fromUtf8(error.what());
    } catch (...) {
        failure = std::current_exception();
        failureText = QStringLiteral("unknown failure");
    }
    // Without the context nothing more can be reported or marked; the caller still gets the
    // outcome of the calls already made.
    if (!self)
        co_return failure ? Fail(failureText) : result;
    if (failure) {
        Logger::Warning(failure, "The configuration did not reach the controller");
        // If the LIR switch and the telephone settings went out and the post then failed, the text
        // reads: the error, ". The controller already holds the LIR service switch
        // (EnableLIRService), the telephone settings (UpdateFreeswitch)" and the closing remark.
        // If the first call fails, the error stands alone.
        if (!applied.isEmpty())
            failureText += QStringLiteral(". The controller already holds ") + applied.join(QStringLiteral(", "))
                           + QStringLiteral("; the configuration was not stored, every change stays pending and all of it is sent "
                                            "again at the next save");
        result = Fail(failureText);
    } else {
        // Only for a configuration the controller stored: the lists describe that one.
        co_await ClearOrphanedSecondaryXmlAsync(lists.MonitorTest, lists.Eq, lists.Ambient);
        if (!self)
            co_return result;
    }
    // Called for both outcomes: a failed result is only reported there. The record goes along so
    // that a tone schedule message need not build the model a second time.
    co_await saveDoneAsync(result, documentsStored, record);
    co_return result;
}

// Builds Skerrit/systems with the partner's record inside. Without a partner the result is an
// empty Skerrit element, which is still sent.
DomainServices::XElement ConnectedMorvContext::skerritDocument()
{
    pugi::xml_document document;
    pugi::xml_node skerrit = document.append_child("Skerrit");
    if (const auto partner = SkerritedSystem()) {
        const Model::RemoteMorvSystem record = recordOf<Model::RemoteMorvSystem>(partner, "the stand-by system");
        const pugi::xml_document system = Model::Serialization::RemoteMorvSystemXmlSerializer(record).BuildXml();
        // A pugixml node is only a handle into its document, and `system` ends with this block, so
        // its root element has to be copied into the outer document.
        skerrit.append_child("systems").append_copy(system.document_element());
    }
    return DomainServices::XElement(skerrit);
}

// One walk over the devices collects two things: the ids of devices that own a monitor test, an EQ
// or an ambient control, and the flags that decide which services PerformSaveAsync addresses.
// Whether anything is dirty plays no part.
QCoro::Task<ConnectedMorvContext::SavedDeviceLists> ConnectedMorvContext::savedDeviceListsAsync()
{
    using namespace Devices::Interfaces;
    SavedDeviceLists lists;
    GUI::TurnBudget budget;
    // A copy: the walk spans turns.
    const QList<DevicePtr> devices = ConfigSystem()->DeviceList().items();
    for (const auto& device : devices) {
        // Gives the event loop its turn once the budget is used up, so that a large device list
        // does not freeze the console.
        if (budget.Spent())
            co_await budget.NextTurn();
        if (!device)
            continue;
        const qint32 id = device->ID();
        if (const auto owner = as<IMonitorTestOwner>(device); owner && owner->MonTest())
            lists.MonitorTest.append(id);
        if (const auto audio = as<IAudioZoneOwner>(device)) {
            // Flags per device and not per zone: a device with id 7 and three zones that each have
            // an EQ puts a single 7 into lists.Eq. Once a flag is set, the remaining zones are not
            // asked again.
            bool ambient = false;
            bool eq = false;
            for (const auto& zone : audio->Zones()) {
                if (const auto owner = as<Devices::Ambient::Interfaces::IAmbientOwner>(zone); owner && !ambient)
                    ambient = owner->Ambient() != nullptr;
                if (const auto owner = as<Devices::EQ::Interfaces::IEQOwner>(zone); owner && !eq)
                    eq = owner->EQ() != nullptr;
            }
            if (ambient)
                lists.Ambient.append(id);
            if (eq)
                lists.Eq.append(id);
        }
        // The type is optional; a device without one compares unequal to every type and sets
        // neither the LIR nor the group flag.
        const std::optional<Types::DeviceTypes> type = device->Type();
        lists.AnyLir = lists.AnyLir || type == Types::DeviceTypes::LIR;
        lists.AnyAccessCode = lists.AnyAccessCode || device->AccessCode().has_value();
        lists.AnyIntercomGroup = lists.AnyIntercomGroup || type == Types::DeviceTypes::CobraNetGroup || type == Types::DeviceTypes::IPEndpointGroup;
    }
    co_return lists;
}

// Sends the documents device by device and goes on after a failure, so one unreachable device does
// not hold back the others. The answer is true only if all of them got through; an empty list
// gives true.
QCoro::Task<bool> ConnectedMorvContext::saveDeviceDocumentsAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    bool stored = true;
    // A copy: the list may change while the documents go out.
    const QList<DevicePtr> devices = ConfigSystem()->DeviceList().items();
    for (const DevicePtr& device : devices) {
        if (!device)
            continue;
        // Starts as false, so that an exception, which skips the assignment, counts as not sent
        // and gets the same error message as a false answer.
        bool sent = false;
        try {
            sent = co_await saveDocumentsOfAsync(device);
        } catch (...) {
            Logger::Warning(std::current_exception(), "A device's documents did not reach the controller");
        }
        if (!self)
            co_return false;
        if (!sent) {
            GUI::Messages::SendError(QStringLiteral("Error saving secondary settings for ") + device->DisplayString());
            stored = false;
        }
    }
    co_return stored;
}

// Sends the dirty documents of one device in a fixed order: zone EQs, ambient controls, sound
// masking, then the monitor test. An answer without success lets the rest go on, whereas an
// exception leaves the remaining documents of this device unsent and is caught in
// saveDeviceDocumentsAsync. The device is taken by value, so it lives as long as the coroutine.
QCoro::Task<bool> ConnectedMorvContext::saveDocumentsOfAsync(DevicePtr device)
{
    using namespace Devices::Interfaces;
    using Devices::Ambient::Interfaces::IAmbientOwner;
    using Devices::Ambient::Interfaces::IBrantisAmbient;
    using Devices::EQ::Interfaces::IEQOwner;
    using Devices::EQ::Interfaces::ISoundMaskEQOwner;
    // The answers of the data-service saves are our own: Success false when the document did not
    // get through. The answer of "save if empty" is the controller's choice and is not read.
    bool stored = true;
    const qint32 deviceId = device->ID();
    const auto zoneOwner = as<IZoneOwner>(device);
    // A device without zones gets an empty list: the three loops do nothing and the monitor test
    // is still looked at.
    const QList<std::shared_ptr<IZone>> zones = zoneOwner ? zoneOwner->Zones() : QList<std::shared_ptr<IZone>>();
    for (const auto& zone : zones) {
        const auto owner = as<IEQOwner>(zone);
        if (!owner || !owner->EQ() || !dirty(owner->EQ()))
            continue;
        const Model::EQ record = recordOf<Model::EQ>(owner->EQ(), "a zone's EQ");
        const QString xml = ChangeMessages::Text(Model::Serialization::EQXmlSerializer(record).BuildXml().document_element());
        // Since the answer is not read, only an exception from this call makes the device count as
        // not stored.
        co_await callMorv(&MorvClient::SaveEqIfEmptyAsync, deviceId, zone->ID(), xml);
    }
    for (const auto& zone : zones) {
        const auto owner = as<IAmbientOwner>(zone);
        if (!owner || !owner->Ambient())
            continue;
        const auto brantis = as<IBrantisAmbient>(owner->Ambient());
        // A Brantis control can have a slave zone with an ambient control of its own. A change
        // made only there must also send this zone's document, so both dirty flags are tested.
        const auto slave = brantis ? brantis->SlaveZone() : nullptr;
        if (!dirty(owner->Ambient()) && !(slave && slave->Ambient() && dirty(slave->Ambient())))
            continue;
        const auto ambient = as<Devices::Ambient::AmbientBase>(owner->Ambient());
        if (!ambient)
            throw std::runtime_error("a zone's ambient-noise control cannot be written as its record");
        Model::Devices::Ambient record{};
        ambient->ApplyToModel(record);
        // The id sent is that of the zone's own owner where this is a device; the device being
        // walked is only the fallback.
        auto* holder = dynamic_cast<IDevice*>(zone->Owner());
        const GenericResponse answer = co_await SaveAmbientAsync(holder ? holder->ID() : deviceId, zone->ID(), std::move(record));
        // Once false it stays false. The call is made before the flags are combined, so an earlier
        // failure does not keep later documents from being sent.
        stored = stored && answer.Success;
    }
    for (const auto& zone : zones) {
        const auto owner = as<ISoundMaskEQOwner>(zone);
        if (!owner || !owner->SoundMaskingEQ() || !dirty(owner->SoundMaskingEQ()))
            continue;
        Model::SoundMaskEQ record = recordOf<Model::SoundMaskEQ>(owner->SoundMaskingEQ(), "a zone's sound masking");
        // The id is that of the audio owner and not of the device being walked; it is 0 when there
        // is none.
        IDevice* audioOwner = owner->AudioOwner();
        const GenericResponse answer = co_await SaveSoundMaskAsync(audioOwner ? audioOwner->ID() : 0, zone->ID(), std::move(record));
        stored = stored && answer.Success;
    }
    if (const auto owner = as<IMonitorTestOwner>(device); owner && owner->MonTest() && dirty(owner->MonTest())) {
        Model::Devices::MonitorTest record = recordOf<Model::Devices::MonitorTest>(owner->MonTest(), "a monitor test");
        const GenericResponse answer = co_await SaveMonTestAsync(deviceId, std::move(record));
        stored = stored && answer.Success;
    }
    co_return stored;
}

// Returns nothing: the HTTP response is dropped, and PerformSaveAsync learns of a failure only
// through an exception.
QCoro::Task<> ConnectedMorvContext::postConfigurationAsync(QByteArray json)
{
    // The closure owns the address and the bytes and does not move them out when called, so
    // calling it again would post the same body.
    std::function<QCoro::Task<Helpers::HttpResponse>()> post = [http = m_http, url = m_address.DataService(), json = std::move(json)] {
        return Helpers::QivPostAsync(*http, url, json);
    };
    co_await CallServiceAsync<Helpers::HttpResponse>(std::move(post));
}

// ---- the small save operations ----

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveComparedFilesAsync(DomainServices::XElement current,
                                                                                         DomainServices::XElement total)
{
    // The base class runs first and gets copies. The line after moves both documents away, so with
    // the order reversed the base would be handed emptied ones. Its own answer is not used; the
    // controller's is returned.
    co_await InMemoryMorvContext::SaveComparedFilesAsync(current, total);
    co_return co_await callMorv(&MorvClient::SaveComparedFilesAsync, std::move(current), std::move(total));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveSystemSupervisionConfigXmlAsync(Model::FaultDescriptionManager faults)
{
    DomainServices::XElement document(Model::Serialization::FaultDescriptionManagerXmlSerializer(faults).BuildXml());
    co_return co_await callMorv(&MorvClient::SaveSystemSupervisionConfigXmlAsync, std::move(document));
}

// The lists name the devices that still have such a document, as savedDeviceListsAsync found them.
// PerformSaveAsync calls this only after the configuration is stored, because lists from a refused
// one would not match what the controller holds.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::ClearOrphanedSecondaryXmlAsync(QList<qint32> monTestDevices,
                                                                                                 QList<qint32> eqDevices,
                                                                                                 QList<qint32> ambientDevices)
{
    co_return co_await callMorv(&MorvClient::ClearOrphanedSecondaryXmlAsync, std::move(monTestDevices), std::move(eqDevices),
                                std::move(ambientDevices));
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::DeleteConfigFilesAsync()
{
    co_return co_await callMorv(&MorvClient::DeleteConfigFilesAsync);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::SaveUserLogActionAsync(QString userName, QString message)
{
    co_return co_await callMorv(&MorvClient::SaveUserLogActionAsync, std::move(userName), std::move(message));
}

// ---- change messages ----

QCoro::Task<> ConnectedMorvContext::SaveDoneAsync(GenericResponse io) { co_await saveDoneAsync(std::move(io), true, nullptr); }

// Finishes a save in an order that matters: change messages, marking clean, then the network
// address. `model` may be null, as it is when coming from SaveDoneAsync; it is then built when
// needed. Exceptions from the steps after "Saved Configuration" end here as a message and do not
// reach the caller.
QCoro::Task<> ConnectedMorvContext::saveDoneAsync(GenericResponse io, bool documentsStored, std::shared_ptr<const Model::Morv> model)
{
    const QPointer<ConnectedMorvContext> self(this);
    if (!io.Success) {
        GUI::Messages::SendError(QStringLiteral("Problem Saving Configuration: ") + io.Message.value_or(QString()));
        // The controller did not store the configuration: telling it about the objects would have
        // it apply what its data service never kept.
        GUI::Messages::SendStatus(QStringLiteral("No changes were sent to the controller; they stay pending until the next save."));
        co_return;
    }
    GUI::Messages::SendStatus(QStringLiteral("Saved Configuration"));
    try {
        // The other modes send no change messages but still go on to the marking below.
        if (CurrentMode() == MorvSystemMode::smMORV) {
            co_await sendChangeMessagesAsync(std::move(model));
            if (!self)
                co_return;
        }
        // Must come after the messages: sendChangeMessagesAsync finds its objects by their dirty
        // flags and deletions, and marking clean first would leave it nothing to report. If a
        // message throws, this is skipped and the changes stay pending.
        if (documentsStored) {
            GUI::TurnBudget budget;
            co_await GUI::TreeWalksInTurns::MarkCleanAsync(ConfigSystem(), budget);
            if (!self)
                co_return;
        } else {
            GUI::Messages::SendStatus(QStringLiteral("Some device settings did not reach the controller; the changes stay pending."));
        }
        const auto network = SystemNetwork();
        if (ResetLocalIp() && network) {
            // Raised before the call goes out; the answer is then handed to
            // SetNetworkPropertiesCallback.
            m_waitingOnNetworkReset = true;
            const auto local = ConfigSystem()->LocalSystem();
            const QString newIp = local ? local->IP().value_or(QString()) : QString();
            GUI::Messages::SendStatus(QStringLiteral("Setting local IP Address from ") + network->IpAddress.value_or(QString())
                                      + QStringLiteral(" to ") + newIp);
            // The new address, netmask and gateway come from the local system; the last argument
            // is the address in use up to now, from the network record. Missing values go as empty
            // texts.
            const GenericResponse answer = co_await callMorv(&MorvClient::SetNetworkPropertiesAsync, newIp,
                                                             local ? local->Netmask().value_or(QString()) : QString(),
                                                             local ? local->Gateway().value_or(QString()) : QString(),
                                                             network->IpAddress.value_or(QString()));
            if (!self)
                co_return;
            SetNetworkPropertiesCallback(answer);
        }
        // If template jobs are still under way, "Done." is left to micTemplateJobAsync, whose last
        // job says it.
        if (!IsWaiting())
            GUI::Messages::SendStatus(QStringLiteral("Done."));
    } catch (...) {
        Logger::Warning(std::current_exception(), "The save ended part way");
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error in save process"));
    }
}

// Sends one message per changed object and collects effects that several objects may share, which
// are then handled once each. A line is added to the log after the step it describes, and the log
// is sent at the very end, so a save that breaks off part way sends no log entry.
QCoro::Task<> ConnectedMorvContext::sendChangeMessagesAsync(std::shared_ptr<const Model::Morv> model)
{
    const QPointer<ConnectedMorvContext> self(this);
    const auto root = ConfigSystem();
    const ChangeSet changes = co_await changeSetOfAsync(root);
    if (!self)
        co_return;
    const auto anyIn = [&changes](auto isKind) { return changes.AnyIn(isKind); };
    // Empty, not null: a save that changed nothing still logs its entry, an empty text (a null
    // one would go as nil).
    QString log = QStringLiteral("");
    const auto addLine = [&log](const QString& line) { log += line + LineEnd; };
    if (changes.Telephone)
        addLine(QStringLiteral("Telephone Templates were updated."));
    bool templates = changes.Templates;
    bool sources = false;
    bool listeners = false;

    // The table of kinds sets the order of the messages, not the tree. An object that two kinds
    // select is reported once for each of them.
    for (const ChangeMessages::Kind& kind : ChangeMessages::Kinds()) {
        const ViewModelList& source = kind.From == ChangeMessages::Source::Deleted ? changes.Deleted
                                      : kind.From == ChangeMessages::Source::Dirty ? changes.Dirty
                                                                                   : changes.All;
        for (const ViewModelPtr& object : source) {
            if (!kind.Selects(object))
                continue;
            // Needed because All, and possibly Dirty, contains deleted objects too; the flag picks
            // the wording of the command and of the log line.
            const bool isDeleted = changes.DeletedIds.contains(object.get());
            if (kind.Sent == ChangeMessages::Command::DeviceConfiguration) {
                // The result is dereferenced without a test, so a kind with the
                // DeviceConfiguration command must select nothing but Devices::Device objects.
                const auto device = as<Devices::Device>(object);
                const ChangeMessages::DeviceEffect effect = ChangeMessages::EffectOf(*device);
                // Only noted here and acted on after the loop: three devices that all affect
                // templates lead to one template pass, not three.
                templates = templates || effect.Template;
                listeners = listeners || effect.Listeners;
                sources = sources || effect.Sources;
                // Named before the await: this compiler destroys a closure that is a temporary of one twice.
                DeviceConfigCallback callback = [this](const GenericResponse& r, const QVariant& s) { SendToDeviceConfigCallback(r, s); };
                // Travels with the message and comes back as the second argument of the callback,
                // which can tell from it which device the answer belongs to.
                QVariant userState = QVariant::fromValue(DevicePtr(device));
                co_await deviceConfigMessageAsync(device, false, true, std::move(callback), std::move(userState), true);
            } else {
                co_await RunSpecialCommandAsync(ChangeMessages::CommandText(kind, object, isDeleted));
            }
            if (!self)
                co_return;
            addLine(ChangeMessages::LogLine(kind, object, isDeleted));
        }
    }

    bool imagesAltered = false;
    for (const auto& item : root->TouchMicTemplates())
        if (const auto touch = as<MicTemplates::Touch::TouchMicTemplate>(item))
            imagesAltered = imagesAltered || touch->HorizontalImageAltered() || touch->VerticalImageAltered();
    // Only one of the two runs: altered images take precedence, and the plain template pass is for
    // template changes without them.
    if (imagesAltered) {
        co_await SaveAllMicTemplateBackgroundImagesAsync(false);
        addLine(QStringLiteral("Touch mic templates images were altered."));
    } else if (templates) {
        co_await ProcessMicTemplatePersistenceAsync();
    }
    if (!self)
        co_return;

    // Either effect asks for the command, but only a changed source also has the sources
    // restarted; changed listeners alone pass false.
    if (listeners || sources)
        reinitializeBackgroundMusicLater(sources);

    if (anyIn([](const ViewModelPtr& o) { return as<ToneSchedules::Interfaces::IToneTemplate>(o) || as<ToneSchedules::Interfaces::IDaySchedule>(o); })) {
        // Null when the save was finished through SaveDoneAsync. The model is then built from the
        // live tree, and only in this branch, because it means copying the whole configuration.
        if (!model) {
            auto built = std::make_shared<Model::Morv>();
            root->ApplyToModel(*built);
            model = std::move(built);
        }
        const pugi::xml_document schedule = Model::Serialization::MorvXmlSerializer(*model).BuildToneScheduleXML();
        co_await RunSpecialCommandAsync(ChangeMessages::Wrapped("UpdateToneSchedules", schedule.document_element()));
        addLine(QStringLiteral("Tone Schedule was updated."));
    }
    if (anyIn([](const ViewModelPtr& o) { return as<Interfaces::IUserGroup>(o) != nullptr; })) {
        // The command gets only the file's name, not the groups themselves.
        co_await RunSpecialCommandAsync(ChangeMessages::UpdateFileCommand(QLatin1String(ChangeMessages::GroupFile)));
        addLine(QStringLiteral("User Groups were updated"));
    }
    if (changes.Passwords) {
        co_await RunSpecialCommandAsync(ChangeMessages::UpdateFileCommand(QLatin1String(ChangeMessages::MicPasswordFile)));
        addLine(QStringLiteral("Mic Passwords were updated"));
    }
    // Both changes lead to the same notice, so it goes out once even when passwords and templates
    // changed together.
    if (changes.Passwords || changes.Telephone) {
        co_await NotifyTelDevicesAsync();
        addLine(QStringLiteral("Telephone Templates changed or Mic Passwords were updated (we notify tel for either)"));
    }
    if (!self)
        co_return;

    // Counts the template jobs of this save. It starts again at zero, so jobs left from an earlier
    // save are not counted with the new ones.
    m_waitingTemplates = 0;
    const auto buttonTemplates = root->MicTemplatesM33().items();
    for (const auto& buttonTemplate : buttonTemplates) {
        // A template that is not loaded is passed over even when dirty.
        if (!buttonTemplate || !buttonTemplate->IsLoaded() || !buttonTemplate->GetIsDirty())
            continue;
        const auto record = recordOf<Model::MicTemplates::MicM33Template>(buttonTemplate, "a button/LCD template");
        // Built now and not in the job, so the job sends the template as it is at this moment,
        // whatever is edited before it runs.
        DomainServices::XElement element(Model::Serialization::MicTemplates::MicM33TemplateXmlSerializer(record).BuildXml());
        // Raised before the job is queued, so that the save still counts as waiting when
        // saveDoneAsync gets to its "Done.".
        ++m_waitingTemplates;
        const qint32 id = buttonTemplate->ID();
        // Queued, so the job starts from the event loop and the save does not wait for it. Because
        // the call is bound to this object, Qt drops it if the context is destroyed first.
        QMetaObject::invokeMethod(this, [this, id, element = std::move(element)] {
            ConfigurationObjects::Extensions::AsyncExtensions::Forget(micTemplateJobAsync(id, element));
        }, Qt::QueuedConnection);
        addLine(QStringLiteral("M33 mic template ") + buttonTemplate->Description().value_or(QString()) + QStringLiteral(" changed"));
    }
    // Comes after the messages for the single objects. The templates queued above may still be on
    // their way.
    co_await RunSpecialCommandAsync(ChangeMessages::SendAllConfigCommand());
    if (!self)
        co_return;
    // With nobody logged on there is no name to log under, and the entry is left out.
    if (const auto user = CurrentUser())
        co_await callMorv(&MorvClient::SaveUserLogActionAsync, user->Name.value_or(QString()), log);
}

// Tells every enabled telephone interface, one after the other. An exception ends the round and,
// through sendChangeMessagesAsync, the save.
QCoro::Task<> ConnectedMorvContext::NotifyTelDevicesAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    const QList<DevicePtr> devices = ConfigSystem()->DeviceList().items();
    for (const DevicePtr& device : devices) {
        if (!device || device->Disabled() || device->Type() != Types::DeviceTypes::TelephoneInterface)
            continue;
        DeviceConfigCallback callback = [this](const GenericResponse& r, const QVariant& s) { SendToDeviceConfigCallback(r, s); };
        // No user state here: the callback gets an empty QVariant instead of the device that
        // sendChangeMessagesAsync passes.
        co_await deviceConfigMessageAsync(device, true, true, std::move(callback), QVariant(), true);
        if (!self)
            co_return;
    }
}

// Sends one template and reports its own outcome. Nobody awaits it, so its exceptions are caught
// here and shown as a message.
QCoro::Task<> ConnectedMorvContext::micTemplateJobAsync(qint32 templateId, DomainServices::XElement element)
{
    const QPointer<ConnectedMorvContext> self(this);
    try {
        const GenericResponse answer = co_await callMorv(&MorvClient::SaveMicTemplateXmlAsync, templateId, std::move(element));
        if (!self)
            co_return;
        if (answer.Success)
            GUI::Messages::SendStatus(QStringLiteral("Saved Mic Templates"));
        else
            GUI::Messages::SendError(QStringLiteral("Problem Saving Mic Templates: ") + answer.Message.value_or(QString()));
    } catch (...) {
        if (!self)
            co_return;
        GUI::Messages::SendError(QStringLiteral("Problem saving Mic Template"));
    }
    // Lowered whatever the outcome, so that the last job to end still says the save is done.
    m_waitingTemplates = std::max(0, m_waitingTemplates - 1);
    // With two jobs the count goes from 2 to 1, which is still waiting, and then to 0, where the
    // second job says "Done.". The lower bound of 0 covers a job of an earlier save that ends
    // after the counter was set back.
    if (!IsWaiting())
        GUI::Messages::SendStatus(QStringLiteral("Done."));
}

// Returns at once; the command goes out after the delay in m_saveTiming.BackgroundMusic, so the
// save may report "Done." before it is sent.
void ConnectedMorvContext::reinitializeBackgroundMusicLater(bool restartSources)
{
    // Dropped with the context; a failure is not reported (the wrapper has shown an outage).
    QTimer::singleShot(m_saveTiming.BackgroundMusic, this, [this, restartSources] {
        ConfigurationObjects::Extensions::AsyncExtensions::Forget(RunSpecialCommandAsync(ChangeMessages::ReinitializeBgmCommand(restartSources)));
    });
}

} // namespace Repositories
