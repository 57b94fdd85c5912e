#include "config/devices/DeviceRecordSteps.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/AmpSlot.h"
#include "config/devices/AudioSource.h"
#include "config/devices/CoController.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceChannels.h"
#include "config/devices/DeviceSubUnits.h"
#include "config/devices/ExtM920Zone.h"
#include "config/devices/Level.h"
#include "config/devices/LogicInput.h"
#include "config/devices/endpoints/CobranetReceiver.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/devices/endpoints/VisScreen.h"
#include "core/Messages.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"
#include "core/types/EnumNames.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace ConfigurationObjects::Devices {

namespace {

using Types::DeviceTypes;
using Record = Model::Devices::Device;
using Row = GUI::BindingRow<Record>;
template <class RecordT>
using Parser = ConfigurationObjects::Interfaces::IModelParser<RecordT>;

const QString kAudioFeeds = QStringLiteral("AudioFeeds");
const QString kAmpSlots = QStringLiteral("AmpSlots");
// The playlist the generic round trip offers the visual-alert speaker.
constexpr qint32 kSamplePlaylist = 4;

bool isBlank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }

Device& deviceOf(QObject& object) { return static_cast<Device&>(object); }

/// A hand-written step among the rows. A step without a save part is left out of the save; one
/// without a load part does nothing on load.
Row step(const char* name, void (*parse)(Device&, const Record&), void (*apply)(Device&, Record&))
{
    Row row;
    row.Name = name;
    row.IsStep = true;
    row.Parse = [parse](QObject& object, const Record& record, const QMetaProperty&) {
        if (parse)
            parse(deviceOf(object), record);
    };
    if (apply)
        row.Apply = [apply](QObject& object, Record& record, const QMetaProperty&) { apply(deviceOf(object), record); };
    return row;
}

/// A value the save writes from a getter and the load never reads (one the device derives).
template <class Field, class Getter>
Row derived(const char* name, Field Record::*field, Getter getter)
{
    Row row;
    row.Name = name;
    row.IsStep = true;
    row.Parse = [](QObject&, const Record&, const QMetaProperty&) {};
    row.Apply = [field, getter](QObject& object, Record& record, const QMetaProperty&) { record.*field = getter(deviceOf(object)); };
    return row;
}

/// A field the load stores past the setter (no side effects of an edit) and the save reads
/// through the getter (which answers none outside the types that carry it).
template <class Field>
GUI::FieldRow<Record, Field> storedOnLoad(const char* property, Field Record::*field, Field Device::*member)
{
    auto row = GUI::Bind(property, field);
    row.Parse = [field, member](QObject& object, const Record& record, const QMetaProperty&) { deviceOf(object).*member = record.*field; };
    return row;
}

/// A field the load sets through the setter and the save writes as stored, whatever the getter
/// would show for the type.
template <class Field>
GUI::FieldRow<Record, Field> storedOnSave(const char* property, Field Record::*field, Field Device::*member)
{
    auto row = GUI::Bind(property, field);
    row.Apply = [field, member](QObject& object, Record& record, const QMetaProperty&) { record.*field = deviceOf(object).*member; };
    return row;
}

/// The inputs proper, by their index: the local music choices (index 0 and below) are the device's
/// own and are not saved.
QList<Device::FeedPtr> savedFeeds(Device& device)
{
    QList<Device::FeedPtr> feeds;
    for (const auto& feed : device.AudioFeeds()) {
        if (feed && feed->DeviceIndex() > 0)
            feeds.append(feed);
    }
    std::stable_sort(feeds.begin(), feeds.end(), [](const auto& a, const auto& b) { return a->DeviceIndex() < b->DeviceIndex(); });
    return feeds;
}

/// The transmitters as the type lays them out, by their ID.
QList<Device::TransmitterPtr> savedTransmitters(Device& device)
{
    QList<Device::TransmitterPtr> transmitters;
    for (const auto& transmitter : device.Transmitters()) {
        if (transmitter)
            transmitters.append(transmitter);
    }
    std::stable_sort(transmitters.begin(), transmitters.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return transmitters;
}

/// Where a row sits in the save: `SavedAfter` names the row the save writes it right after, for a
/// getter the save must call later than the load calls the setter. A row without it is written in
/// the table's order.
struct Placement {
    const char* SavedAfter = nullptr;
};

Placement savedAfter(const char* row) { return Placement{row}; }

} // namespace

/// A row of the device's table and its place in the save.
struct DeviceRecordSteps::PlacedRow {
    PlacedRow(Row row, Placement placement = {}) : Binding(std::move(row)), SavedAfter(placement.SavedAfter) {}
    Row Binding;
    const char* SavedAfter;
};

namespace {

/// The binding's rows in save order with their properties: the rows the save writes in table
/// order, each moved row right after the row it names. A moved row naming no row that the save
/// writes, or two rows naming the same one, fail at start-up.
struct SaveRow {
    const Row* Written;
    QMetaProperty Property;
};

QList<SaveRow> saveRows(const std::vector<Row>& rows, const QList<QPair<QByteArray, QByteArray>>& moved)
{
    QList<const Row*> ordered;
    QSet<QByteArray> anchors;
    for (const auto& [name, anchor] : moved) {
        if (anchors.contains(anchor))
            throw std::logic_error("device record: two rows are saved after `" + anchor.toStdString() + "`");
        anchors.insert(anchor);
    }
    const auto movedRow = [&](const char* name) {
        return std::any_of(moved.begin(), moved.end(), [name](const auto& entry) { return entry.first == name; });
    };
    for (const auto& row : rows) {
        if (row.Apply && !movedRow(row.Name))
            ordered.append(&row);
    }
    QList<QPair<QByteArray, QByteArray>> waiting = moved;
    while (!waiting.isEmpty()) {
        const qsizetype before = waiting.size();
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            const auto anchor = std::find_if(ordered.begin(), ordered.end(), [&](const Row* row) { return entry->second == row->Name; });
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& candidate) { return entry->first == candidate.Name; });
            if (anchor == ordered.end() || row == rows.end() || !row->Apply) {
                ++entry;
                continue;
            }
            ordered.insert(anchor + 1, &*row);
            entry = waiting.erase(entry);
        }
        if (waiting.size() == before)
            throw std::logic_error("device record: `" + waiting.first().first.toStdString() + "` is saved after `" +
                                   waiting.first().second.toStdString() + "`, which the save does not write");
    }
    QList<SaveRow> saved;
    for (const Row* row : ordered) {
        QMetaProperty property;
        if (!row->IsStep)
            property = Device::staticMetaObject.property(Device::staticMetaObject.indexOfProperty(row->Name));
        saved.append({row, property});
    }
    return saved;
}

} // namespace

// ---- The rows ----

std::vector<DeviceRecordSteps::PlacedRow> DeviceRecordSteps::placedRows()
{
    auto all = leadingRows();
    for (auto& row : trailingRows())
        all.push_back(std::move(row));
    return all;
}

std::vector<GUI::BindingRow<Record>> DeviceRecordSteps::rows()
{
    std::vector<Row> rows;
    for (auto& placed : placedRows())
        rows.push_back(std::move(placed.Binding));
    return rows;
}

QList<QPair<QByteArray, QByteArray>> DeviceRecordSteps::movedInSave()
{
    QList<QPair<QByteArray, QByteArray>> moved;
    for (const auto& placed : placedRows()) {
        if (placed.SavedAfter)
            moved.append({QByteArray(placed.Binding.Name), QByteArray(placed.SavedAfter)});
    }
    return moved;
}

std::vector<DeviceRecordSteps::PlacedRow> DeviceRecordSteps::leadingRows()
{
    using GUI::Bind;
    using R = Record;
    // IsBGMSource as a load sets it: the devices read before this one keep the BGM device they read.
    auto bgmSource = Bind("IsBGMSource", &R::IsBGMSource);
    bgmSource.Parse = [](QObject& object, const Record& record, const QMetaProperty&) {
        deviceOf(object).setIsBGMSource(record.IsBGMSource, false);
    };
    return {
        // Identity and type come first: the later setters and steps follow the type.
        {Bind("ID", &R::ID), savedAfter("HasExpansion")},
        {Bind("Type", &R::Type), savedAfter("supervision method")},
        step("Dante modules", &DeviceSubUnits::ParseDanteModules, nullptr),
        step("addresses", &DeviceSubUnits::ParseAddresses, nullptr),
        Bind("Model", &R::Model),
        {Bind("NumChannels", &R::NumChannels), savedAfter("multicast group")},
        GUI::ChildListStep("audio feeds", &Device::m_audioFeeds, &R::AudioFeeds,
                           {.Make = [](Device& d) -> Device::FeedPtr { return std::make_shared<AudioSource>(&d); },
                            .ReadsInOneChange = true,
                            .Parsed = [](Device& d) { d.InvalidateCache(kAudioFeeds); },
                            .Fitted = &savedFeeds}),
        step("monitor test", &parseMonitorTest, nullptr),
        Bind("AccessCode", &R::AccessCode),
        GUI::ChildListStep("amplifier slots", &Device::m_ampSlots, &R::AmpSlots,
                           {.Make = [](Device& d) -> std::shared_ptr<Interfaces::IAmpSlot> {
                                return std::make_shared<AmpSlot>(static_cast<Interfaces::IAmpSlotOwner*>(&d));
                            },
                            .EmptyAbsent = true,
                            .ReadsInOneChange = true,
                            .Parsed = [](Device& d) { d.TrackPropertyChanged(false, kAmpSlots); },
                            .Fitted = [](Device& d) { return d.AmpSlots().items(); }}),
        step("alert-image maps", &parseAlertImageMaps, &applyAlertImageMaps),
        Bind("BackupAmpInstalled", &R::BackupAmpInstalled),
        {Bind("BGMDeviceID", &R::BGMDeviceID), savedAfter("BGM bundle")},
        Bind("BackupPelkoDeviceID", &R::BackupPelkoDeviceID),
        // Written for the controller, never read back.
        derived("backup Pelko address", &R::BackupPelkoIPAddress, [](Device& d) { return d.BackupPelkoIPAddress(); }),
        Bind("TovekDeviceID", &R::TovekDeviceID),
        derived("Tovek address", &R::TovekIPAddress, [](Device& d) { return d.TovekIPAddress(); }),
        step("BGM bundle", nullptr, &applyBgmBundle),
        Bind("BitDepth", &R::BitDepth),
        Bind("Bus", &R::Bus),
        Bind("BusManagerIP", &R::BusManagerIP),
        GUI::ChildListStep("button actions", &Device::m_buttonActions, &R::ButtonActions,
                           {.Make = [](Device& d) -> std::shared_ptr<Interfaces::IIntercomButtonAction> {
                                return std::make_shared<IntercomButtonAction>(&d);
                            },
                            .EmptyAbsent = true,
                            .ReadsInOneChange = true,
                            .Fitted = [](Device& d) { return d.ButtonActions().items(); }}),
        storedOnSave("MicTemplateID", &R::ButtonTemplateID, &Device::m_MicTemplateID),
        step("co-controllers", &parseCoControllers, &applyCoControllers),
        Bind("Codec", &R::Codec),
        Bind("CommandPort", &R::CommandPort),
        Bind("Description", &R::Description),
        storedOnSave("DefaultChannelLevel", &R::DefaultChannelLevel, &Device::m_DefaultChannelLevel),
        Bind("DefaultPlaylistId", &R::DefaultPlaylistID).WithSample(kSamplePlaylist),
        {Bind("DefaultSignText", &R::DefaultSignText), savedAfter("DefaultDirection")},
        Bind("DefaultDirection", &R::DefaultDirection).WithSample(QStringLiteral("NE")),
        derived("device handle", &R::DeviceHandle, [](Device& d) { return d.DeviceHandle(); }),
        storedOnSave("DeviceName", &R::DeviceName, &Device::m_deviceName),
        storedOnLoad("DialoutRingingTimeoutSeconds", &R::DialoutRingingTimeoutSeconds, &Device::m_DialoutRingingTimeoutSeconds),
        storedOnLoad("DialoutUserInactivityTimeoutSeconds", &R::DialoutUserInactivityTimeoutSeconds,
                     &Device::m_DialoutUserInactivityTimeoutSeconds),
        Bind("Disabled", &R::Disabled),
        Bind("EmergencyPagingBundle", &R::EmergencyPagingBundle),
        Bind("EmergencyPagingButtonNumber", &R::EmergencyPagingButtonNumber),
        Bind("EmergencyPagingEnabled", &R::EmergencyPagingEnabled),
        Bind("EmergencyPagingEntryCode", &R::EmergencyPagingEntryCode),
        Bind("EnhancedVisualPagingEndpoint", &R::EnhancedVisualPagingEndpoint),
        GUI::ChildListStep("external zones", &Device::m_extM920Zones, &R::ExternalM920Zones,
                           {.Make = [](Device& d) -> Device::ExtM920ZonePtr { return std::make_shared<ExtM920Zone>(&d); },
                            .EmptyAbsent = true,
                            .Fitted = [](Device& d) { return d.ExtM920Zones().items(); }}),
        storedOnSave("ExternalSource", &R::ExternalSource, &Device::m_ExternalSource),
        storedOnSave("ExternalSourceBus", &R::ExternalSourceBus, &Device::m_ExternalSourceBus),
        Bind("ExternalSourceID", &R::ExternalSourceID),
        Bind("FirstBGMInput", &R::FirstBGMInput),
        Bind("FrameNumber", &R::FrameNumber),
        derived("external points", &R::ExternalPointsConfiguration, [](Device& d) { return d.ExternalPointsConfiguration(); }),
        step("network", nullptr, &applyNetwork),
        storedOnLoad("HasExpansion", &R::HasExpansion, &Device::m_hasExpansion),
        Bind("InputOutputChannel", &R::InputOutputChannel),
        Bind("InputTransmitter", &R::InputTransmitter).WithSample(2),
        Bind("IntercomAnnouncementClassID", &R::IntercomAnnouncementClassID),
        Bind("IntercomChimeID", &R::IntercomChimeID),
        Bind("IntercomRequestAcknowledgementToneID", &R::IntercomRequestAcknowledgementToneID),
        Bind("IntercomRequestPromptID", &R::IntercomRequestPromptID),
        Bind("IntercomToneID", &R::IntercomToneID),
        Bind("IsOutputDevice", &R::IsOutputDevice),
        std::move(bgmSource),
        step("channel count again", &parseChannelCountAgain, nullptr),
        step("dynamic address", &parseDynamicAddress, nullptr),
        {Bind("IsHorizontal", &R::IsHorizontal), savedAfter("external points")},
        Bind("Language", &R::Language),
        step("levels", &parseLevels, &applyLevels),
        Bind("LocalReceivePort", &R::LocalReceivePort),
        // The property is a text that is null for "none".
        Bind<QString>(
            "LocalSipIpAddress", &R::LocalSipIpAddress, [](const std::optional<QString>& text) { return text.value_or(QString()); },
            [](const QString& text) { return text.isNull() ? std::nullopt : std::optional<QString>(text); }),
        Bind("Location", &R::Location),
        Bind("LockEnabled", &R::LockEnabled),
        {GUI::ChildListStep("logic inputs", &Device::m_logicInputs, &R::LogicInputs,
                            {.MakeFor = [](Device& d, const Model::Devices::LogicInput& input) -> std::shared_ptr<Interfaces::ILogicInput> {
                                 return std::make_shared<LogicInput>(&d, d.LogicSlotSupervised(input.ID));
                             },
                             .EmptyAbsent = true,
                             .ReadsInOneChange = true,
                             .Fitted = [](Device& d) { return d.LogicInputs().items(); }}),
         savedAfter("IsHorizontal")},
        Bind("LoginTimeout", &R::LoginTimeout),
        step("MAC address", &parseMacAddress, nullptr),
    };
}

std::vector<DeviceRecordSteps::PlacedRow> DeviceRecordSteps::trailingRows()
{
    using GUI::Bind;
    using R = Record;
    return {
        Bind("MasterDeviceID", &R::MasterDeviceID),
        Bind("MicLocal1ID", &R::MicLocal1ID),
        Bind("MicLocal2ID", &R::MicLocal2ID),
        Bind("MicLocal3ID", &R::MicLocal3ID),
        Bind("MicLocal4ID", &R::MicLocal4ID),
        step("mic numbers", &parseMicNumbers, &applyMicNumbers),
        Bind("MonitorEnabled", &R::MonitorEnabled),
        derived("multicast group", &R::MulticastGroup, [](Device& d) { return d.MulticastGroup(); }),
        Bind("NodeID", &R::NodeID),
        Bind("NodeIDOffset", &R::NodeIDOffset),
        step("noise-sensor groups", &parseNoiseSensorGroups, &applyNoiseSensorGroups),
        Bind("NonQivDdc", &R::NonQivDdc),
        storedOnSave("OwnerDeviceID", &R::OwnerDeviceID, &Device::m_ownerDeviceID),
        {step("playlists", &parsePlaylists, &applyPlaylists), savedAfter("alert-image maps")},
        storedOnSave("VoskelBus", &R::VOSKELBus, &Device::m_VoskelBus),
        storedOnLoad("PhoneEchoCancellationTimeMS", &R::PhoneEchoCancellationTimeMS, &Device::m_PhoneEchoCancellationTimeMS),
        storedOnLoad("PhoneMenuRepeatCount", &R::PhoneMenuRepeatCount, &Device::m_PhoneMenuRepeatCount),
        storedOnLoad("PhoneNoiseFloorLevel", &R::PhoneNoiseFloorLevel, &Device::m_PhoneNoiseFloorLevel),
        Bind("PollRate", &R::PollRate),
        Bind("PullUpResistor", &R::PullUpResistor),
        Bind("RtpMode", &R::RTPMode),
        GUI::ChildListStep("receivers", &Device::m_receivers, &R::Receivers,
                           {.Make = [](Device& d) -> Device::ReceiverPtr { return std::make_shared<CobranetReceiver>(&d); },
                            .EmptyAbsent = true,
                            .ReadsInOneChange = true,
                            .Fitted = [](Device& d) { return d.Receivers().items(); }}),
        storedOnSave("RecordZone", &R::RecordZone, &Device::m_RecordZone),
        Bind("RemoteReceivePort", &R::RemoteReceivePort),
        Bind("ReportPort", &R::ReportPort),
        derived("system number", &R::SystemNumber, [](Device& d) { return d.SystemNumber(); }),
        Bind("SampleRate", &R::SampleRate),
        storedOnLoad("PalloType1", &R::PalloType1, &Device::m_palloType1),
        storedOnLoad("PalloType2", &R::PalloType2, &Device::m_palloType2),
        storedOnLoad("PalloType3", &R::PalloType3, &Device::m_palloType3),
        storedOnLoad("WEMBOType", &R::WEMBOType, &Device::m_WEMBOType),
        step("SIP extensions", &parseSipExtensions, &applySipExtensions),
        Bind("Start", &R::Start),
        Bind("SubUnit", &R::SubUnit),
        Bind("SupervisionDetails", &R::SupervisionDetails),
        step("supervision method", &parseSupervisionMethod, &applySupervisionMethod),
        Bind("TestMicCapsule", &R::TestMicCapsule),
        Bind("TimeSlice", &R::TimeSlice),
        Bind("Total", &R::Total),
        GUI::ChildListStep("transmitters", &Device::m_transmitters, &R::Transmitters,
                           {.Make = [](Device& d) -> Device::TransmitterPtr { return std::make_shared<CobranetTransmitter>(&d); },
                            .EmptyAbsent = true,
                            .Fitted = &savedTransmitters}),
        step("sub-units", nullptr, &DeviceSubUnits::ApplySubUnits),
        step("backup sub-units", nullptr, &DeviceSubUnits::ApplyBackupSubUnits),
        storedOnSave("UserGroupID", &R::UserGroupID, &Device::m_UserGroupID),
        Bind("Version", &R::Version),
        GUI::ChildListStep("screens", &Device::m_visScreens, &R::VisScreens,
                           {.Make = [](Device& d) -> Device::VisScreenPtr { return std::make_shared<VisScreen>(&d); },
                            .EmptyAbsent = true,
                            .Fitted = [](Device& d) { return d.VisScreens().items(); }}),
        step("zones", &parseZones, &applyZones),
        // After the zones: a device with one zone may take its name from it.
        step("description from the zone", &parseDescriptionAgain, nullptr),
        step("address list", &parseAddressList, nullptr),
    };
}

GUI::RoundTrip<Record> DeviceRecordSteps::roundTrip()
{
    // Most settings belong to some types only: the sample goes through once as every type, and a
    // field passes when some type brings it back.
    GUI::RoundTrip<Record> trip;
    for (const auto type : Types::EnumNames::declaredValues<DeviceTypes>())
        trip.Variants.push_back([type](Record& record) { record.Type = type; });
    // The sign text and direction show only while the default playlist shows them.
    trip.Variants.push_back([](Record& record) {
        record.Type = DeviceTypes::Glimsy;
        Model::Devices::GlimsyPlaylist playlist;
        playlist.Id = kSamplePlaylist;
        playlist.HasText = true;
        playlist.HasDirection = true;
        record.Playlists = QList<Model::Devices::GlimsyPlaylist>{playlist};
    });
    return trip;
}

const GUI::RecordBinding<Device, Record> DeviceRecordSteps::binding{rows(), roundTrip()};

void DeviceRecordSteps::Parse(Device& device, const Record& record) { binding.Parse(device, record); }

void DeviceRecordSteps::Apply(Device& device, Record& record)
{
    static const QList<SaveRow> ordered = saveRows(binding.Rows(), movedInSave());
    for (const auto& row : ordered)
        row.Written->Apply(device, record, row.Property);
}

// ---- Child lists ----

void DeviceRecordSteps::parseMonitorTest(Device& device, const Record& record)
{
    if (!record.MonitorTest)
        return;
    // The record's monitor test is read, never rewritten: the caller's record stays as it was
    // given, and the test travels as a document of its own on save.
    if (auto* test = dynamic_cast<Parser<Model::Devices::MonitorTest>*>(device.MonTest().get()))
        test->ParseModel(*record.MonitorTest);
}

void DeviceRecordSteps::parseAlertImageMaps(Device& device, const Record& record)
{
    // Brought in step with the root's categories once. A category the root does not hold (yet) is
    // kept as read: a root that lists its categories after its devices, or lacks one, would
    // otherwise lose the device's map for it on the next save.
    device.m_unmatchedAlertImageMaps.clear();
    device.AlertImagePlaylistMappings();
    auto& mappings = device.m_alertImagePlaylistMappings;
    const bool categoriesKnown = device.m_parentSystem != nullptr;
    const auto mappingFor = [&](qint32 category) -> std::shared_ptr<GlimsyPlaylistMapping> {
        for (const auto& mapping : mappings) {
            if (mapping && mapping->AlertImageCategoryID() == category)
                return mapping;
        }
        if (categoriesKnown)
            return nullptr;
        auto created = std::make_shared<GlimsyPlaylistMapping>(&device, category);
        mappings.Append(created);
        return created;
    };
    if (record.AlertImageToDirection) {
        for (const auto& [category, direction] : record.AlertImageToDirection->entries()) {
            if (const auto mapping = mappingFor(category))
                mapping->SetRawDirection(direction);
            else
                device.m_unmatchedAlertImageMaps[category].Direction = direction;
        }
    }
    if (record.AlertImageToPlaylistID) {
        for (const auto& [category, playlist] : record.AlertImageToPlaylistID->entries()) {
            if (const auto mapping = mappingFor(category))
                mapping->SetPlaylistID(playlist);
            else
                device.m_unmatchedAlertImageMaps[category].PlaylistID = playlist;
        }
    }
}

void DeviceRecordSteps::applyAlertImageMaps(Device& device, Record& record)
{
    const auto& mappings = device.AlertImagePlaylistMappings();
    if (mappings.isEmpty() && device.m_unmatchedAlertImageMaps.isEmpty())
        return;
    Model::OrderedMap<qint32, std::optional<QString>> directions;
    Model::OrderedMap<qint32, qint32> playlists;
    for (const auto& mapping : mappings) {
        if (!mapping)
            continue;
        if (const auto direction = mapping->Direction(); !isBlank(direction))
            directions.insert(mapping->AlertImageCategoryID(), direction);
        if (const auto playlist = mapping->PlaylistID())
            playlists.insert(mapping->AlertImageCategoryID(), *playlist);
    }
    for (auto kept = device.m_unmatchedAlertImageMaps.cbegin(); kept != device.m_unmatchedAlertImageMaps.cend(); ++kept) {
        if (!isBlank(kept->Direction))
            directions.insert(kept.key(), kept->Direction);
        if (kept->PlaylistID)
            playlists.insert(kept.key(), *kept->PlaylistID);
    }
    record.AlertImageToDirection = directions;
    record.AlertImageToPlaylistID = playlists;
}

void DeviceRecordSteps::parseCoControllers(Device& device, const Record& record)
{
    if (!record.CoControllerIPs)
        return;
    device.ClearCoControllers();
    for (const auto& address : *record.CoControllerIPs) {
        auto coController = std::make_shared<CoController>();
        coController->SetIpAddress(address);
        device.AddCoController(coController);
    }
}

void DeviceRecordSteps::applyCoControllers(Device& device, Record& record)
{
    QList<QString> addresses;
    for (const auto& coController : device.CoControllers()) {
        if (coController)
            addresses.append(coController->IpAddress().value_or(QString()));
    }
    record.CoControllerIPs = addresses;
}

void DeviceRecordSteps::parseLevels(Device& device, const Record& record)
{
    if (!record.LevelsDictionary)
        return;
    // Each level takes the range of the device's type (an IP loudspeaker's 0..9) before it reads
    // its value, so a value in that range is kept as it is.
    Interfaces::LevelDictionary levels;
    for (const auto& [key, levelRecord] : record.LevelsDictionary->entries()) {
        auto level = device.CreateLevel(key);
        if (levelRecord)
            level->ParseModel(*levelRecord);
        levels.insert(key, level);
    }
    device.m_levelsDictionary = levels;
}

void DeviceRecordSteps::applyLevels(Device& device, Record& record)
{
    const auto& levels = device.LevelsDictionary();
    if (levels.isEmpty())
        return;
    Model::OrderedMap<QString, std::optional<Model::Level>> written;
    for (const auto& [key, level] : levels.entries()) {
        std::optional<Model::Level> levelRecord;
        if (auto* parser = dynamic_cast<Parser<Model::Level>*>(level.get()))
            parser->ApplyToModel(levelRecord.emplace());
        written.insert(key, levelRecord);
    }
    record.LevelsDictionary = written;
}

void DeviceRecordSteps::parseNoiseSensorGroups(Device& device, const Record& record)
{
    device.ParseNoiseSensorGroups(record.NoiseSensorGroups);
}

void DeviceRecordSteps::applyNoiseSensorGroups(Device& device, Record& record)
{
    record.NoiseSensorGroups = device.ApplyNoiseSensorGroups();
}

void DeviceRecordSteps::parsePlaylists(Device& device, const Record& record)
{
    if (!record.Playlists)
        return;
    device.ClearAvailablePlaylists();
    for (const auto& playlist : *record.Playlists)
        device.AddAvailablePlaylist(GlimsyPlaylist(playlist.Id, playlist.Description, playlist.HasText, playlist.HasDirection));
}

void DeviceRecordSteps::applyPlaylists(Device& device, Record& record)
{
    if (device.m_availablePlaylists.isEmpty())
        return;
    QList<Model::Devices::GlimsyPlaylist> playlists;
    for (const auto& playlist : device.m_availablePlaylists) {
        Model::Devices::GlimsyPlaylist written;
        written.Id = playlist.ID;
        written.Description = playlist.Description;
        written.HasText = playlist.HasText;
        written.HasDirection = playlist.HasDirection;
        playlists.append(written);
    }
    record.Playlists = playlists;
}

void DeviceRecordSteps::parseSipExtensions(Device& device, const Record& record)
{
    if (record.SipExtensions) {
        device.m_sipExtensions.Assign(GUI::ReadChildren<Interfaces::ISipExtension>(
            *record.SipExtensions, [&device] { return std::make_shared<SipExtension>(&device); }));
    }
    device.m_sipExtensionsListed = record.SipExtensions.has_value();
}

void DeviceRecordSteps::applySipExtensions(Device& device, Record& record)
{
    // An empty list is written where the record listed one, none included.
    GUI::WriteChildren(device.m_sipExtensions, record.SipExtensions, !device.m_sipExtensionsListed);
}

void DeviceRecordSteps::parseZones(Device& device, const Record& record)
{
    if (!record.Zones)
        return;
    device.ClearZones();
    QSet<qint32> seen;
    for (const auto& zoneRecord : *record.Zones) {
        // A zone number is held once per device; a later record with the same ID would stand for
        // the same output. Unnumbered zones (ID 0) take their numbers on first read.
        if (zoneRecord.ID != 0 && seen.contains(zoneRecord.ID)) {
            GUI::Messages::SendError(QStringLiteral("Device %1 lists zone %2 more than once; only the first is kept")
                                         .arg(device.ID())
                                         .arg(zoneRecord.ID));
            continue;
        }
        seen.insert(zoneRecord.ID);
        const auto zone = device.GenerateZone(zoneRecord.ID, zoneRecord.Description);
        if (!zone)
            continue;
        if (auto* parser = dynamic_cast<Parser<Model::Zone>*>(zone.get()))
            parser->ParseModel(zoneRecord);
        device.AddZone(zone);
    }
    // The next read of Zones completes the list the type needs around the parsed zones.
    device.m_filledZones = false;
    device.TrackPropertyChanged(false, QStringLiteral("Zones"));
}

void DeviceRecordSteps::applyZones(Device& device, Record& record) { GUI::WriteChildren(device.Zones(), record.Zones, true); }

// ---- Structured parts ----

void DeviceRecordSteps::parseDynamicAddress(Device& device, const Record& record)
{
    device.SetIsDynamicIP(record.Network ? record.Network->IsDynamicIp : false);
}

void DeviceRecordSteps::parseMacAddress(Device& device, const Record& record)
{
    // The CobraNet-Dante bridge carries no network information: its MAC address came with its
    // first CobraNet sub-unit.
    if (record.Type == DeviceTypes::AudioBridgeCobranetDante)
        return;
    device.SetMACAddress(record.Network ? record.Network->MacAddress : std::nullopt);
}

void DeviceRecordSteps::applyNetwork(Device& device, Record& record)
{
    Model::Devices::NetworkInformation network;
    network.Gateway = device.Gateway();
    network.SubnetMask = device.Netmask();
    network.IpAddress = device.IP();
    network.IsDynamicIp = device.IsDynamicIP();
    network.MacAddress = device.MACAddress();
    record.Network = std::move(network);
}

void DeviceRecordSteps::parseMicNumbers(Device& device, const Record& record)
{
    if (!record.MicNumbers)
        return;
    // Position i holds the number of input i + 1; 0 leaves that input as it is. A device has 32
    // inputs at most: further entries belong to no input.
    const qsizetype count = std::min<qsizetype>(record.MicNumbers->size(), qsizetype(device.m_micNumbers.size()));
    for (qsizetype i = 0; i < count; ++i) {
        if (const qint32 number = record.MicNumbers->at(i); number != 0)
            device.SetMicNumber(qint32(i + 1), number);
    }
}

void DeviceRecordSteps::applyMicNumbers(Device& device, Record& record)
{
    // Every input slot, so a Dante device's inputs 17 to 32 keep their numbers; no number is 0,
    // and the zeros at the end are left off.
    QList<qint32> numbers;
    for (qint32 index = 1; index <= qint32(device.m_micNumbers.size()); ++index)
        numbers.append(device.GetMicNumber(index).value_or(0));
    while (!numbers.isEmpty() && numbers.last() == 0)
        numbers.removeLast();
    if (!numbers.isEmpty())
        record.MicNumbers = numbers;
}

void DeviceRecordSteps::parseSupervisionMethod(Device& device, const Record& record)
{
    // Only a member's exact name counts; anything else leaves the method as it is.
    if (isBlank(record.SupervisionMethod))
        return;
    for (const auto method : Types::EnumNames::declaredValues<Types::ExternalSupervisionMethod>()) {
        if (Types::EnumNames::toName(method) == *record.SupervisionMethod) {
            device.SetSupervisionMethod(method);
            return;
        }
    }
}

void DeviceRecordSteps::applySupervisionMethod(Device& device, Record& record)
{
    if (const auto method = device.SupervisionMethod())
        record.SupervisionMethod = Types::EnumNames::toName(*method);
}

void DeviceRecordSteps::parseDescriptionAgain(Device& device, const Record& record)
{
    // A device of one zone whose own description is empty takes the zone's. Otherwise the
    // record's description is set again, which hands it to the single zone. The device's own text
    // is the one stored: with one zone the getter shows the zone's, which would never read blank
    // here, and the blank device text would then overwrite the zone's name. A kind of one zone
    // keeps the first of the zones a record lists, so it counts as that one zone.
    const bool oneZone = record.Zones && !record.Zones->isEmpty() && (record.Zones->size() == 1 || device.MaxZones() == 1);
    if (oneZone && isBlank(device.m_Description) && !isBlank(record.Zones->first().Description))
        device.SetDescription(record.Zones->first().Description);
    else
        device.SetDescription(record.Description);
    // With more zones listed the setter passes the text to none of them: the one that stays takes it.
    if (oneZone && device.m_zones.size() > 1 && device.m_zones.first())
        device.m_zones.first()->SetDescription(device.m_Description);
}

void DeviceRecordSteps::parseChannelCountAgain(Device& device, const Record& record)
{
    // Setting the music role sets the channel count as an edit would (0 for a device that is no
    // source, at least 1 for one that is): the count read before is put back, so a device that is
    // no source keeps its channels and a source keeps the count it was saved with.
    device.SetNumChannels(record.NumChannels);
}

void DeviceRecordSteps::parseAddressList(Device& device, const Record&)
{
    device.CalculateIP();
    device.TrackPropertyChanged(false, QStringLiteral("IPAddresses"));
}

void DeviceRecordSteps::applyBgmBundle(Device& device, Record& record)
{
    const auto type = device.Type();
    if (!type || !Device::CobranetDeviceTypes().contains(*type))
        return;
    const auto bgm = device.BGMDevice();
    auto* owner = dynamic_cast<Interfaces::ICobranetTransmitterOwner*>(bgm.get());
    if (!owner)
        return;
    // The controller's internal audio device sends its music through the controller's sound card.
    if (bgm->Type() == DeviceTypes::InternalAudioDevice && bgm->OwnerDeviceID().value_or(0) == -1) {
        owner = nullptr;
        const auto local = device.ParentSystem() ? device.ParentSystem()->LocalSystem() : nullptr;
        if (!local)
            return;
        for (const auto& candidate : local->DeviceList()) {
            if (!candidate)
                continue;
            const auto candidateType = candidate->Type();
            auto* cardOwner = dynamic_cast<Interfaces::ICobranetTransmitterOwner*>(candidate.get());
            if (cardOwner && (candidateType == DeviceTypes::PCI_1 || candidateType == DeviceTypes::USB_1)) {
                owner = cardOwner;
                break;
            }
        }
        if (!owner)
            return;
    }
    for (const auto& transmitter : owner->Transmitters()) {
        if (transmitter && transmitter->Type() == Types::CobranetTransmitterTypes::BGM) {
            record.BGMBundle = transmitter->Bundle();
            return;
        }
    }
}

} // namespace ConfigurationObjects::Devices
