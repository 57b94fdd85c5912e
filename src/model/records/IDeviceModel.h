/*
 * Turns the set of fields that device configuration code relies on into a compile-time check. The
 * concept lists one self-assignment per member, and the assertion at the end applies that list to
 * Device whenever the header is compiled. Nothing here runs; a renamed, removed or unassignable
 * member shows up as a build error in this place. The list is kept by hand, so a field newly added
 * to Device is not covered until it gets its own line.
 */
#pragma once
#include "model/records/Device.h"

namespace Model::Devices {

// What the device configuration object reads and writes of a device record: every field but
// the backup sub-units, the logic inputs, the monitor test and the visual-alert playlist
// settings. Device is its only model.
template <class T>
concept IDeviceModel = requires(T& d) {
    // Each line holds when its expression compiles, and it is never evaluated, so no device is
    // changed. Naming the member on both sides asks for two things at once: that it can be read
    // and that it can be assigned. A const member or a member function would fail. The field's
    // type is not pinned: a qint32 turned into std::optional<qint32> would still pass.
    d.ID = d.ID;
    d.Disabled = d.Disabled;
    d.Type = d.Type;
    d.SystemNumber = d.SystemNumber;
    d.MicNumbers = d.MicNumbers;
    d.IsOutputDevice = d.IsOutputDevice;
    d.LockEnabled = d.LockEnabled;
    d.TestMicCapsule = d.TestMicCapsule;
    d.UserGroupID = d.UserGroupID;
    d.Location = d.Location;
    d.DeviceName = d.DeviceName;
    d.SoundCardIP = d.SoundCardIP;
    d.Voices = d.Voices;
    d.OwnerDeviceID = d.OwnerDeviceID;
    d.IntercomRequestPromptID = d.IntercomRequestPromptID;
    d.DeviceHandle = d.DeviceHandle;
    d.LocalSipIpAddress = d.LocalSipIpAddress;
    d.Network = d.Network;
    // For a member that holds other records, only assignment of the whole is tested; the fields
    // inside are not looked at.
    d.SubUnits = d.SubUnits;
    d.ExternalSoundMaskChannels = d.ExternalSoundMaskChannels;
    d.SupervisionMethod = d.SupervisionMethod;
    d.SupervisionDetails = d.SupervisionDetails;
    d.WCFPort = d.WCFPort;
    d.ExternalSourceBus = d.ExternalSourceBus;
    d.ExternalSource = d.ExternalSource;
    d.PullUpResistor = d.PullUpResistor;
    d.IsM347 = d.IsM347;
    d.VOSKELBus = d.VOSKELBus;
    d.RecordZone = d.RecordZone;
    d.Description = d.Description;
    d.Total = d.Total;
    d.Start = d.Start;
    d.Language = d.Language;
    d.LoginTimeout = d.LoginTimeout;
    d.TovekDeviceID = d.TovekDeviceID;
    d.BackupPelkoDeviceID = d.BackupPelkoDeviceID;
    d.HasExpansion = d.HasExpansion;
    d.Receivers = d.Receivers;
    d.Transmitters = d.Transmitters;
    d.AudioFeeds = d.AudioFeeds;
    d.NoiseSensorGroups = d.NoiseSensorGroups;
    d.AmpSlots = d.AmpSlots;
    d.ExternalM920Zones = d.ExternalM920Zones;
    d.CoControllerIPs = d.CoControllerIPs;
    d.Zones = d.Zones;
    d.LevelsDictionary = d.LevelsDictionary;
    d.PalloType3 = d.PalloType3;
    d.PalloType2 = d.PalloType2;
    d.PalloType1 = d.PalloType1;
    d.WEMBOType = d.WEMBOType;
    // Model is looked up as a member of d here, so it does not clash with the enclosing namespace
    // of the same name.
    d.Model = d.Model;
    d.ButtonActions = d.ButtonActions;
    d.IntercomAnnouncementClassID = d.IntercomAnnouncementClassID;
    d.IntercomToneID = d.IntercomToneID;
    d.IntercomChimeID = d.IntercomChimeID;
    d.ButtonTemplateID = d.ButtonTemplateID;
    // The order of the lines has no effect: all requirements must hold together, and one failure
    // makes the concept false wherever it stands.
    d.MicLocal4ID = d.MicLocal4ID;
    d.MicLocal3ID = d.MicLocal3ID;
    d.MicLocal2ID = d.MicLocal2ID;
    d.MicLocal1ID = d.MicLocal1ID;
    d.ExternalSourceID = d.ExternalSourceID;
    d.MasterDeviceID = d.MasterDeviceID;
    d.Bus = d.Bus;
    d.InputOutputChannel = d.InputOutputChannel;
    d.BusManagerIP = d.BusManagerIP;
    d.EnhancedVisualPagingEndpoint = d.EnhancedVisualPagingEndpoint;
    d.NonQivDdc = d.NonQivDdc;
    d.MonitorEnabled = d.MonitorEnabled;
    d.FirstBGMInput = d.FirstBGMInput;
    d.IsBGMSource = d.IsBGMSource;
    d.BGMDeviceID = d.BGMDeviceID;
    d.DefaultChannelLevel = d.DefaultChannelLevel;
    d.VisScreens = d.VisScreens;
    d.SipExtensions = d.SipExtensions;
    d.BitDepth = d.BitDepth;
    d.SampleRate = d.SampleRate;
    d.Codec = d.Codec;
    d.PhoneMenuRepeatCount = d.PhoneMenuRepeatCount;
    d.PhoneNoiseFloorLevel = d.PhoneNoiseFloorLevel;
    d.PhoneEchoCancellationTimeMS = d.PhoneEchoCancellationTimeMS;
    d.DialoutUserInactivityTimeoutSeconds = d.DialoutUserInactivityTimeoutSeconds;
    d.DialoutRingingTimeoutSeconds = d.DialoutRingingTimeoutSeconds;
    d.AccessCode = d.AccessCode;
    d.NodeIDOffset = d.NodeIDOffset;
    d.NodeID = d.NodeID;
    d.InputTransmitter = d.InputTransmitter;
    d.RTPMode = d.RTPMode;
    d.TimeSlice = d.TimeSlice;
    d.RemoteReceivePort = d.RemoteReceivePort;
    d.LocalReceivePort = d.LocalReceivePort;
    d.SubUnit = d.SubUnit;
    d.FrameNumber = d.FrameNumber;
    d.NumChannels = d.NumChannels;
    d.TTSEnabled = d.TTSEnabled;
    d.PollRate = d.PollRate;
    d.EmergencyPagingEntryCode = d.EmergencyPagingEntryCode;
    d.EmergencyPagingButtonNumber = d.EmergencyPagingButtonNumber;
    d.EmergencyPagingBundle = d.EmergencyPagingBundle;
    d.EmergencyPagingEnabled = d.EmergencyPagingEnabled;
    d.ReportPort = d.ReportPort;
    d.CommandPort = d.CommandPort;
    d.IntercomRequestAcknowledgementToneID = d.IntercomRequestAcknowledgementToneID;
    d.BGMBundle = d.BGMBundle;
    d.MulticastGroup = d.MulticastGroup;
    d.PushTakes = d.PushTakes;
    d.ControllerIP = d.ControllerIP;
    d.BackupPelkoIPAddress = d.BackupPelkoIPAddress;
    d.TovekIPAddress = d.TovekIPAddress;
    d.ControllerWCFPort = d.ControllerWCFPort;
    d.Version = d.Version;
    d.BackupAmpInstalled = d.BackupAmpInstalled;
    d.ExternalPointsConfiguration = d.ExternalPointsConfiguration;
    d.IsHorizontal = d.IsHorizontal;
};

// A concept that is not met merely evaluates to false; this assertion makes that an error in each
// source file that includes the header. If VisScreens were renamed in Device alone, for example,
// compilation would stop here.
static_assert(IDeviceModel<Device>);

} // namespace Model::Devices
