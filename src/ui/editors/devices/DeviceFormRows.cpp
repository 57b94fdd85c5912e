/*
 * Works out which rows of the device form show and what state its buttons take, from a snapshot of
 * the device's values. One table fixes the panel's rows, and a row's position there is its index
 * in every row set; a second table maps device types to sets of those indices. Visible starts from
 * the type's sets, applies the type's conditional rule and the logic-input check, then adds the
 * common rows and button states. Names turns the resulting set back into row names in panel order.
 * The tables are constant and nothing is remembered between calls, so equal input gives an equal
 * result and calls may come in any order.
 */
#include "core/types/DeviceEnumerations.h"
#include "ui/editors/devices/DeviceFormRows.h"

#include <initializer_list>
#include <stdexcept>

namespace Controls::Devices {

namespace {

using Row = DeviceFormRows::Row;
using RowSet = DeviceFormRows::RowSet;
using Kind = DeviceFormRows::RowKind;
using T = Types::DeviceTypes;

// The panel, top to bottom: row name, the device property it edits, what it holds.
constexpr std::array<Row, DeviceFormRows::RowCount> PanelRows{{
    {"StpDevType", "Type", Kind::Field},
    {"StpDevDesc", "Description", Kind::Field},
    {"StpLocation", "Location", Kind::Field},
    {"StpIpAddress", "IP", Kind::Field},
    {"StpSecondaryIP", "WEMBOIPs", Kind::Custom},
    {"DfMacAddress", "MACAddress", Kind::Field},
    {"StpIsDynamicIp", "IsDynamicIP", Kind::Field},
    {"StpCobranetIp", "CobraNetIP", Kind::Field},
    {"StpBackupCobranetIp", "BackupCobranetIP", Kind::Field},
    {"StpLocalCobranetIp", "LocalCobraNetIP", Kind::Field},
    {"StpGlobalCobranetIp", "GlobalCobraNetIP", Kind::Field},
    {"StpBackupLocalCobranetIp", "BackupLocalCobraNetIP", Kind::Field},
    {"StpBackupGlobalCobranetIp", "BackupGlobalCobraNetIP", Kind::Field},
    {"StpBackupPelko", "BackupPelkoDevice", Kind::Field},
    {"StpTovekDevice", "TovekDevice", Kind::Field},
    {"StpSupervisionMethod", "SupervisionMethod", Kind::Field},
    {"StpSupervisionDetails", "SupervisionDetails", Kind::Field},
    {"StpReportPort", "ReportPort", Kind::Field},
    {"StpMicModel", "Model", Kind::Custom},
    {"StpUserGroup", "UserGroup", Kind::Custom},
    {"StpMicTemplate", "MicTemplateID", Kind::Field},
    {"StpM61Template", "TouchMicTemplate", Kind::Field},
    {"LblIsHorizontal", "IsHorizontal", Kind::Field},
    {"StpMicLocal1", "MicLocal1", Kind::Field},
    {"StpMicLocal2", "MicLocal2", Kind::Field},
    {"StpMicLocal3", "MicLocal3", Kind::Field},
    {"StpMicLocal4", "MicLocal4", Kind::Field},
    {"StpAnalogBackupEnabled", "AnalogBackupEnabled", Kind::Field},
    {"StpMonitorEnabled", "MonitorEnabled", Kind::Field},
    {"StpTestMicCapsule", "TestMicCapsule", Kind::Field},
    {"StpDevHandle", "DeviceHandle", Kind::Field},
    {"StpFrameNumber", "FrameNumber", Kind::Field},
    {"StpLanguage", "Language", Kind::Field},
    {"StpLock", "LockEnabled", Kind::Field},
    {"StpLoginTimeout", "LoginTimeout", Kind::Field},
    {"StpMicNumber", "MicNumber", Kind::Field},
    {"StpHasExpansion", "HasExpansion", Kind::Field},
    {"StpNodeId", "NodeID", Kind::Field},
    {"StpCoControllers", "CoControllers", Kind::List},
    {"GrdExtM920Zones", "ExtM920Zones", Kind::List},
    {"StpPullup", "PullUpResistor", Kind::Field},
    {"StpStartRelay", "Start", Kind::Field},
    {"StpTotalRelay", "Total", Kind::Field},
    {"StpIsOutputDevice", "IsOutputDevice", Kind::Field},
    {"StpStartSign", "Start", Kind::Field},
    {"StpTotalSign", "Total", Kind::Field},
    {"StpStartZone", "Start", Kind::Field},
    {"StpTotalZone", "Total", Kind::Field},
    {"StpStartRoom", "Start", Kind::Field},
    {"StpOutputChannel", "InputOutputChannel", Kind::Field},
    {"StpInputChannel", "InputOutputChannel", Kind::Field},
    {"StpBus", "Bus", Kind::Field},
    {"StpBusManagerIp", "BusManagerIP", Kind::Field},
    {"StpMasterDevice", "MasterDevice", Kind::Field},
    {"StpExternalBrantisSource", "ExternalBrantisSource", Kind::Field},
    {"StpInputTransmitter", "InputTransmitter", Kind::Field},
    {"StpRecordZone", "RecordZone", Kind::Field},
    {"StpVoskelBuss", "VoskelBus", Kind::Field},
    {"StpExternalSource", "ExternalSource", Kind::Field},
    {"StpExternalSourceBus", "ExternalSourceBus", Kind::Field},
    {"StpPollRate", "PollRate", Kind::Field},
    {"StpPallo1", "PalloType1", Kind::Field},
    {"StpPallo2", "PalloType2", Kind::Field},
    {"StpPallo3", "PalloType3", Kind::Field},
    {"DfSupervisedLogicInputs", "LogicInputs", Kind::List},
    {"DfLogicInputLatchTimes", "LogicInputs", Kind::List},
    {"StpBgmSource", "IsBGMSource", Kind::Field},
    {"StpNumChannels", "NumChannels", Kind::Field},
    {"StpFirstBgmInput", "FirstBGMInput", Kind::Field},
    {"StpBgmDevice", "BGMDevice", Kind::Custom},
    {"StpWEMBOType", "WEMBOType", Kind::Field},
    {"StpBgmChannel", "BGMChannel", Kind::Custom},
    {"StpLocalReceivePort", "LocalReceivePort", Kind::Field},
    {"StpRemoteReceivePort", "RemoteReceivePort", Kind::Field},
    {"StpTimeSlice", "TimeSlice", Kind::Field},
    {"StpRtpMode", "RtpMode", Kind::Field},
    {"StpCodec", "Codec", Kind::Field},
    {"StpSampleRate", "SampleRate", Kind::Field},
    {"StpNonQivDdc", "NonQivDdc", Kind::Field},
    {"GrpIntercomManagerProperties", "", Kind::Custom},
    {"StpAccessCode", "AccessCode", Kind::Field},
    {"StpDeviceEq", "", Kind::Custom},
    {"StpLineOutEq", "", Kind::Custom},
    {"StpLevels", "Levels", Kind::Custom},
    {"DfButtonActions", "ButtonActions", Kind::List},
    {"GrdAudioFeeds", "AudioFeeds", Kind::List},
    {"StkAmpSlots", "AmpSlots", Kind::List},
    {"DfDefaultPlaylist", "DefaultPlaylist", Kind::Field},
    {"StkPlaylistMappings", "AlertImagePlaylistMappings", Kind::List},
    {"StkVisScreens", "VisScreens", Kind::List},
    {"GrdPromptExtensions", "SIPExtensions", Kind::List},
    {"GrdDirectExtensions", "SIPExtensions", Kind::List},
    {"GrdLocalExtensions", "SIPExtensions", Kind::List},
    {"DfAudioZones", "Zones", Kind::List},
    {"DfRelayZones", "Zones", Kind::List},
    {"DfDisplayZones", "Zones", Kind::List},
    {"StkNoiseSensorDescriptions", "NoiseSensorsDescriptionCollection", Kind::List},
    {"DfDanteModules", "DanteModules", Kind::List},
    {"StkDeviceTxList", "Transmitters", Kind::List},
    {"StkDeviceRxList", "Receivers", Kind::List},
    {"StkDevices", "DeviceList", Kind::List},
}};

// Turns a row name into its position in PanelRows during compilation, so "StpDevDesc" becomes 1.
// No index is written by hand, so moving a row within the panel renumbers every set at the next
// build. The search stops at the first match, which means that a second row of the same name could
// not be reached through this.
consteval std::size_t rowIndex(std::string_view name)
{
    for (std::size_t i = 0; i < PanelRows.size(); ++i)
        if (PanelRows[i].Name == name)
            return i;
    // Evaluation happens only in the compiler, where a throw is not allowed, so a misspelled row
    // name in the type table or in Visible stops the build instead of failing at run time.
    throw std::logic_error("not a row of the device form");
}

// Builds a set from row names at compile time. The order of the names does not matter, because a
// set holds only panel positions and the panel decides the display order.
consteval RowSet rows(std::initializer_list<std::string_view> names)
{
    RowSet set;
    for (std::string_view name : names)
        set.Insert(rowIndex(name));
    return set;
}

// The rows a type adds beyond its table columns, decided from the device.
enum class Rule : std::uint8_t {
    // Base and ShowAll alone decide the type's rows.
    None,
    /// StpTestMicCapsule when Model is exactly "HFM" or "VFM".
    TestMicCapsuleForModel,
    /// StkDevices only while DeviceList has members; GrdLocalExtensions while OwnerDeviceID is set.
    TelephoneMembers,
    /// DfDanteModules in a Dante system, StpCodec otherwise.
    DanteModulesOrCodec,
    /// The TRIBO software button shows.
    TriboSoftware,
};

// One line of the type table, shared by up to four device types that show the same rows. Its sets
// hold only what is particular to the types; the description, location and address rows are added
// by Visible.
struct TypeRow {
    // Slots beyond TypeCount are zero-filled, not empty markers, so they must not be compared with
    // a device's type.
    std::array<T, 4> Types;
    // How many leading slots of Types are in use; typeRowOf reads no further. It has to match the
    // number of types listed, or a listed type is missed or a zero-filled slot takes part in the
    // match.
    std::size_t TypeCount;
    // Rows shown in both modes, though a conditional rule may still take one out again.
    RowSet Base;
    // Only the extra rows of show-all mode. They are merged onto Base, so a row already in Base
    // need not be repeated here.
    RowSet ShowAll;
    // Adjustment applied after the sets are merged, for what depends on the device's values and
    // not on its type alone.
    Rule Conditional;
    // Whether the expand button shows for the type. It is stated by hand and not derived from
    // ShowAll: SignGroup sets it with an empty ShowAll. Logic inputs on the device can also turn
    // the button on when this is false.
    bool Expand;
};

// Table line for a single type. The parameters take expand before rule, while the struct holds
// Conditional before Expand, so lines written directly as TypeRow list those two the other way
// round. A type with a rule but no extra rows must spell out the defaults before it, as
// TelephoneInterface does.
constexpr TypeRow one(T type, RowSet base, RowSet showAll = {}, bool expand = false, Rule rule = Rule::None)
{
    // The braces fill the first slot with the type and leave the other three zero; the count of 1
    // keeps those out of the lookup.
    return {{type}, 1, base, showAll, rule, expand};
}
// Table line for two types with the same rows. It takes no rule, so a pair that needs one has to
// be written as a TypeRow directly, as do groups of three or four types.
constexpr TypeRow two(T a, T b, RowSet base, RowSet showAll = {}, bool expand = false)
{
    return {{a, b}, 2, base, showAll, Rule::None, expand};
}

// Each use of this set is in a ShowAll set, so the four rows stay hidden until the operator
// expands the form.
constexpr RowSet MicLocals = rows({"StpMicLocal1", "StpMicLocal2", "StpMicLocal3", "StpMicLocal4"});
// The transmitter and receiver lists together. Some types have them in Base and others only in
// ShowAll; types that show transmitters without receivers, such as AudioInputA, name the single
// row instead.
constexpr RowSet TxRx = rows({"StkDeviceTxList", "StkDeviceRxList"});

// Union of two sets, for combining a shared set with a type's own rows. A row present in both
// counts once.
constexpr RowSet with(RowSet a, RowSet b)
{
    // The parameter is a copy, so merging into it leaves the caller's set, such as MicLocals, as
    // it was.
    a.Merge(b);
    return a;
}

// Every type with rows of its own; the rest show the common rows only.
const std::array TypeRows{
    one(T::StationM33,
        rows({"StpMicModel", "StpUserGroup", "StpMicTemplate", "StpLanguage", "StpLock", "StpMicNumber", "StpIsOutputDevice"}),
        with(MicLocals, rows({"StpAnalogBackupEnabled", "StpMonitorEnabled", "StpLoginTimeout", "StpPallo1", "StpPallo2", "StpPallo3"})),
        true, Rule::TestMicCapsuleForModel),
    one(T::BrantisLogicIo,
        rows({"StpDevHandle", "StpFrameNumber", "StpMicNumber", "StpPullup", "StpStartRelay", "StpTotalRelay", "DfRelayZones"})),
    one(T::Barionet50, rows({"StpReportPort", "StpMicNumber", "StpStartRelay", "DfRelayZones"})),
    one(T::LIR, rows({"StpMicNumber", "StpStartRelay", "StpPollRate", "DfRelayZones"})),
    one(T::SignGroup, rows({"StpStartSign", "StpTotalSign", "StpNonQivDdc", "DfDisplayZones", "StkDevices"}), {}, true),
    two(T::BrantisAmpFrame, T::BrantisAmpFrameMonPointsA,
        rows({"StpFrameNumber", "StpStartZone", "StkAmpSlots", "DfAudioZones"}),
        with(TxRx, rows({"StpDevHandle", "StpBgmSource", "StpNumChannels", "StpFirstBgmInput", "StpBgmDevice", "GrdAudioFeeds"})),
        true),
    one(T::BrantisZoneOutput,
        with(TxRx, rows({"StpDevHandle", "StpFrameNumber", "StpStartZone", "StpBgmSource", "StpNumChannels", "StpFirstBgmInput",
                         "StpBgmDevice", "GrdAudioFeeds", "DfAudioZones"}))),
    one(T::BrantisTransitFrame,
        with(TxRx, rows({"StpDevHandle", "StpFrameNumber", "StpStartZone", "StpRecordZone", "StpVoskelBuss", "StpExternalSource",
                         "StpExternalSourceBus", "DfAudioZones"}))),
    one(T::PCI_1, TxRx),
    two(T::USB_1, T::BackupPelkoAmpB, rows({"DfDanteModules"})),
    one(T::StationM19, rows({"StpMicNumber"}), MicLocals, true),
    one(T::BrantisNoiseLogicRelay,
        rows({"StpDevHandle", "StpFrameNumber", "StpMicNumber", "StpPullup", "StpStartRelay", "DfRelayZones", "StkNoiseSensorDescriptions"})),
    two(T::BrantisRelayB, T::BrantisRelayC, rows({"StpDevHandle", "StpFrameNumber", "StpStartRelay", "DfRelayZones"})),
    one(T::BrantisNoiseFrame, rows({"StpDevHandle", "StpFrameNumber", "StkNoiseSensorDescriptions"})),
    TypeRow{{T::AudioOutputA, T::NetAmpA, T::NetAmpB}, 3, rows({"StpStartZone", "StpBgmDevice", "DfAudioZones"}), {}, Rule::None, false},
    two(T::AudioInputA, T::AudioInputB, rows({"StpBgmSource", "GrdAudioFeeds", "StkDeviceTxList"})),
    one(T::Annuncicom100,
        rows({"StpMicNumber", "StpStartZone", "StpLocalReceivePort", "StpRemoteReceivePort", "StpTimeSlice", "StpRtpMode", "StpCodec",
              "StpSampleRate", "DfAudioZones"})),
    one(T::ExtM920, rows({"StpMicNumber", "StpNodeId", "StpCoControllers", "GrdExtM920Zones", "StpStartZone", "StpTotalZone"})),
    one(T::ExtBrantisZone,
        rows({"StpStartZone", "StpOutputChannel", "StpBus", "StpBusManagerIp", "StpMasterDevice", "StpExternalBrantisSource"})),
    one(T::ExtBrantisSource, rows({"StpMicNumber", "StpInputChannel", "StpBus", "StpMasterDevice", "StpInputTransmitter"})),
    one(T::Display, rows({"StkVisScreens"})),
    one(T::PelkoAmpA, with(TxRx, rows({"StpTovekDevice", "StpStartZone", "StpBgmDevice", "DfAudioZones"}))),
    one(T::TelephoneInterface, rows({"StpMicNumber", "GrdPromptExtensions", "GrdDirectExtensions", "StkDevices"}), {}, false,
        Rule::TelephoneMembers),
    one(T::AudioBridgeCobranet,
        with(TxRx, rows({"StpLocalCobranetIp", "StpGlobalCobranetIp", "StpBackupLocalCobranetIp", "StpBackupGlobalCobranetIp"}))),
    one(T::LogicRelayA, rows({"StpMicNumber", "StpStartRelay", "DfRelayZones"})),
    one(T::GenericCobraNetAudioSource, rows({"StpNumChannels", "GrdAudioFeeds", "StkDeviceTxList"})),
    one(T::ExternalSupervisedDevice, rows({"StpSupervisionMethod", "StpSupervisionDetails"})),
    one(T::LogicInputA, rows({"StpMicNumber", "StpHasExpansion"})),
    one(T::TovekSwitcher, rows({"StpBackupPelko"})),
    TypeRow{{T::BrantisRouterA, T::BrantisRouterB, T::BrantisRouterC, T::BrantisRouterD}, 4,
            rows({"StpFrameNumber", "StpStartZone", "DfAudioZones"}), with(TxRx, rows({"StpDevHandle", "StpBgmDevice"})), Rule::None,
            true},
    one(T::TEBRO, rows({"StpIsDynamicIp", "StpBgmDevice", "StpBgmChannel", "StpAccessCode", "StpLevels"}),
        rows({"StpBgmSource", "StpDeviceEq", "StpLineOutEq", "GrdAudioFeeds"}), true),
    one(T::YAVIK, rows({"StpIsDynamicIp", "StpBgmDevice", "StpBgmChannel", "StpAccessCode", "StpDeviceEq", "StpLevels"})),
    one(T::QivIPSpeaker, rows({"StpAccessCode", "StpLevels", "DfAudioZones"})),
    one(T::TouchStationM61,
        rows({"StpCobranetIp", "StpUserGroup", "StpM61Template", "StpTestMicCapsule", "StpLock", "StpMicNumber", "StpIsOutputDevice",
              "GrdAudioFeeds"}),
        with(MicLocals, rows({"StpAnalogBackupEnabled", "StpMonitorEnabled", "StpLoginTimeout", "StpBgmSource", "StkDeviceTxList"})),
        true),
    two(T::CobraNetGroup, T::IPEndpointGroup, rows({"StpStartRoom", "GrpIntercomManagerProperties", "DfButtonActions", "DfAudioZones"}),
        rows({"StkDevices"}), true),
    one(T::InternalAudioDevice, rows({"GrdAudioFeeds"})),
    one(T::AudioBridgeCobranetDante, with(TxRx, rows({"StpCobranetIp", "StpBackupCobranetIp", "DfDanteModules"}))),
    two(T::GenericDanteDevice, T::AudioIoDante,
        rows({"StpStartZone", "StpBgmSource", "StpNumChannels", "StpBgmDevice", "GrdAudioFeeds", "DfAudioZones", "DfDanteModules"})),
    one(T::NomraTouchStation, rows({"StpUserGroup", "StpM61Template", "StpLock", "StpMicNumber", "StpIsOutputDevice", "GrdAudioFeeds"}),
        with(MicLocals, rows({"StpAnalogBackupEnabled", "StpMonitorEnabled", "StpTestMicCapsule", "StpLoginTimeout", "StpBgmSource",
                              "DfDanteModules"})),
        true),
    TypeRow{{T::NomraButtonStation, T::NomraPttStation, T::StationM26}, 3, rows({"StpMicNumber"}),
            with(MicLocals, rows({"DfDanteModules"})), Rule::None, true},
    one(T::PelkoAmpB, rows({"StpTovekDevice", "StpStartZone", "StpBgmDevice", "DfAudioZones", "DfDanteModules"})),
    one(T::CardAmpFrame,
        rows({"StpMicNumber", "StpStartZone", "DfSupervisedLogicInputs", "StpBgmSource", "GrdAudioFeeds", "StkAmpSlots", "DfAudioZones"}),
        rows({"StpNumChannels", "StpFirstBgmInput", "StpBgmDevice", "DfDanteModules"}), true),
    one(T::DuskoDante, rows({"StpStartZone", "DfSupervisedLogicInputs", "StpBgmSource", "GrdAudioFeeds", "DfAudioZones"}),
        rows({"StpMicNumber", "StpNumChannels", "StpFirstBgmInput", "StpBgmDevice", "DfDanteModules"}), true),
    two(T::NetAmpADante, T::NetAmpBDante, rows({"StpStartZone", "StpBgmDevice", "DfAudioZones", "DfDanteModules"})),
    one(T::AudioIoRelay, rows({"StpMicNumber", "StpStartZone", "StpBgmSource", "GrdAudioFeeds", "DfAudioZones", "DfRelayZones"}),
        with(TxRx, rows({"StpBgmDevice"})), true),
    one(T::AudioBridgeDante, rows({"DfDanteModules"})),
    one(T::CardAmpFrameB,
        rows({"StpCobranetIp", "StpMicNumber", "StpStartZone", "DfSupervisedLogicInputs", "StpBgmSource", "GrdAudioFeeds", "StkAmpSlots",
              "DfAudioZones"}),
        with(TxRx, rows({"StpNumChannels", "StpFirstBgmInput", "StpBgmDevice"})), true),
    one(T::NetSpeaker, rows({"StpIsDynamicIp", "StpAccessCode", "StpLevels", "DfAudioZones"})),
    one(T::DuskoCobranet,
        rows({"StpCobranetIp", "StpMicNumber", "StpStartZone", "StpBgmSource", "StpNumChannels", "StpBgmDevice", "GrdAudioFeeds",
              "DfAudioZones"}),
        with(TxRx, rows({"DfSupervisedLogicInputs"})), true),
    one(T::StationM36Cobranet,
        rows({"StpCobranetIp", "StpUserGroup", "StpM61Template", "StpTestMicCapsule", "StpLock", "StpMicNumber", "StpIsOutputDevice",
              "GrdAudioFeeds"}),
        with(MicLocals, rows({"LblIsHorizontal", "StpAnalogBackupEnabled", "StpMonitorEnabled", "StpLoginTimeout", "StpBgmSource",
                              "StkDeviceTxList"})),
        true),
    one(T::StationM36Dante, rows({"StpUserGroup", "StpM61Template", "StpLock", "StpMicNumber", "StpIsOutputDevice", "GrdAudioFeeds"}),
        with(MicLocals, rows({"LblIsHorizontal", "StpAnalogBackupEnabled", "StpMonitorEnabled", "StpTestMicCapsule", "StpLoginTimeout",
                              "StpBgmSource", "DfDanteModules"})),
        true),
    one(T::Glimsy, rows({"StpStartZone", "DfDefaultPlaylist", "StkPlaylistMappings", "DfAudioZones"}), {}, false,
        Rule::DanteModulesOrCodec),
    one(T::WEMBO, rows({"StpSecondaryIP", "StpStartZone", "StpBgmDevice", "StpWEMBOType", "DfAudioZones", "DfDanteModules"}), {}, true,
        Rule::TriboSoftware),
};

// Finds the table line of a type given as its number. The first line that lists the type wins, so
// a type repeated further down would have no effect there. The pointer refers to the constant
// table and stays valid while the program runs.
const TypeRow* typeRowOf(qint32 type)
{
    for (const TypeRow& row : TypeRows)
        for (std::size_t i = 0; i < row.TypeCount; ++i)
            if (static_cast<qint32>(row.Types[i]) == type)
                return &row;
    // Not an error: the type has no rows of its own, and Visible then shows the common rows.
    return nullptr;
}

// Tests the device's type number against a list of types.
bool isOneOf(const std::optional<qint32>& type, std::initializer_list<T> types)
{
    // A device without a type is in no list. Where Visible negates the answer, as for the address
    // row, such a device therefore counts as not excluded and the row shows.
    if (!type)
        return false;
    for (T candidate : types)
        if (static_cast<qint32>(candidate) == *type)
            return true;
    return false;
}

} // namespace

// The position of a row in this span is the same index that row sets and IndexOf use. The span
// views constant storage, so it may be kept.
std::span<const Row> DeviceFormRows::Rows() { return PanelRows; }

// Run-time counterpart of rowIndex, for names not known to the compiler. The match is exact,
// including case, and an unknown name gives no value instead of an error.
std::optional<std::size_t> DeviceFormRows::IndexOf(std::string_view name)
{
    for (std::size_t i = 0; i < PanelRows.size(); ++i)
        if (PanelRows[i].Name == name)
            return i;
    return std::nullopt;
}

// Starts from an empty set and adds or removes rows in steps whose order matters: the type's sets
// first, then its rule, then the logic inputs and the common rows. It changes no widget; the
// caller applies the result.
DeviceFormRows::Result DeviceFormRows::Visible(const std::optional<Input>& input)
{
    // No device: everything collapsed, the buttons as they were.
    if (!input)
        return {};
    const Input& device = *input;
    Result result;
    Buttons buttons;
    // Holds for every device passed in, even one that has no type yet.
    buttons.Reinitialize = true;
    // A reference into the result, so each insertion below lands in what is returned.
    RowSet& shown = result.Rows;
    bool hasMore = false;

    if (device.Type) {
        // A type without a table line skips this block: it gets no rows of its own, and the expand
        // button stays off unless the device has logic inputs.
        if (const TypeRow* row = typeRowOf(*device.Type)) {
            // Has to precede the rule, which may erase a row that Base puts in.
            shown.Merge(row->Base);
            // Show-all adds to the base rows and never replaces them. StationM19 without logic
            // inputs shows StpMicNumber and the three common rows, 4 in all; with ShowAll set the
            // four StpMicLocal rows join them, making 8.
            if (device.ShowAll)
                shown.Merge(row->ShowAll);
            // There is no default case, so compilers that check enum switches can point here when
            // a rule is added without handling.
            switch (row->Conditional) {
            case Rule::None:
                break;
            case Rule::TestMicCapsuleForModel:
                // Exactly as written: the picker reads the model ignoring case, these rows do not.
                if (device.Model == QStringLiteral("HFM") || device.Model == QStringLiteral("VFM"))
                    shown.Insert(rowIndex("StpTestMicCapsule"));
                break;
            case Rule::TelephoneMembers:
                // Base lists StkDevices, so an empty member list takes it out, while
                // GrdLocalExtensions is in no set and has to be put in. With no members, an owner
                // set and no logic inputs, a TelephoneInterface shows StpMicNumber, its prompt,
                // direct and local extension grids and the three common rows: 7 rows.
                if (device.DeviceListEmpty)
                    shown.Erase(rowIndex("StkDevices"));
                if (device.OwnerDeviceIDSet)
                    shown.Insert(rowIndex("GrdLocalExtensions"));
                break;
            case Rule::DanteModulesOrCodec:
                // Neither row is in the sets of the type that uses this rule, so exactly one of
                // the two shows.
                shown.Insert(device.IsDante ? rowIndex("DfDanteModules") : rowIndex("StpCodec"));
                break;
            case Rule::TriboSoftware:
                // This rule touches only a button; the type's rows come unchanged from its table
                // line.
                buttons.OpenTRIBOSoftware = true;
                break;
            }
            // An assignment, so it must run before the logic-input check below, which may only
            // turn the flag on. In the reverse order a type with Expand false would wipe out that
            // check's answer.
            hasMore = row->Expand;
        }
    } else {
        // The type chooser shows only here, since no table line lists it. A new device without
        // logic inputs thus offers type, description, location and address, and loses the
        // chooser's row once it has a type.
        shown.Insert(rowIndex("StpDevType"));
    }
    // Applies whatever the type, and also without one. A LIR has Expand false, but with 2 logic
    // inputs it gets the expand button, and show-all then adds the latch times row.
    if (device.LogicInputCount > 0) {
        hasMore = true;
        if (device.ShowAll)
            shown.Insert(rowIndex("DfLogicInputLatchTimes"));
    }

    // The common rows; the bridges and internal devices have no address of their own to edit.
    shown.Insert(rowIndex("StpDevDesc"));
    // Inserted last but not shown last: position in the panel decides, not the order of insertion.
    shown.Insert(rowIndex("StpLocation"));
    // No type's set lists the address row, so leaving it out here is enough to hide it for these
    // types. A new type shows the row unless it is added to this list.
    if (!isOneOf(device.Type, {T::ExtM920, T::ExtBrantisZone, T::ExtBrantisSource, T::AudioBridgeCobranet, T::InternalAudioDevice,
                               T::AudioBridgeCobranetDante, T::AudioBridgeDante}))
        shown.Insert(rowIndex("StpIpAddress"));

    // The list is separate from the type table, so a new type that needs this button has to be
    // entered here as well.
    buttons.OneToOne = isOneOf(device.Type, {T::BrantisAmpFrame, T::BrantisZoneOutput, T::BrantisTransitFrame, T::BrantisAmpFrameMonPointsA,
                                             T::BrantisRouterA, T::BrantisRouterB, T::BrantisRouterC, T::BrantisRouterD, T::CardAmpFrame,
                                             T::DuskoDante, T::CardAmpFrameB});
    // Adding and deleting members go together: both buttons show for the group types and for no
    // others.
    buttons.AddDevice = buttons.DeleteDevice = isOneOf(device.Type, {T::SignGroup, T::CobraNetGroup, T::IPEndpointGroup});
    // Read only now, after both the type and the logic inputs have had their say.
    buttons.Expand = hasMore;
    // Filled on this path alone; the early return for no device leaves the member at its default,
    // which tells the caller to leave the buttons alone.
    result.ButtonStates = buttons;
    return result;
}

// Walks the panel and not the set, so the names come out top to bottom. For a PCI_1 without logic
// inputs, Visible adds the two Tx and Rx lists first, yet the result is StpDevDesc, StpLocation,
// StpIpAddress, StkDeviceTxList, StkDeviceRxList. An empty set gives an empty list.
QStringList DeviceFormRows::Names(const RowSet& rows)
{
    QStringList names;
    for (std::size_t i = 0; i < PanelRows.size(); ++i)
        if (rows.Contains(i))
            names.append(QString::fromLatin1(PanelRows[i].Name.data(), static_cast<qsizetype>(PanelRows[i].Name.size())));
    return names;
}

} // namespace Controls::Devices
