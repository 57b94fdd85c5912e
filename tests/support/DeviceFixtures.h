#pragma once
// Device records for the device tests: one with every field set to a value that its element
// carries back unchanged.
#include "model/records/Device.h"

namespace DeviceFixtures {

using Model::Devices::Device;

inline Model::Devices::NetworkInformation network(const char* name, const char* ip, bool dynamic)
{
    Model::Devices::NetworkInformation info;
    info.Name = QString::fromLatin1(name);
    info.IpAddress = QString::fromLatin1(ip);
    info.SubnetMask = QStringLiteral("255.255.255.0");
    info.Gateway = QStringLiteral("10.0.0.1");
    info.MacAddress = QStringLiteral("00:1D:C1:00:00:") + QString::fromLatin1(ip).right(2);
    info.IsDynamicIp = dynamic;
    return info;
}

inline Model::Devices::SubUnit danteModule(const char* name, const char* ip)
{
    Model::Devices::SubUnit module;
    module.SubUnitType = QStringLiteral("dante");
    module.Network = network(name, ip, false);
    Model::Devices::DanteReceiver receiver;
    receiver.Number = 1;
    receiver.Name = QStringLiteral("Mic");
    module.Receivers = QList<Model::Devices::DanteReceiver>{receiver};
    Model::Devices::DanteTransmitter transmitter;
    transmitter.Number = 2;
    transmitter.Name = QStringLiteral("Out");
    module.Transmitters = QList<Model::Devices::DanteTransmitter>{transmitter};
    return module;
}

// The parts of a device that only the JSON form carries besides its element.
inline void setJsonOnlyParts(Device& d)
{
    Model::Devices::MonitorTest test;
    test.DeviceID = d.ID;
    test.IpAddress = QStringLiteral("10.0.0.20");
    d.MonitorTest = test;
}

// Every field of the record set; the type is one whose element keeps Dante modules apart from
// the addresses.
inline Device fullDevice()
{
    Device d;
    d.ID = 42;
    d.Disabled = true;
    d.Type = Types::DeviceTypes::GenericDanteDevice;
    d.SystemNumber = 2;
    d.MicNumbers = QList<qint32>{101, 102};
    d.IsOutputDevice = true;
    d.LockEnabled = false;
    d.TestMicCapsule = true;
    d.UserGroupID = 3;
    d.Location = QStringLiteral("Hall <east> & \"stage\"");
    d.DeviceName = QStringLiteral("dev-42");
    d.SoundCardIP = QStringLiteral("10.0.0.99");
    Model::TtsVoice voice;
    voice.Name = QStringLiteral("Anna");
    voice.LanguageCode = QStringLiteral("de-DE");
    voice.Gender = Types::Genders::Female;
    voice.Volume = 80;
    d.Voices = QList<Model::TtsVoice>{voice};
    d.OwnerDeviceID = 7;
    d.IntercomRequestPromptID = 8;
    d.DeviceHandle = quint16(65535);
    d.LocalSipIpAddress = QStringLiteral("10.0.0.30");
    d.Network = network("lan", "10.0.0.42", true);
    d.SubUnits = QList<Model::Devices::SubUnit>{danteModule("dante-a", "10.0.0.43"), danteModule("dante-b", "10.0.0.44")};
    d.BackupSubUnits = QList<Model::Devices::SubUnit>{danteModule("dante-backup", "10.0.0.45")};
    Model::SoundMaskEQ mask;
    mask.DeviceID = 42;
    mask.ZoneID = 1;
    mask.Gain = -6;
    mask.NoiseType = Types::NoiseTypes::White;
    d.ExternalSoundMaskChannels = QList<Model::SoundMaskEQ>{mask};
    d.SupervisionMethod = QStringLiteral("snmp");
    d.SupervisionDetails = QStringLiteral("community=private");
    d.WCFPort = 4294967295u;
    d.ExternalSourceBus = QStringLiteral("1,2");
    d.ExternalSource = QStringLiteral("5,6");
    d.PullUpResistor = true;
    d.IsM347 = false;
    d.VOSKELBus = 4;
    d.RecordZone = 9;
    d.Description = QStringLiteral("Main hall amplifier");
    d.Total = 16;
    d.Start = 101;
    d.Language = Types::MicLanguages::Korean;
    d.LoginTimeout = 300;
    d.TovekDeviceID = 11;
    d.BackupPelkoDeviceID = 12;
    d.HasExpansion = true;
    Model::Receiver receiver;
    receiver.ID = 1;
    receiver.Bundle = 300;
    receiver.TypeString = QStringLiteral("Unicast");
    receiver.NumberOfChannels = 2;
    d.Receivers = QList<Model::Receiver>{receiver};
    Model::Transmitter transmitter;
    transmitter.ID = 2;
    transmitter.Bundle = 301;
    transmitter.NumberOfChannels = 8;
    d.Transmitters = QList<Model::Transmitter>{transmitter};
    Model::AudioFeed first;
    first.DeviceIndex = 0;
    first.Description = QStringLiteral("Mic 1");
    first.InputLevel = Model::Level{-3, 1};
    first.FeedType = Types::AudioFeedTypes(Types::AudioFeedType::BGM) | Types::AudioFeedType::AnalogIn;
    Model::AudioFeed second;
    second.DeviceIndex = 1;
    second.EnablePhantomPower = true;
    second.BGMInputIndex = 2;
    d.AudioFeeds = QList<Model::AudioFeed>{first, second};
    Model::NoiseSensorGroup sensors;
    sensors.ID = 1;
    sensors.OwnerDeviceID = 42;
    d.NoiseSensorGroups = QList<Model::NoiseSensorGroup>{sensors};
    Model::AmpSlot slot;
    slot.ID = 1;
    slot.NumChannels = 2;
    slot.BackupEnabled = true;
    slot.AmpType = Types::AmpTypes::DualChannel;
    d.AmpSlots = QList<Model::AmpSlot>{slot};
    Model::ExternalM920Zone external;
    external.ID = 5;
    external.Description = QStringLiteral("Old wing");
    external.NodeID = 2;
    external.EntryCode = 55;
    d.ExternalM920Zones = QList<Model::ExternalM920Zone>{external};
    d.CoControllerIPs = QList<QString>{QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")};
    Model::Zone zone;
    zone.ID = 1;
    zone.Number = 101;
    zone.IsEnabled = true;
    zone.Description = QStringLiteral("Stage");
    zone.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{{QStringLiteral("PagingLevel"), {-12, 2}}};
    d.Zones = QList<Model::Zone>{zone};
    d.LevelsDictionary = Model::OrderedMap<QString, std::optional<Model::Level>>{
        {QStringLiteral("PagingLevel"), Model::Level{-12.5, 0}}, {QStringLiteral("BGMLevel"), Model::Level{3, 0}}};
    d.PalloType3 = Types::PalloType::Pallo;
    d.PalloType2 = Types::PalloType::None;
    d.PalloType1 = Types::PalloType::JENO;
    d.WEMBOType = Types::WEMBOType::WemboB;
    d.Model = QStringLiteral("VFM");
    Model::IntercomButtonAction button;
    button.ButtonNumber = 1;
    button.ActionType = Types::IntercomButtonActionType::StartEvent;
    button.EventIDToStart = 6;
    d.ButtonActions = QList<Model::IntercomButtonAction>{button};
    d.IntercomAnnouncementClassID = 13;
    d.IntercomToneID = 14;
    d.IntercomChimeID = 15;
    d.ButtonTemplateID = 16;
    d.MicLocal4ID = 24;
    d.MicLocal3ID = 23;
    d.MicLocal2ID = 22;
    d.MicLocal1ID = 21;
    d.ExternalSourceID = 17;
    d.MasterDeviceID = 18;
    d.Bus = 19;
    d.InputOutputChannel = Types::QUELMChannelNumber::Ch2A;
    d.BusManagerIP = QStringLiteral("10.0.0.50");
    d.EnhancedVisualPagingEndpoint = QStringLiteral("http://10.0.0.60/evp");
    d.NonQivDdc = true;
    d.MonitorEnabled = false;
    d.FirstBGMInput = 2;
    d.IsBGMSource = true;
    d.BGMDeviceID = 20;
    d.DefaultChannelLevel = -10;
    Model::VisScreen screen;
    screen.SignID = 1;
    screen.Width = 640;
    screen.Height = 480;
    d.VisScreens = QList<Model::VisScreen>{screen};
    Model::SipExtension extension;
    extension.ID = 1;
    extension.Extension = 2001u;
    extension.SipUser = QStringLiteral("pa-2001");
    extension.IsLocal = true;
    d.SipExtensions = QList<Model::SipExtension>{extension};
    d.BitDepth = 16;
    d.SampleRate = 16000;
    d.Codec = Types::RtpCodec::G722;
    d.PhoneMenuRepeatCount = 3;
    d.PhoneNoiseFloorLevel = -60;
    d.PhoneEchoCancellationTimeMS = 128;
    d.DialoutUserInactivityTimeoutSeconds = 30.0f;
    d.DialoutRingingTimeoutSeconds = 2.5f;
    d.AccessCode = 501;
    d.NodeIDOffset = 1000;
    d.NodeID = 1005;
    d.InputTransmitter = 3;
    d.RTPMode = true;
    d.TimeSlice = 20;
    d.RemoteReceivePort = 5004;
    d.LocalReceivePort = 5006;
    d.SubUnit = 2;
    d.FrameNumber = 4;
    Model::Devices::LogicInput input;
    input.ID = 1;
    input.Description = QStringLiteral("Door contact");
    input.IsSupervised = true;
    input.LatchSeconds = 0.25;
    d.LogicInputs = QList<Model::Devices::LogicInput>{input};
    d.NumChannels = 4;
    d.TTSEnabled = true;
    d.PollRate = 500;
    d.EmergencyPagingEntryCode = 911;
    d.EmergencyPagingButtonNumber = 3;
    d.EmergencyPagingBundle = 400;
    d.EmergencyPagingEnabled = true;
    d.ReportPort = 9001;
    d.CommandPort = 9000;
    d.IntercomRequestAcknowledgementToneID = 25;
    d.BGMBundle = 401;
    d.MulticastGroup = QStringLiteral("239.1.1.1");
    d.PushTakes = true;
    d.ControllerIP = QStringLiteral("10.0.0.1");
    d.BackupPelkoIPAddress = QStringLiteral("10.0.0.12");
    d.TovekIPAddress = QStringLiteral("10.0.0.11");
    d.ControllerWCFPort = 8080u;
    d.Version = QStringLiteral("5.2.1");
    d.BackupAmpInstalled = false;
    d.ExternalPointsConfiguration = Types::ExternalPointsConfiguration::MonPointsB;
    d.IsHorizontal = true;
    d.AlertImageToPlaylistID = Model::OrderedMap<qint32, qint32>{{5, 2}, {3, 1}};
    d.AlertImageToDirection = Model::OrderedMap<qint32, std::optional<QString>>{{5, QStringLiteral("N")}};
    d.DefaultPlaylistID = 2;
    Model::Devices::GlimsyPlaylist playlist;
    playlist.Id = 2;
    playlist.Description = QStringLiteral("Evacuate");
    playlist.HasText = true;
    d.Playlists = QList<Model::Devices::GlimsyPlaylist>{playlist};
    d.DefaultSignText = QStringLiteral("EXIT");
    d.DefaultDirection = QStringLiteral("Left");
    return d;
}

} // namespace DeviceFixtures
