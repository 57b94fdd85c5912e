/*
 * Collects the configuration values of a device and presents them to visitors through Fields,
 * which runs three private templates in a row. The visit order carries meaning: equality and the
 * hash code start at ID and stop after the field named by LastComparedField, so a field's position
 * decides whether it counts. Apart from ID, Disabled and SystemNumber the values can be absent,
 * which differs from 0, false or an empty text. A new field needs a declaration and a line in one
 * of the templates; without that line visitors, equality and the hash code never see it.
 */
#pragma once
#include "core/types/DeviceEnumerations.h"
#include "model/records/AmpSlot.h"
#include "model/records/AudioFeed.h"
#include "model/records/ExternalM920Zone.h"
#include "model/records/GlimsyPlaylist.h"
#include "model/records/IntercomButtonAction.h"
#include "model/records/Level.h"
#include "model/records/LogicInput.h"
#include "model/records/MonitorTest.h"
#include "model/records/NetworkInformation.h"
#include "model/records/NoiseSensorGroup.h"
#include "model/records/OrderedMap.h"
#include "model/records/OutOfLineMembers.h"
#include "model/records/Receiver.h"
#include "model/records/Record.h"
#include "model/records/SipExtension.h"
#include "model/records/SoundMaskEQ.h"
#include "model/records/SubUnit.h"
#include "model/records/Transmitter.h"
#include "model/records/TtsVoice.h"
#include "model/records/VisScreen.h"
#include "model/records/Zone.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <optional>

namespace Model::Devices {

// One configured device: every value its configuration object holds, with its parts.
// Field names that are also type names (Model, SubUnit, MonitorTest) are why the types below
// are spelled in full.
struct Device {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(Device);

    // ID, Disabled and SystemNumber have plain defaults, so a device that was never given an ID
    // cannot be told from one with ID 0.
    qint32 ID = 0;
    bool Disabled = false;
    // Two absent types compare equal, while an absent one differs from every held value, even one
    // numbered 0.
    std::optional<Types::DeviceTypes> Type;
    qint32 SystemNumber = 0;
    // Separately built lists with the same numbers, say 1 and 2, make two devices unequal; a
    // copied device stays equal here until one of the two lists is changed.
    std::optional<QList<qint32>> MicNumbers;
    // Has three states: absent, false and true. A bare if on an optional flag tests presence, so
    // one that holds false passes; value_or(false) or a comparison with true reads the flag
    // itself.
    std::optional<bool> IsOutputDevice;
    std::optional<bool> LockEnabled;
    std::optional<bool> TestMicCapsule;
    std::optional<qint32> UserGroupID;
    std::optional<QString> Location;
    std::optional<QString> DeviceName;
    std::optional<QString> SoundCardIP;
    std::optional<QList<::Model::TtsVoice>> Voices;
    std::optional<qint32> OwnerDeviceID;
    std::optional<qint32> IntercomRequestPromptID;
    // Holds 0 to 65535; a larger integer assigned to it wraps, so 70000 would become 4464.
    std::optional<quint16> DeviceHandle;
    std::optional<QString> LocalSipIpAddress;
    // Compared by content but hashed only as present or absent: two devices that differ just in
    // these settings are unequal and still share a hash code.
    Nested<::Model::Devices::NetworkInformation> Network;
    // Holds whole part records; the similarly named SubUnit further down is a single number.
    std::optional<QList<::Model::Devices::SubUnit>> SubUnits;
    std::optional<QList<::Model::Devices::SubUnit>> BackupSubUnits;
    std::optional<QList<::Model::SoundMaskEQ>> ExternalSoundMaskChannels;
    std::optional<QString> SupervisionMethod;
    std::optional<QString> SupervisionDetails;
    std::optional<quint32> WCFPort;
    std::optional<QString> ExternalSourceBus;
    std::optional<QString> ExternalSource;
    std::optional<bool> PullUpResistor;
    std::optional<bool> IsM347;
    std::optional<qint32> VOSKELBus;
    std::optional<qint32> RecordZone;
    std::optional<QString> Description;
    std::optional<qint32> Total;
    std::optional<qint32> Start;
    std::optional<Types::MicLanguages> Language;
    std::optional<qint32> LoginTimeout;
    std::optional<qint32> TovekDeviceID;
    std::optional<qint32> BackupPelkoDeviceID;
    std::optional<bool> HasExpansion;
    std::optional<QList<::Model::Receiver>> Receivers;
    std::optional<QList<::Model::Transmitter>> Transmitters;
    std::optional<QList<::Model::AudioFeed>> AudioFeeds;
    std::optional<QList<::Model::NoiseSensorGroup>> NoiseSensorGroups;
    std::optional<QList<::Model::AmpSlot>> AmpSlots;
    std::optional<QList<::Model::ExternalM920Zone>> ExternalM920Zones;
    std::optional<QList<QString>> CoControllerIPs;
    std::optional<QList<::Model::Zone>> Zones;
    // An entry may hold no level; only those that hold one are written to the element.
    std::optional<OrderedMap<QString, std::optional<::Model::Level>>> LevelsDictionary;
    // Declared and visited from 3 down to 1. The hash folds the fields one after another, so
    // reordering these lines in partFields can change hash codes.
    std::optional<Types::PalloType> PalloType3;
    std::optional<Types::PalloType> PalloType2;
    std::optional<Types::PalloType> PalloType1;
    std::optional<Types::WEMBOType> WEMBOType;
    std::optional<QString> Model;
    std::optional<QList<::Model::IntercomButtonAction>> ButtonActions;
    std::optional<qint32> IntercomAnnouncementClassID;
    std::optional<qint32> IntercomToneID;
    std::optional<qint32> IntercomChimeID;
    std::optional<qint32> ButtonTemplateID;
    // Runs from 4 down to 1, here and in partFields. All four share one type, so the compiler
    // accepts a name paired with the wrong neighbour.
    std::optional<qint32> MicLocal4ID;
    std::optional<qint32> MicLocal3ID;
    std::optional<qint32> MicLocal2ID;
    std::optional<qint32> MicLocal1ID;
    std::optional<qint32> ExternalSourceID;
    std::optional<qint32> MasterDeviceID;
    std::optional<qint32> Bus;
    std::optional<Types::QUELMChannelNumber> InputOutputChannel;
    std::optional<QString> BusManagerIP;
    std::optional<QString> EnhancedVisualPagingEndpoint;
    std::optional<bool> NonQivDdc;
    std::optional<bool> MonitorEnabled;
    std::optional<qint32> FirstBGMInput;
    std::optional<bool> IsBGMSource;
    std::optional<qint32> BGMDeviceID;
    std::optional<qint32> DefaultChannelLevel;
    std::optional<QList<::Model::VisScreen>> VisScreens;
    std::optional<QList<::Model::SipExtension>> SipExtensions;
    std::optional<qint32> BitDepth;
    std::optional<qint32> SampleRate;
    std::optional<Types::RtpCodec> Codec;
    std::optional<qint32> PhoneMenuRepeatCount;
    std::optional<qint32> PhoneNoiseFloorLevel;
    std::optional<qint32> PhoneEchoCancellationTimeMS;
    // Compared with ==, so a NaN here makes a device unequal to its own copy. It can hold
    // fractions of a second, unlike the whole-number PhoneEchoCancellationTimeMS.
    std::optional<float> DialoutUserInactivityTimeoutSeconds;
    std::optional<float> DialoutRingingTimeoutSeconds;
    // Kept as a number, so leading zeros are lost: a code written 0042 is 42 here.
    std::optional<qint32> AccessCode;
    std::optional<qint32> NodeIDOffset;
    std::optional<qint32> NodeID;
    std::optional<qint32> InputTransmitter;
    std::optional<bool> RTPMode;
    std::optional<qint32> TimeSlice;
    std::optional<qint32> RemoteReceivePort;
    std::optional<qint32> LocalReceivePort;
    std::optional<qint32> SubUnit;
    std::optional<qint32> FrameNumber;
    std::optional<QList<::Model::Devices::LogicInput>> LogicInputs;
    std::optional<qint32> NumChannels;
    std::optional<bool> TTSEnabled;
    std::optional<qint32> PollRate;
    std::optional<qint32> EmergencyPagingEntryCode;
    std::optional<qint32> EmergencyPagingButtonNumber;
    std::optional<qint32> EmergencyPagingBundle;
    std::optional<bool> EmergencyPagingEnabled;
    std::optional<qint32> ReportPort;
    std::optional<qint32> CommandPort;
    std::optional<qint32> IntercomRequestAcknowledgementToneID;
    std::optional<qint32> BGMBundle;
    std::optional<QString> MulticastGroup;
    std::optional<bool> PushTakes;
    std::optional<QString> ControllerIP;
    std::optional<QString> BackupPelkoIPAddress;
    std::optional<QString> TovekIPAddress;
    std::optional<quint32> ControllerWCFPort;
    std::optional<QString> Version;
    std::optional<bool> BackupAmpInstalled;
    // Marks the end of the compared range: a field visited before it is compared and hashed, one
    // visited after it is not. Moving the boundary means putting the new last field's name into
    // LastComparedField.
    std::optional<Types::ExternalPointsConfiguration> ExternalPointsConfiguration;
    // From here on the fields take no part in equality or the hash code.
    Nested<::Model::Devices::MonitorTest> MonitorTest;
    std::optional<bool> IsHorizontal;
    // Editing this map, or another field from MonitorTest to DefaultDirection, leaves a device
    // equal to its earlier copy, so a change check built on operator== does not notice it.
    std::optional<OrderedMap<qint32, qint32>> AlertImageToPlaylistID;
    // Text can be missing in three ways: no map at all, no entry for the image, or an entry that
    // holds no string.
    std::optional<OrderedMap<qint32, std::optional<QString>>> AlertImageToDirection;
    std::optional<qint32> DefaultPlaylistID;
    std::optional<QList<::Model::Devices::GlimsyPlaylist>> Playlists;
    std::optional<QString> DefaultSignText;
    std::optional<QString> DefaultDirection;

    // The name of the last field that equality and the hash code compare.
    static constexpr const char* LastComparedField = "ExternalPointsConfiguration";

    // connectionFields has to run last because the compared range ends inside it. With partFields
    // after it, the comparison and hash visitors would already have stopped, and Receivers or
    // Zones would no longer count.
    template <class V> void Fields(V& v)
    {
        identityFields(v);
        partFields(v);
        connectionFields(v);
    }

    // Value equality over the fields up to LastComparedField, in field order. Lists count by
    // identity: two records hold the same list when one is a copy of the other and neither has
    // changed it since (an empty list that never held data counts as the same as any other).
    // The level dictionary and the network settings, which have no shared form, compare by
    // their contents.
    friend bool operator==(const Device& a, const Device& b);
    // Agrees with operator==: the same fields, folded as hash * 397 ^ field hash.
    qint32 GetHashCode() const;

private:
    // What the device is, where it stands and how it is set up.
    template <class V> void identityFields(V& v)
    {
        // Each line ties a name to a member by hand. The member arrives at the visitor as a bare
        // reference, so the string is what identifies it there; changing the string changes what a
        // visitor that goes by name sees.
        v("ID", ID);
        v("Disabled", Disabled);
        v("Type", Type);
        v("SystemNumber", SystemNumber);
        v("MicNumbers", MicNumbers);
        v("IsOutputDevice", IsOutputDevice);
        v("LockEnabled", LockEnabled);
        v("TestMicCapsule", TestMicCapsule);
        v("UserGroupID", UserGroupID);
        v("Location", Location);
        v("DeviceName", DeviceName);
        v("SoundCardIP", SoundCardIP);
        v("Voices", Voices);
        v("OwnerDeviceID", OwnerDeviceID);
        v("IntercomRequestPromptID", IntercomRequestPromptID);
        v("DeviceHandle", DeviceHandle);
        v("LocalSipIpAddress", LocalSipIpAddress);
        v("Network", Network);
        v("SubUnits", SubUnits);
        v("BackupSubUnits", BackupSubUnits);
        v("ExternalSoundMaskChannels", ExternalSoundMaskChannels);
        v("SupervisionMethod", SupervisionMethod);
        v("SupervisionDetails", SupervisionDetails);
        v("WCFPort", WCFPort);
        v("ExternalSourceBus", ExternalSourceBus);
        v("ExternalSource", ExternalSource);
        v("PullUpResistor", PullUpResistor);
        v("IsM347", IsM347);
        v("VOSKELBus", VOSKELBus);
        v("RecordZone", RecordZone);
        v("Description", Description);
        v("Total", Total);
        v("Start", Start);
        v("Language", Language);
        v("LoginTimeout", LoginTimeout);
        v("TovekDeviceID", TovekDeviceID);
        v("BackupPelkoDeviceID", BackupPelkoDeviceID);
        v("HasExpansion", HasExpansion);
    }
    // Its parts: channels, zones, levels, buttons and the devices it belongs with.
    template <class V> void partFields(V& v)
    {
        // Writing to a receiver through a copied device detaches that copy's list, so the two
        // devices stop being equal even when the written value is the same as before.
        v("Receivers", Receivers);
        v("Transmitters", Transmitters);
        v("AudioFeeds", AudioFeeds);
        v("NoiseSensorGroups", NoiseSensorGroups);
        v("AmpSlots", AmpSlots);
        v("ExternalM920Zones", ExternalM920Zones);
        v("CoControllerIPs", CoControllerIPs);
        v("Zones", Zones);
        // Enters the hash as its entry count plus one, so changing the value of one level makes
        // two devices unequal but keeps their hash codes the same.
        v("LevelsDictionary", LevelsDictionary);
        v("PalloType3", PalloType3);
        v("PalloType2", PalloType2);
        v("PalloType1", PalloType1);
        v("WEMBOType", WEMBOType);
        v("Model", Model);
        v("ButtonActions", ButtonActions);
        v("IntercomAnnouncementClassID", IntercomAnnouncementClassID);
        v("IntercomToneID", IntercomToneID);
        v("IntercomChimeID", IntercomChimeID);
        v("ButtonTemplateID", ButtonTemplateID);
        v("MicLocal4ID", MicLocal4ID);
        v("MicLocal3ID", MicLocal3ID);
        v("MicLocal2ID", MicLocal2ID);
        v("MicLocal1ID", MicLocal1ID);
        v("ExternalSourceID", ExternalSourceID);
        v("MasterDeviceID", MasterDeviceID);
        v("Bus", Bus);
        v("InputOutputChannel", InputOutputChannel);
        v("BusManagerIP", BusManagerIP);
        v("EnhancedVisualPagingEndpoint", EnhancedVisualPagingEndpoint);
        v("NonQivDdc", NonQivDdc);
        v("MonitorEnabled", MonitorEnabled);
        v("FirstBGMInput", FirstBGMInput);
        v("IsBGMSource", IsBGMSource);
        v("BGMDeviceID", BGMDeviceID);
        v("DefaultChannelLevel", DefaultChannelLevel);
    }
    // Its screens, telephone and audio settings, ports and addresses; then the fields outside equality.
    template <class V> void connectionFields(V& v)
    {
        v("VisScreens", VisScreens);
        v("SipExtensions", SipExtensions);
        v("BitDepth", BitDepth);
        v("SampleRate", SampleRate);
        v("Codec", Codec);
        v("PhoneMenuRepeatCount", PhoneMenuRepeatCount);
        v("PhoneNoiseFloorLevel", PhoneNoiseFloorLevel);
        v("PhoneEchoCancellationTimeMS", PhoneEchoCancellationTimeMS);
        v("DialoutUserInactivityTimeoutSeconds", DialoutUserInactivityTimeoutSeconds);
        v("DialoutRingingTimeoutSeconds", DialoutRingingTimeoutSeconds);
        v("AccessCode", AccessCode);
        v("NodeIDOffset", NodeIDOffset);
        v("NodeID", NodeID);
        v("InputTransmitter", InputTransmitter);
        v("RTPMode", RTPMode);
        v("TimeSlice", TimeSlice);
        v("RemoteReceivePort", RemoteReceivePort);
        v("LocalReceivePort", LocalReceivePort);
        v("SubUnit", SubUnit);
        v("FrameNumber", FrameNumber);
        v("LogicInputs", LogicInputs);
        v("NumChannels", NumChannels);
        v("TTSEnabled", TTSEnabled);
        v("PollRate", PollRate);
        v("EmergencyPagingEntryCode", EmergencyPagingEntryCode);
        v("EmergencyPagingButtonNumber", EmergencyPagingButtonNumber);
        v("EmergencyPagingBundle", EmergencyPagingBundle);
        v("EmergencyPagingEnabled", EmergencyPagingEnabled);
        v("ReportPort", ReportPort);
        v("CommandPort", CommandPort);
        v("IntercomRequestAcknowledgementToneID", IntercomRequestAcknowledgementToneID);
        v("BGMBundle", BGMBundle);
        v("MulticastGroup", MulticastGroup);
        v("PushTakes", PushTakes);
        v("ControllerIP", ControllerIP);
        v("BackupPelkoIPAddress", BackupPelkoIPAddress);
        v("TovekIPAddress", TovekIPAddress);
        v("ControllerWCFPort", ControllerWCFPort);
        v("Version", Version);
        v("BackupAmpInstalled", BackupAmpInstalled);
        // The string has to match LastComparedField exactly. If only one of the two were renamed,
        // the visitors would find no end mark and would compare and hash the remaining fields as
        // well.
        v("ExternalPointsConfiguration", ExternalPointsConfiguration);
        // The comparison and hash visitors are still called for the eight fields from here on but
        // return at once; a visitor without such a stop receives them like the rest.
        v("MonitorTest", MonitorTest);
        v("IsHorizontal", IsHorizontal);
        v("AlertImageToPlaylistID", AlertImageToPlaylistID);
        v("AlertImageToDirection", AlertImageToDirection);
        v("DefaultPlaylistID", DefaultPlaylistID);
        v("Playlists", Playlists);
        v("DefaultSignText", DefaultSignText);
        v("DefaultDirection", DefaultDirection);
    }
};

// Lets a Device be a key in QHash or QSet. An entry is found again only with a device whose
// compared fields are unchanged, lists included: after an edit of Location the lookup misses. The
// seed goes through Qt's integer qHash, so the result need not equal GetHashCode.
size_t qHash(const Device& device, size_t seed = 0);

} // namespace Model::Devices
