#include "config/devices/DeviceRecordSteps.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/AmpSlot.h"
#include "config/devices/AudioSource.h"
#include "config/devices/CoController.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceChannels.h"
#include "config/devices/DeviceEditing.h"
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
#include <functional>
#include <map>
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

using Host = Interfaces::IDeviceRecordHost;

Host& hostOf(Device& device) { return device; }

/// A field the load stores past the setter (no side effects of an edit), in the member `store`
/// gives, and the save reads through the getter (which answers none outside the types that carry it).
template <class Field, class Store>
GUI::FieldRow<Record, Field> storedOnLoad(GUI::RowName property, Field Record::*field, Store store)
{
    auto row = GUI::Bind(property, field);
    row.Parse = [field, store](QObject& object, const Record& record, const QMetaProperty&) { store(hostOf(deviceOf(object))) = record.*field; };
    return row;
}

/// The accessory type of port `port`, stored on load past its setter.
GUI::FieldRow<Record, std::optional<Types::PalloType>> palloTypeRow(GUI::RowName property, std::optional<Types::PalloType> Record::*field,
                                                                   qint32 port)
{
    return storedOnLoad(property, field, [port](Interfaces::IDeviceRecordHost& host) -> auto& { return host.PalloTypeStore(port); });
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

Placement savedAfter(GUI::RowName row) { return Placement{row.Name}; }

// ---- The merge column ----

/// How a merge of a device found on the network takes a row's value: merges run by `Rank` (the
/// order the setters need, which is not the table's), each copying the property it names when the
/// other device has a value, or running a part of its own.
struct MergeColumn {
    int Rank = 0;
    /// The property the merge copies (a merged property of the class); none for a part.
    const char* Property = nullptr;
    std::function<void(Device& self, Device& other)> Apply;
};

/// Which of the other device's values a merge takes.
enum class MergeIf : quint8 {
    /// A value (an optional with one).
    Present,
    /// A text that is neither none nor empty.
    NotEmpty,
};

QMetaProperty deviceProperty(const char* name) { return Device::staticMetaObject.property(Device::staticMetaObject.indexOfProperty(name)); }

/// Copies the other's value of `property` (of type `Value`) through the setter when it has one.
template <class Value>
MergeColumn mergedProperty(int rank, GUI::RowName name, MergeIf when = MergeIf::Present)
{
    const char* property = name.Name;
    return MergeColumn{rank, property, [=](Device& self, Device& other) {
                     const QMetaProperty meta = deviceProperty(property);
                     Value value = GUI::BindingDetail::readProperty<Value>(other, meta);
                     if (!value)
                         return;
                     if constexpr (requires { value->isEmpty(); }) {
                         if (when == MergeIf::NotEmpty && value->isEmpty())
                             return;
                     }
                     GUI::BindingDetail::writeProperty<Value>(self, meta, std::move(value));
                 }};
}

/// A part of the merge that is no single property, run at its rank.
MergeColumn mergedBy(int rank, void (*part)(Device& self, Device& other)) { return MergeColumn{rank, nullptr, part}; }

/// A field row with its merge: the merge copies the row's own property.
struct MergedRow {
    Row Binding;
    MergeColumn Merged;
};

template <class Field>
MergedRow merged(GUI::FieldRow<Record, Field> row, int rank, MergeIf when = MergeIf::Present)
{
    const char* property = row.Name;
    return MergedRow{std::move(row), mergedProperty<Field>(rank, property, when)};
}

void mergeMicNumber(Device& self, Device& other)
{
    if (const auto number = other.GetMicNumber(1))
        self.SetMicNumber(1, number);
}

void mergeUserGroup(Device& self, Device& other)
{
    if (auto group = other.UserGroup())
        self.SetUserGroup(group);
}

template <qsizetype Index>
void mergeMicLocal(Device& self, Device& other)
{
    if (auto group = other.MicLocal(Index))
        self.SetMicLocal(Index, group);
}

} // namespace

/// A row of the device's table, its place in the save and its merge.
struct DeviceRecordSteps::PlacedRow {
    PlacedRow(Row row, Placement placement = {}) : Binding(std::move(row)), SavedAfter(placement.SavedAfter) {}
    PlacedRow(Row row, MergeColumn merge) : Binding(std::move(row)), SavedAfter(nullptr), Merged(std::move(merge)) {}
    PlacedRow(MergedRow row, Placement placement = {})
        : Binding(std::move(row.Binding)), SavedAfter(placement.SavedAfter), Merged(std::move(row.Merged))
    {
    }
    Row Binding;
    const char* SavedAfter;
    MergeColumn Merged;
};

namespace {

/// The binding's rows in save order with their properties: the rows the save writes in table
/// order, each moved row right after the row it names. A moved row naming no row that the save
/// writes, or two rows naming the same one, fail at start-up.
struct SaveRow {
    const Row* Written;
    GUI::BoundProperty Property;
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
    auto bgmSource = Bind(Device::IsBGMSourceProperty, &R::IsBGMSource);
    bgmSource.Parse = [](QObject& object, const Record& record, const QMetaProperty&) {
        hostOf(deviceOf(object)).LoadIsBGMSource(record.IsBGMSource);
    };
    return {
        // Identity and type come first: the later setters and steps follow the type.
        {Bind(Device::IDProperty, &R::ID), savedAfter(Device::HasExpansionProperty)},
        {Bind(Device::TypeProperty, &R::Type), savedAfter("supervision method")},
        step("Dante modules", &DeviceSubUnits::ParseDanteModules, nullptr),
        step("addresses", &DeviceSubUnits::ParseAddresses, nullptr),
        merged(Bind(Device::ModelProperty, &R::Model), 26),
        {merged(Bind(Device::NumChannelsProperty, &R::NumChannels), 29), savedAfter("multicast group")},
        {GUI::ChildListStep<Device>("audio feeds", &Host::StoredAudioFeeds, &R::AudioFeeds,
                                    {.Make = [](Device& d) -> Device::FeedPtr { return std::make_shared<AudioSource>(&d); },
                                     .ReadsInOneChange = true,
                                     .Parsed = [](Device& d) { d.InvalidateCache(kAudioFeeds); },
                                     .Fitted = &savedFeeds}),
         mergedBy(2, &DeviceEditing::MergeFeeds)},
        step("monitor test", &parseMonitorTest, nullptr),
        Bind(Device::AccessCodeProperty, &R::AccessCode),
        {GUI::ChildListStep<Device>("amplifier slots", &Host::StoredAmpSlots, &R::AmpSlots,
                                    {.Make = [](Device& d) -> std::shared_ptr<Interfaces::IAmpSlot> {
                                         return std::make_shared<AmpSlot>(static_cast<Interfaces::IAmpSlotOwner*>(&d));
                                     },
                                     .EmptyAbsent = true,
                                     .ReadsInOneChange = true,
                                     .Parsed = [](Device& d) { d.TrackPropertyChanged(false, kAmpSlots); },
                                     .Fitted = [](Device& d) { return d.AmpSlots().items(); }}),
         mergedBy(46, &DeviceEditing::MergeSlots)},
        step("alert-image maps", &parseAlertImageMaps, &applyAlertImageMaps),
        Bind(Device::BackupAmpInstalledProperty, &R::BackupAmpInstalled),
        {merged(Bind(Device::BGMDeviceIDProperty, &R::BGMDeviceID), 1), savedAfter("BGM bundle")},
        merged(Bind(Device::BackupPelkoDeviceIDProperty, &R::BackupPelkoDeviceID), 9),
        // Written for the controller, never read back.
        derived("backup Pelko address", &R::BackupPelkoIPAddress, [](Device& d) { return d.BackupPelkoIPAddress(); }),
        merged(Bind(Device::TovekDeviceIDProperty, &R::TovekDeviceID), 10),
        derived("Tovek address", &R::TovekIPAddress, [](Device& d) { return d.TovekIPAddress(); }),
        step("BGM bundle", nullptr, &applyBgmBundle),
        Bind(Device::BitDepthProperty, &R::BitDepth),
        Bind(Device::BusProperty, &R::Bus),
        Bind(Device::BusManagerIPProperty, &R::BusManagerIP),
        GUI::ChildListStep<Device>("button actions", &Host::StoredButtonActions, &R::ButtonActions,
                                   {.Make = [](Device& d) -> std::shared_ptr<Interfaces::IIntercomButtonAction> {
                                        return std::make_shared<IntercomButtonAction>(&d);
                                    },
                                    .EmptyAbsent = true,
                                    .ReadsInOneChange = true,
                                    .Fitted = [](Device& d) { return d.ButtonActions().items(); }}),
        Bind(Device::MicTemplateIDProperty, &R::ButtonTemplateID),
        step("co-controllers", &parseCoControllers, &applyCoControllers),
        Bind(Device::CodecProperty, &R::Codec),
        merged(Bind(Device::CommandPortProperty, &R::CommandPort), 3),
        merged(Bind(Device::DescriptionProperty, &R::Description), 7),
        merged(Bind(Device::DefaultChannelLevelProperty, &R::DefaultChannelLevel), 5),
        merged(Bind(Device::DefaultPlaylistIdProperty, &R::DefaultPlaylistID).WithSample(kSamplePlaylist), 6),
        {Bind(Device::DefaultSignTextProperty, &R::DefaultSignText), savedAfter(Device::DefaultDirectionProperty)},
        Bind(Device::DefaultDirectionProperty, &R::DefaultDirection).WithSample(QStringLiteral("NE")),
        derived("device handle", &R::DeviceHandle, [](Device& d) { return d.DeviceHandle(); }),
        Bind(Device::DeviceNameProperty, &R::DeviceName),
        // The telephone tuning's setters only store: the load goes through them.
        Bind(Device::DialoutRingingTimeoutSecondsProperty, &R::DialoutRingingTimeoutSeconds),
        Bind(Device::DialoutUserInactivityTimeoutSecondsProperty, &R::DialoutUserInactivityTimeoutSeconds),
        Bind(Device::DisabledProperty, &R::Disabled),
        merged(Bind(Device::EmergencyPagingBundleProperty, &R::EmergencyPagingBundle), 11),
        merged(Bind(Device::EmergencyPagingButtonNumberProperty, &R::EmergencyPagingButtonNumber), 12),
        merged(Bind(Device::EmergencyPagingEnabledProperty, &R::EmergencyPagingEnabled), 13),
        merged(Bind(Device::EmergencyPagingEntryCodeProperty, &R::EmergencyPagingEntryCode), 14),
        Bind(Device::EnhancedVisualPagingEndpointProperty, &R::EnhancedVisualPagingEndpoint),
        GUI::ChildListStep<Device>("external zones", &Host::StoredExtM920Zones, &R::ExternalM920Zones,
                                   {.Make = [](Device& d) -> Device::ExtM920ZonePtr { return std::make_shared<ExtM920Zone>(&d); },
                                    .EmptyAbsent = true,
                                    .Fitted = [](Device& d) { return d.ExtM920Zones().items(); }}),
        merged(Bind(Device::ExternalSourceProperty, &R::ExternalSource), 15),
        merged(Bind(Device::ExternalSourceBusProperty, &R::ExternalSourceBus), 16),
        Bind(Device::ExternalSourceIDProperty, &R::ExternalSourceID),
        merged(Bind(Device::FirstBGMInputProperty, &R::FirstBGMInput), 19),
        Bind(Device::FrameNumberProperty, &R::FrameNumber),
        derived("external points", &R::ExternalPointsConfiguration, [](Device& d) { return d.ExternalPointsConfiguration(); }),
        step("network", nullptr, &applyNetwork),
        merged(storedOnLoad(Device::HasExpansionProperty, &R::HasExpansion, [](Interfaces::IDeviceRecordHost& host) -> auto& { return host.HasExpansionStore(); }),
               8),
        Bind(Device::InputOutputChannelProperty, &R::InputOutputChannel),
        Bind(Device::InputTransmitterProperty, &R::InputTransmitter).WithSample(2),
        Bind(Device::IntercomAnnouncementClassIDProperty, &R::IntercomAnnouncementClassID),
        Bind(Device::IntercomChimeIDProperty, &R::IntercomChimeID),
        Bind(Device::IntercomRequestAcknowledgementToneIDProperty, &R::IntercomRequestAcknowledgementToneID),
        Bind(Device::IntercomRequestPromptIDProperty, &R::IntercomRequestPromptID),
        Bind(Device::IntercomToneIDProperty, &R::IntercomToneID),
        Bind(Device::IsOutputDeviceProperty, &R::IsOutputDevice),
        merged(std::move(bgmSource), 20),
        step("channel count again", &parseChannelCountAgain, nullptr),
        step("dynamic address", &parseDynamicAddress, nullptr),
        {Bind(Device::IsHorizontalProperty, &R::IsHorizontal), savedAfter("external points")},
        merged(Bind(Device::LanguageProperty, &R::Language), 21),
        step("levels", &parseLevels, &applyLevels),
        Bind(Device::LocalReceivePortProperty, &R::LocalReceivePort),
        // The property is a text that is null for "none".
        Bind<QString>(Device::LocalSipIpAddressProperty, &R::LocalSipIpAddress, [](const std::optional<QString>& text) { return text.value_or(QString()); },
            [](const QString& text) { return text.isNull() ? std::nullopt : std::optional<QString>(text); }),
        merged(Bind(Device::LocationProperty, &R::Location), 22),
        merged(Bind(Device::LockEnabledProperty, &R::LockEnabled), 23),
        {GUI::ChildListStep<Device>("logic inputs", &Host::StoredLogicInputs, &R::LogicInputs,
                                    {.MakeFor = [](Device& d, const Model::Devices::LogicInput& input) -> std::shared_ptr<Interfaces::ILogicInput> {
                                         return std::make_shared<LogicInput>(&d, d.LogicSlotSupervised(input.ID));
                                     },
                                     .EmptyAbsent = true,
                                     .ReadsInOneChange = true,
                                     .Fitted = [](Device& d) { return d.LogicInputs().items(); }}),
         savedAfter(Device::IsHorizontalProperty)},
        Bind(Device::LoginTimeoutProperty, &R::LoginTimeout),
        {step("MAC address", &parseMacAddress, nullptr), mergedProperty<std::optional<QString>>(25, Device::MACAddressProperty)},
    };
}

std::vector<DeviceRecordSteps::PlacedRow> DeviceRecordSteps::trailingRows()
{
    using GUI::Bind;
    using R = Record;
    return {
        Bind(Device::MasterDeviceIDProperty, &R::MasterDeviceID),
        {Bind(Device::MicLocal1IDProperty, &R::MicLocal1ID), mergedBy(41, &mergeMicLocal<0>)},
        {Bind(Device::MicLocal2IDProperty, &R::MicLocal2ID), mergedBy(42, &mergeMicLocal<1>)},
        {Bind(Device::MicLocal3IDProperty, &R::MicLocal3ID), mergedBy(43, &mergeMicLocal<2>)},
        {Bind(Device::MicLocal4IDProperty, &R::MicLocal4ID), mergedBy(44, &mergeMicLocal<3>)},
        // The merge takes the first input's number only.
        {step("mic numbers", &parseMicNumbers, &applyMicNumbers), mergedBy(27, &mergeMicNumber)},
        Bind(Device::MonitorEnabledProperty, &R::MonitorEnabled),
        derived("multicast group", &R::MulticastGroup, [](Device& d) { return d.MulticastGroup(); }),
        Bind(Device::NodeIDProperty, &R::NodeID),
        Bind(Device::NodeIDOffsetProperty, &R::NodeIDOffset),
        step("noise-sensor groups", &parseNoiseSensorGroups, &applyNoiseSensorGroups),
        merged(Bind(Device::NonQivDdcProperty, &R::NonQivDdc), 28),
        Bind(Device::OwnerDeviceIDProperty, &R::OwnerDeviceID),
        {step("playlists", &parsePlaylists, &applyPlaylists), savedAfter("alert-image maps")},
        merged(Bind(Device::VoskelBusProperty, &R::VOSKELBus), 30),
        Bind(Device::PhoneEchoCancellationTimeMSProperty, &R::PhoneEchoCancellationTimeMS),
        Bind(Device::PhoneMenuRepeatCountProperty, &R::PhoneMenuRepeatCount),
        Bind(Device::PhoneNoiseFloorLevelProperty, &R::PhoneNoiseFloorLevel),
        merged(Bind(Device::PollRateProperty, &R::PollRate), 31),
        merged(Bind(Device::PullUpResistorProperty, &R::PullUpResistor), 32),
        Bind(Device::RtpModeProperty, &R::RTPMode),
        GUI::ChildListStep<Device>("receivers", &Host::StoredReceivers, &R::Receivers,
                                   {.Make = [](Device& d) -> Device::ReceiverPtr { return std::make_shared<CobranetReceiver>(&d); },
                                    .EmptyAbsent = true,
                                    .ReadsInOneChange = true,
                                    .Fitted = [](Device& d) { return d.Receivers().items(); }}),
        merged(Bind(Device::RecordZoneProperty, &R::RecordZone), 33),
        Bind(Device::RemoteReceivePortProperty, &R::RemoteReceivePort),
        merged(Bind(Device::ReportPortProperty, &R::ReportPort), 34),
        derived("system number", &R::SystemNumber, [](Device& d) { return d.SystemNumber(); }),
        Bind(Device::SampleRateProperty, &R::SampleRate),
        merged(palloTypeRow(Device::PalloType1Property, &R::PalloType1, 1), 35),
        merged(palloTypeRow(Device::PalloType2Property, &R::PalloType2, 2), 36),
        merged(palloTypeRow(Device::PalloType3Property, &R::PalloType3, 3), 37),
        merged(storedOnLoad(Device::WEMBOTypeProperty, &R::WEMBOType, [](Interfaces::IDeviceRecordHost& host) -> auto& { return host.WEMBOTypeStore(); }),
               38),
        step("SIP extensions", &parseSipExtensions, &applySipExtensions),
        merged(Bind(Device::StartProperty, &R::Start), 39),
        Bind(Device::SubUnitProperty, &R::SubUnit),
        merged(Bind(Device::SupervisionDetailsProperty, &R::SupervisionDetails), 17, MergeIf::NotEmpty),
        {step("supervision method", &parseSupervisionMethod, &applySupervisionMethod),
         mergedProperty<std::optional<Types::ExternalSupervisionMethod>>(18, Device::SupervisionMethodProperty)},
        merged(Bind(Device::TestMicCapsuleProperty, &R::TestMicCapsule), 24),
        Bind(Device::TimeSliceProperty, &R::TimeSlice),
        merged(Bind(Device::TotalProperty, &R::Total), 40),
        {GUI::ChildListStep<Device>("transmitters", &Host::StoredTransmitters, &R::Transmitters,
                                    {.Make = [](Device& d) -> Device::TransmitterPtr { return std::make_shared<CobranetTransmitter>(&d); },
                                     .EmptyAbsent = true,
                                     .Fitted = &savedTransmitters}),
         mergedBy(45, &DeviceEditing::MergeChannels)},
        step("sub-units", nullptr, &DeviceSubUnits::ApplySubUnits),
        step("backup sub-units", nullptr, &DeviceSubUnits::ApplyBackupSubUnits),
        // The merge takes the group the other device's ID names in its own system.
        {Bind(Device::UserGroupIDProperty, &R::UserGroupID), mergedBy(4, &mergeUserGroup)},
        Bind(Device::VersionProperty, &R::Version),
        GUI::ChildListStep<Device>("screens", &Host::StoredVisScreens, &R::VisScreens,
                                   {.Make = [](Device& d) -> Device::VisScreenPtr { return std::make_shared<VisScreen>(&d); },
                                    .EmptyAbsent = true,
                                    .Fitted = [](Device& d) { return d.VisScreens().items(); }}),
        {step("zones", &parseZones, &applyZones), mergedBy(47, &DeviceEditing::MergeZones)},
        // After the zones: a device with one zone may take its name from it.
        step("description from the zone", &parseDescriptionAgain, nullptr),
        {step("address list", &parseAddressList, nullptr), mergedBy(48, &DeviceEditing::MergeAddresses)},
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

// ---- The merge ----

std::vector<DeviceRecordSteps::MergeStep> DeviceRecordSteps::mergeSteps()
{
    std::map<int, MergeStep> byRank;
    for (auto& placed : placedRows()) {
        if (!placed.Merged.Apply)
            continue;
        const char* name = placed.Merged.Property ? placed.Merged.Property : placed.Binding.Name;
        if (byRank.contains(placed.Merged.Rank))
            throw std::logic_error(std::string("device merge: `") + name + "` and `" + byRank.at(placed.Merged.Rank).Name.toStdString() +
                                   "` share a rank");
        byRank.emplace(placed.Merged.Rank, MergeStep{QByteArray(name), placed.Merged.Property != nullptr, std::move(placed.Merged.Apply)});
    }
    std::vector<MergeStep> steps;
    for (auto& [rank, step] : byRank)
        steps.push_back(std::move(step));
    return steps;
}

const std::vector<DeviceRecordSteps::MergeStep>& DeviceRecordSteps::merges()
{
    static const std::vector<MergeStep> steps = mergeSteps();
    return steps;
}

void DeviceRecordSteps::Merge(Device& device, Device& other)
{
    for (const auto& step : merges())
        step.Apply(device, other);
}

bool DeviceRecordSteps::Merges(const char* property)
{
    return std::any_of(merges().begin(), merges().end(), [property](const MergeStep& step) { return step.IsProperty && step.Name == property; });
}

QList<QByteArray> DeviceRecordSteps::MergeOrder()
{
    QList<QByteArray> names;
    for (const auto& step : merges())
        names.append(step.Name);
    return names;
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
    hostOf(device).UnmatchedAlertImageMapsStore().clear();
    device.AlertImagePlaylistMappings();
    auto& mappings = hostOf(device).StoredAlertImagePlaylistMappings();
    const bool categoriesKnown = device.ParentSystem() != nullptr;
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
                hostOf(device).UnmatchedAlertImageMapsStore()[category].Direction = direction;
        }
    }
    if (record.AlertImageToPlaylistID) {
        for (const auto& [category, playlist] : record.AlertImageToPlaylistID->entries()) {
            if (const auto mapping = mappingFor(category))
                mapping->SetPlaylistID(playlist);
            else
                hostOf(device).UnmatchedAlertImageMapsStore()[category].PlaylistID = playlist;
        }
    }
}

void DeviceRecordSteps::applyAlertImageMaps(Device& device, Record& record)
{
    const auto& mappings = device.AlertImagePlaylistMappings();
    if (mappings.isEmpty() && hostOf(device).UnmatchedAlertImageMapsStore().isEmpty())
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
    for (auto kept = hostOf(device).UnmatchedAlertImageMapsStore().cbegin(); kept != hostOf(device).UnmatchedAlertImageMapsStore().cend(); ++kept) {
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
    hostOf(device).LevelsStore() = levels;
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
    if (device.AvailablePlaylists().isEmpty())
        return;
    QList<Model::Devices::GlimsyPlaylist> playlists;
    for (const auto& playlist : device.AvailablePlaylists()) {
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
        hostOf(device).StoredSipExtensions().Assign(GUI::ReadChildren<Interfaces::ISipExtension>(
            *record.SipExtensions, [&device] { return std::make_shared<SipExtension>(&device); }));
    }
    hostOf(device).SipExtensionsListedStore() = record.SipExtensions.has_value();
}

void DeviceRecordSteps::applySipExtensions(Device& device, Record& record)
{
    // An empty list is written where the record listed one, none included.
    GUI::WriteChildren(hostOf(device).StoredSipExtensions(), record.SipExtensions, !hostOf(device).SipExtensionsListedStore());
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
    hostOf(device).MarkZonesUnfitted();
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
    const qsizetype count = std::min<qsizetype>(record.MicNumbers->size(), qsizetype(device.StoredMicNumbers().size()));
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
    numbers.reserve(device.StoredMicNumbers().size());
    for (qint32 index = 1; index <= qint32(device.StoredMicNumbers().size()); ++index)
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
    if (oneZone && isBlank(hostOf(device).StoredDescription()) && !isBlank(record.Zones->first().Description))
        device.SetDescription(record.Zones->first().Description);
    else
        device.SetDescription(record.Description);
    // With more zones listed the setter passes the text to none of them: the one that stays takes it.
    if (oneZone && hostOf(device).StoredZones().size() > 1 && hostOf(device).StoredZones().first())
        hostOf(device).StoredZones().first()->SetDescription(hostOf(device).StoredDescription());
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
    hostOf(device).RecalculateAddresses();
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
