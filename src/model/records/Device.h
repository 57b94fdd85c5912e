#pragma once
#include "core/types/Enumerations.h"
#include "model/records/LogicInput.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <optional>

namespace Model::Devices {

// One configured device: every value its configuration object holds, with its parts.
// Field names that are also type names (Model, SubUnit, MonitorTest) are why the types below
// are spelled in full.
struct Device {
    qint32 ID = 0;
    bool Disabled = false;
    std::optional<Types::DeviceTypes> Type;
    qint32 SystemNumber = 0;
    std::optional<QList<qint32>> MicNumbers;
    std::optional<bool> IsOutputDevice;
    std::optional<bool> LockEnabled;
    std::optional<bool> TestMicCapsule;
    std::optional<qint32> UserGroupID;
    std::optional<QString> Location;
    std::optional<QString> DeviceName;
    std::optional<QString> SoundCardIP;
    std::optional<qint32> OwnerDeviceID;
    std::optional<qint32> IntercomRequestPromptID;
    std::optional<quint16> DeviceHandle;
    std::optional<QString> LocalSipIpAddress;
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
    std::optional<QList<QString>> CoControllerIPs;
    std::optional<Types::PalloType> PalloType3;
    std::optional<Types::PalloType> PalloType2;
    std::optional<Types::PalloType> PalloType1;
    std::optional<Types::WEMBOType> WEMBOType;
    std::optional<QString> Model;
    std::optional<qint32> IntercomAnnouncementClassID;
    std::optional<qint32> IntercomToneID;
    std::optional<qint32> IntercomChimeID;
    std::optional<qint32> ButtonTemplateID;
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
    std::optional<qint32> BitDepth;
    std::optional<qint32> SampleRate;
    std::optional<Types::RtpCodec> Codec;
    std::optional<qint32> PhoneMenuRepeatCount;
    std::optional<qint32> PhoneNoiseFloorLevel;
    std::optional<qint32> PhoneEchoCancellationTimeMS;
    std::optional<float> DialoutUserInactivityTimeoutSeconds;
    std::optional<float> DialoutRingingTimeoutSeconds;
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
    std::optional<Types::ExternalPointsConfiguration> ExternalPointsConfiguration;
    // From here on the fields take no part in equality or the hash code.
    std::optional<bool> IsHorizontal;
    std::optional<QMap<qint32, qint32>> AlertImageToPlaylistID;
    std::optional<QMap<qint32, QString>> AlertImageToDirection;
    std::optional<qint32> DefaultPlaylistID;
    std::optional<QString> DefaultSignText;
    std::optional<QString> DefaultDirection;

    // The name of the last field that equality and the hash code compare.
    static constexpr const char* LastComparedField = "ExternalPointsConfiguration";

    template <class V> void Fields(V& v)
    {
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
        v("OwnerDeviceID", OwnerDeviceID);
        v("IntercomRequestPromptID", IntercomRequestPromptID);
        v("DeviceHandle", DeviceHandle);
        v("LocalSipIpAddress", LocalSipIpAddress);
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
        v("CoControllerIPs", CoControllerIPs);
        v("PalloType3", PalloType3);
        v("PalloType2", PalloType2);
        v("PalloType1", PalloType1);
        v("WEMBOType", WEMBOType);
        v("Model", Model);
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
        v("ExternalPointsConfiguration", ExternalPointsConfiguration);
        v("IsHorizontal", IsHorizontal);
        v("AlertImageToPlaylistID", AlertImageToPlaylistID);
        v("AlertImageToDirection", AlertImageToDirection);
        v("DefaultPlaylistID", DefaultPlaylistID);
        v("DefaultSignText", DefaultSignText);
        v("DefaultDirection", DefaultDirection);
    }

    // Value equality over the fields up to LastComparedField, in field order; lists,
    // dictionaries and nested records compare by their contents.
    friend bool operator==(const Device& a, const Device& b);
    // Agrees with operator==: the same fields, folded as hash * 397 ^ field hash.
    qint32 GetHashCode() const;
};

size_t qHash(const Device& device, size_t seed = 0);

} // namespace Model::Devices
