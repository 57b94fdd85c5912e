/*
 * Finds the text an enumeration value is shown with. The value is matched to its member, the
 * member to a catalogue key through a table of exceptions, and the key to its text through the
 * caller's resource, with the member name as the last resort. A member added to an enumeration
 * needs a row only if its key differs from its name or it has none. A flag value that equals no
 * single member is split and each name translated on its own.
 */
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QHash>
#include <QStringList>


namespace Types {

namespace {

// The key table keeps the key pointers without copying the characters, so a row must point to
// strings that live as long as the program, as literals do.
struct MemberKey {
    // Compared with QMetaEnum::enumName(), which for a flag set is the name of the underlying
    // enumeration: the row for AudioFeedTypes says AudioFeedType.
    const char* enumeration;
    // The member exactly as declared, case included. After a rename a stale row matches nothing,
    // and the member silently falls back to its own name as key.
    const char* member;
    const char* key; // nullptr: the member carries no display annotation
};

// Every member not listed here is annotated with a key equal to its own name.
constexpr MemberKey exceptions[] = {
    {"DeviceTypes", "Unknown", "None"},
    {"DeviceTypes", "StationM33", "StationM33GraphicalPagingStation"},
    {"DeviceTypes", "BrantisLogicIo", "BrantisLogicIoBrantisLogicVoltageIo"},
    {"DeviceTypes", "Barionet50", "Barionet50RemoteLogicRelayIO"},
    {"DeviceTypes", "LIR", "LogicInputRelayALogicInputRelayOutput"},
    {"DeviceTypes", "SignGroup", "DisplayZoneController"},
    {"DeviceTypes", "BroadcastGroup", "IntercomGroup"},
    {"DeviceTypes", "BrantisAmpFrame", "BrantisAmpFrameBrantisDigitalAmplifierFrame"},
    {"DeviceTypes", "BrantisZoneOutput", "BrantisZoneOutputBrantisZoneOutputDevice"},
    {"DeviceTypes", "BrantisTransitFrame", "BrantisTransitFrameBrantisTransitDigitalAmplifierFrame"},
    {"DeviceTypes", "PCI_1", "InternalCobraNetSoundcard"},
    {"DeviceTypes", "USB_1", "UsbDanteSoundcard"},
    {"DeviceTypes", "MSG", "MessageServerABMessageServer"},
    {"DeviceTypes", "StationM19", "StationM19ButtonPagingStation"},
    {"DeviceTypes", "BrantisNoiseLogicRelay", "BrantisNoiseLogicRelayBrantisNoiseLogicandRelayDevice"},
    {"DeviceTypes", "BrantisRelayB", "BrantisRelayBBrantisRelayDevice"},
    {"DeviceTypes", "BrantisRelayC", "BrantisRelayCBrantisRelayDevice"},
    {"DeviceTypes", "BrantisNoiseFrame", "BrantisNoiseFrameBrantisNoiseSensorDevice"},
    {"DeviceTypes", "AudioOutputA", "AudioOutputAAudioOutputDevice"},
    {"DeviceTypes", "AudioInputA", "AudioInputAAudioInputDevice"},
    {"DeviceTypes", "Annuncicom100", "Annuncicom100Device"},
    {"DeviceTypes", "ExtM920", "ExternalM920Device"},
    {"DeviceTypes", "ExtBrantisZone", "ExternalBrantisZone"},
    {"DeviceTypes", "ExtBrantisSource", "ExternalBrantisSource"},
    {"DeviceTypes", "BrantisMonitorFrame", "BrantisMonitorFrameBrantisMonitorTestDevice"},
    {"DeviceTypes", "PelkoAmpA", "PelkoAmpBCobranetAmplifier"},
    {"DeviceTypes", "TelephoneInterface", "TelephoneInterfaceATelephoneInterface"},
    {"DeviceTypes", "AudioInputB", "AudioInputBAudioInputDevice"},
    {"DeviceTypes", "AudioBridgeCobranet", "AudioBridgeCobranetDigitalAudioBridge"},
    {"DeviceTypes", "LogicRelayA", "LogicRelayALogicRelayModule"},
    {"DeviceTypes", "GenericCobraNetAudioSource", "GenericCobranetAudioSource"},
    {"DeviceTypes", "LogicInputA", "LogicInputALogicInputDevice"},
    {"DeviceTypes", "NetAmpA", "NetAmpANetworkAmplifier"},
    {"DeviceTypes", "NetAmpB", "NetAmpBNetworkAmplifier"},
    {"DeviceTypes", "BackupPelkoAmpA", "BackupPelkoAmpBCobranetAmplifier"},
    {"DeviceTypes", "TovekSwitcher", "TovekSwitcherBackupAmplifierSwitcher"},
    {"DeviceTypes", "BrantisRouterA", "BrantisRouterAZoneRouter"},
    {"DeviceTypes", "BrantisRouterB", "BrantisRouterBZoneRouter"},
    {"DeviceTypes", "BrantisRouterC", "BrantisRouterCZoneRouter"},
    {"DeviceTypes", "BrantisRouterD", "BrantisRouterDZoneRouter"},
    {"DeviceTypes", "TouchStationM61", "TouchStationM61PagingStation"},
    {"DeviceTypes", "AudioBridgeCobranetDante", "AudioBridgeCobranetDanteCobranetDante"},
    {"DeviceTypes", "PelkoAmpB", "PelkoAmpBDanteAmplifier"},
    {"DeviceTypes", "BackupPelkoAmpB", "BackupPelkoAmpBDante"},
    {"DeviceTypes", "NetAmpADante", "NetAmpADanteNetworkAmplifier"},
    {"DeviceTypes", "NetAmpBDante", "NetAmpBDanteNetworkAmplifier"},
    {"DeviceTypes", "AudioBridgeDante", "AudioBridgeDanteDanteDante"},
    {"DeviceTypes", "BrantisAmpFrameMonPointsA", "BrantisAmpFrameMonPointsABrantisDigitalAmplifierFrame"},
    {"DeviceTypes", "NetSpeaker", "NetSpeakerSpeaker"},
    {"DeviceTypes", "ZoneMixerA", nullptr},
    {"DeviceTypes", "ZoneMixerB", nullptr},
    {"DeviceTypes", "StationM26", "StationM26PagingStation"},
    {"DeviceTypes", "Glimsy", "GlimsyDisplaySpeaker"},
    {"DeviceTypes", "WEMBO", "HalvoraWEMBOSpeaker"},
    {"ActionTypes", "VisualAlert", "PlayVisualMessage"},
    {"ActionDestinationTypes", "PromptForAccessCode", "PromptForRoomNumber"},
    {"AnnouncementControllerType", "Drisk", "CalderixEdu"},
    {"AnnouncementControllerType", "RemoteM920", "RemoteM92"},
    {"AnnouncementControllerType", "SeriesM710", "SeriesM710Series"},
    {"AudioTransportType", "CNet", "Cobranet"},
    {"AudioTransportType", "UnicastRtp", "UnicastRTP"},
    {"AudioTransportType", "AudioBridgeCobranetDante", "CobranetDante"},
    {"PalloType", "JENO", "MicOnly"},
    {"PalloType", "Pallo", "FourButtonMic"},
    {"MicModels", "HFM", "HorizontalFlushMount"},
    {"MicModels", "VFM", "VerticalFlushMount"},
    {"MicModels", "HDTG", "HorizontalDesktopGooseneck"},
    {"ExternalPointsConfiguration", "None", nullptr},
    {"ExternalPointsConfiguration", "MonPointsA", nullptr},
    {"ExternalPointsConfiguration", "MonPointsB", nullptr},
    {"IconVisualTypes", "GenericWebPage", "GenericWebpage"},
    {"AudioFeedType", "BGM", "Bgm"},
    {"EQClass", "ButterWorth", "Butterworth"},
    {"CobranetReceiverTypes", "BGM", "Bgm"},
    {"CobranetTransmitterTypes", "BGM", "Bgm"},
    {"BellStatus", "Error", nullptr},
    {"BellStatus", "Scheduled", nullptr},
    {"BellStatus", "Played", nullptr},
    {"BellStatus", "Skipped", nullptr},
    {"BellStatus", "Waiting", nullptr},
    {"TakeTypes", "Take", nullptr},
    {"TakeTypes", "Chime", nullptr},
    {"TakeTypes", "TelephonePrompt", nullptr},
    {"FaultDescriptionType", "DevTypeSpecific", "DeviceTypeSpecific"},
    {"FaultDescriptionType", "DevSpecific", "DeviceSpecific"},
    {"FaultDescriptionType", "Exception", "FaultException"},
    {"TakeTextStyle", "Italics", "Italic"},
    // Device supervision: no catalogue text, the editor shows the member names.
    {"ExternalSupervisionMethod", "Ping", nullptr},
    {"ExternalSupervisionMethod", "QIVNet", nullptr},
    {"ExternalSupervisionMethod", "SNMP", nullptr},
};

using KeyTable = QHash<QByteArray, const char*>;

// Joins both names, as in "EQClass::None", because members repeat between enumerations: None has
// no key in ExternalPointsConfiguration but its own name in EQClass. The namespace is left out, so
// two enumerations of one name would share rows.
QByteArray tableKey(const char* enumeration, const char* member)
{
    return QByteArray(enumeration) + "::" + member;
}

// Built on the first call and not changed afterwards; C++ runs the initialisation of a local
// static once even when several threads call. Of two rows for one member the later wins.
const KeyTable& keyTable()
{
    static const KeyTable table = [] {
        KeyTable built;
        for (const auto& row : exceptions)
            built.insert(tableKey(row.enumeration, row.member), row.key);
        return built;
    }();
    return table;
}

// DeviceTypes::Unknown has the key "None", so the text of "None" is shown, or "Unknown" if the
// resource has no such text. A member without annotation is looked up under its own name, so here
// it is treated like a member without a row.
QString memberText(const QMetaEnum& meta, int index, const ResourceType& resource)
{
    const char* member = meta.key(index);
    const QString name = QString::fromLatin1(member);
    const auto key = EnumDisplayNames::displayKey(meta, meta.value(index));
    // A key the catalogue lacks shows the member name rather than nothing.
    return resource.text(key.value_or(name)).value_or(name);
}

} // namespace

// Takes the first member with this value. For DeviceTypes, 0 gives "None" from its row, 54 gives
// "NomraTouchStation" because it has no row, and 72 gives none because its row holds nullptr. The
// value 2 has no member and gives none as well, so a caller cannot tell these last two apart.
std::optional<QString> EnumDisplayNames::displayKey(const QMetaEnum& meta, qint32 value)
{
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (meta.value(i) != value)
            continue;
        const auto found = keyTable().constFind(tableKey(meta.enumName(), meta.key(i)));
        // No row and a row with nullptr mean different things, so the search goes by iterator:
        // value() would return nullptr for both.
        if (found == keyTable().constEnd())
            return QString::fromLatin1(meta.key(i));
        if (*found == nullptr)
            return std::nullopt;
        return QString::fromLatin1(*found);
    }
    return std::nullopt;
}

QString EnumDisplayNames::friendlyName(const QMetaEnum& meta, qint32 value, const ResourceType& resource)
{
    // A value equal to one member is answered here, flags included: 1 of AudioFeedTypes is BGM,
    // shown through the key "Bgm", while 5 equals no member and goes on.
    for (int i = 0; i < meta.keyCount(); ++i)
        if (meta.value(i) == value)
            return memberText(meta, i, resource);
    const QString stored = EnumNames::nameOf(meta, value);
    // A plain enumeration's unknown value and a flag value given as its bare number hold no names
    // to translate.
    if (!meta.isFlag() || stored == QString::number(value))
        return stored;
    QStringList parts;
    for (const QString& name : stored.split(QStringLiteral(", "))) {
        bool ok = false;
        // `ok` is needed because keyToValue returns -1 on failure, which could also be a value.
        // The recursion ends after one step, as a value taken from a key is found by the loop at
        // the top.
        const int memberValue = meta.keyToValue(name.toLatin1().constData(), &ok);
        parts.append(ok ? friendlyName(meta, memberValue, resource) : name);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace Types
