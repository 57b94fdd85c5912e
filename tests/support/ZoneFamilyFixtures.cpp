#include "support/ZoneFamilyFixtures.h"

namespace ZoneFamilyFixtures {

QString text(const char* value) { return QString::fromUtf8(value); }

Model::TtsVoice voice()
{
    Model::TtsVoice v;
    v.Name = text("Anna");
    v.LanguageCode = text("de-DE");
    v.Gender = Types::Genders::Female;
    v.Volume = 80;
    v.SampleRate = 22050;
    v.Speed = -3;
    v.BitRate = 16;
    return v;
}

Model::MorvController localController()
{
    Model::MorvController c;
    c.Type = Types::AnnouncementControllerType::Morv;
    c.SystemNumber = 3;
    c.IgnoreBrantisMonitorTest = true;
    c.UnicastAnnouncementReport = false;
    c.PushTakes = true;
    c.Description = text("Main & <hall>");
    c.IsMe = true;
    c.ButtonTemplateID = 41;
    c.RemoteBusPriorityID = 42;
    c.Gateway = text("10.0.0.1");
    c.Netmask = text("255.255.0.0");
    c.IP2 = text("10.0.0.3");
    c.IP = text("10.0.0.2");
    c.LCDPassword = text("1234");
    c.ID = 7;
    c.AASManagerIP = text("10.0.0.9");
    c.EmergencyBundle = 43;
    c.DhcpLowRange = text("10.0.1.1");
    c.DhcpHighRange = text("10.0.1.200");
    c.DisableDhcpServer = true;
    c.TxBundle = 44;
    c.RemoteTx = 45;
    c.BridgeDeviceID = 46;
    c.IsBGMSource = true;
    c.BGMChannel = 47;
    c.SkerritID = 48;
    c.KillSkerrit = false;
    c.WCFPort = 4294967295u;
    c.UseMultiM87K = true;
    c.CalibrationTake = 49;
    c.BusRouterDeviceID = 50;
    c.BusEntries = QList<Model::AudioBusEntry>{{text("Input 1"), 1, 4}, {std::nullopt, 2, 0}};
    c.LocalBusPriorityID = 51;
    c.ToneSchedulePriorityID = 52;
    c.SmtpServer = text("mail.example.org");
    c.SmtpUserName = text("pa");
    c.SmtpPassword = text("secret");
    c.SmtpPort = 587;
    c.FromEmailAddress = text("pa@example.org");
    c.AudioTransport = Types::AudioTransportType::Dante;
    c.AudioBusId = 9;
    c.RtpTransmitters = QList<Model::RtpTransmitter>{{1, 5004, text("239.0.0.1")}, {2, std::nullopt, text("239.0.0.2")}};
    c.PushConfig = false;
    c.TtsVoices = QList<Model::TtsVoice>{voice()};
    c.SoundCardIP = text("10.0.2.1");
    c.SoundCardIP2 = text("10.0.2.2");
    c.Broadcast = text("10.0.255.255");
    c.IsM347 = true;
    return c;
}

Model::MorvController remoteController()
{
    Model::MorvController c = localController();
    c.IsMe = false;
    c.IgnoreBrantisMonitorTest.reset();
    c.ButtonTemplateID.reset();
    c.RemoteBusPriorityID.reset();
    c.LCDPassword.reset();
    c.DhcpLowRange.reset();
    c.DhcpHighRange.reset();
    c.DisableDhcpServer = false;
    c.CalibrationTake.reset();
    c.BusRouterDeviceID.reset();
    c.BusEntries.reset();
    c.LocalBusPriorityID.reset();
    c.ToneSchedulePriorityID.reset();
    c.SmtpServer.reset();
    c.SmtpUserName.reset();
    c.SmtpPassword.reset();
    c.SmtpPort.reset();
    c.FromEmailAddress.reset();
    return c;
}

Model::SkerritConfig standBy()
{
    Model::SkerritConfig config;
    config.RemoteSystems = QList<Model::RemoteMorvSystem>{
        {12, true, text("10.1.0.5"), text("10.1.0.1"), true, false}, {13, false, std::nullopt, std::nullopt, false, true}};
    return config;
}

Model::SipExtension sipExtension()
{
    Model::SipExtension s;
    s.ErrorOccurredPrompt = text("error.wav");
    s.RegistrationTimeoutSeconds = 3600;
    s.CannotStartAnnouncementPrompt = text("cannot.wav");
    s.WaitingOnHostPrompt = text("waiting.wav");
    s.IncorrectPasswordPrompt = text("wrong.wav");
    s.EventInitiatedPrompt = text("event.wav");
    s.GoodbyePrompt = text("bye.wav");
    s.TalkPrompt = text("talk.wav");
    s.PasswordEntryPrompt = text("");
    s.LocalRtpPort = 4000;
    s.LocalSipPort = 5060;
    s.AuthorizationId = text("auth");
    s.SipUser = text("user");
    s.SipPassword = text("pw");
    s.AllowOutgoingCalls = true;
    s.DefinedActionID = 17;
    s.HasAction = true;
    s.TemplateID = 5;
    s.IsLocked = true;
    s.Extension = 18446744073709551615ull;
    s.IsLocal = true;
    s.EntryCodeRange = text("100-199");
    s.LocalIp = text("10.0.0.20");
    s.DialoutActionID = 21;
    s.DialoutLiveActionID = 22;
    s.DialoutDelayedActionID = 23;
    s.ID = 4;
    s.ErrorOccurredPromptID = 31;
    s.EventInitiatedPromptID = 32;
    s.GoodbyePromptID = 33;
    s.IncorrectPasswordPromptID = 34;
    s.PasswordEntryPromptID = 35;
    s.TalkPromptID = 36;
    s.WaitingOnHostPromptID = 37;
    s.CannotStartAnnouncementPromptID = 38;
    s.IsBackup = true;
    s.UserDomain = text("example.org");
    s.Proxy = text("proxy.example.org");
    s.StunServer = text("stun.example.org");
    s.ProxyPort = 5061;
    s.StunServerPort = 3478;
    s.OutboundProxy = text("out.example.org");
    s.OutboundPort = 5062;
    return s;
}

Model::EQBand band(qint32 id)
{
    Model::EQBand b;
    b.Slope = 12;
    b.Class = Types::EQClass::LinkwitzRiley;
    b.Bandwidth = 0.7;
    b.Gain = -3.25;
    b.CenterFrequency = 1000 * id;
    b.Type = Types::EQType::HiPass;
    b.ID = id;
    return b;
}

Model::EQ eq()
{
    Model::EQ e;
    e.DeviceID = 11;
    e.ZoneID = 2;
    e.Bands = QList<Model::EQBand>{band(1), band(2)};
    e.Gain = -1.5;
    e.Bypass = true;
    e.Tag = text("input");
    e.DeviceHandle = 65535;
    e.IP = text("10.0.0.30");
    e.MacAddress = text("00:11:22:33:44:55");
    return e;
}

Model::SoundMaskEQ soundMaskEq()
{
    Model::SoundMaskEQ e;
    e.DeviceID = 11;
    e.ZoneID = 2;
    e.Bands = QList<Model::EQBand>{band(3)};
    e.Gain = 4.5;
    e.Bypass = true;
    e.Tag = text("mask");
    e.DeviceHandle = 12;
    e.IP = text("10.0.0.30");
    e.MacAddress = text("00:11:22:33:44:55");
    e.GainRampEnd = *Model::DateTime::fromParts(2024, 3, 5, 14, 30, 0);
    e.Index = 1;
    e.Description = text("Open office");
    e.NoiseType = Types::NoiseTypes::White;
    return e;
}

Model::Devices::Ambient ambient()
{
    Model::Devices::Ambient a;
    a.NoiseSensorIDs = QList<qint32>{3, 4};
    a.NoiseSensorDeviceID = 20;
    a.SlaveZoneID = 5;
    a.SlaveDeviceID = 21;
    a.Mode = Types::AmbientMode::Slaved;
    a.LimitGainRange = 12;
    a.SensorThreshold = -40;
    a.ReleaseSeconds = 8;
    a.AttackSeconds = 2;
    a.CalibrationConstant = 94;
    a.ScalingConstant = 0.125;
    a.NoiseSensorIpAddress = text("10.0.0.40");
    a.NoiseSensorDeviceHandle = 77;
    a.NoiseSensorGroupNumber = 1;
    a.ParentZoneNumber = 102;
    a.ParentZoneID = 2;
    a.DeviceHandle = 78;
    a.IpAddress = text("10.0.0.30");
    a.MacAddress = text("00:11:22:33:44:55");
    a.ParentDeviceID = 11;
    a.NoiseSensorDeviceIDs = QList<qint32>{20, 22};
    a.NoiseSensorIPs = QList<QString>{text("10.0.0.40"), text("10.0.0.41")};
    return a;
}

Model::Zone zone()
{
    Model::Zone z;
    z.ID = 2;
    z.Number = 102;
    Model::FaultTriggerKey key;
    key.FaultType = 3;
    key.DeviceID = 2147483647;
    key.DeviceFaultType = Types::DeviceTypes(1);
    key.FaultNumber = 9;
    z.FaultTriggerKeys = QList<Model::FaultTriggerKey>{key, Model::FaultTriggerKey()};
    z.IsReversedPolarity = true;
    z.ActivationType = Types::RelayTypes::Pulsating;
    z.IsEnabled = true;
    z.DelayMS = 15;
    z.NightTimeOffset = -6;
    z.EmergencyOffset = 3;
    z.BGMChannelIndex = 2;
    z.BGMEnable = false;
    z.Description = text("Lobby \"east\"");
    z.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{{text("PagingLevel"), {3.0, 2}},
                                                                   {text("BGMLevel"), {-10.0, 0}}};
    z.Ambient = ambient();
    z.Eq = eq();
    z.SoundMaskEq = soundMaskEq();
    return z;
}

Model::AudioFeed audioFeed()
{
    Model::AudioFeed f;
    f.InputLevel = Model::Level{-12.0, 6};
    f.Description = text("Mic in");
    f.EnablePhantomPower = true;
    f.DeviceIndex = 1;
    f.BGMInputIndex = 2;
    f.EQ = eq();
    f.FeedType = Types::AudioFeedTypes::fromInt(5);
    return f;
}

Model::AmpSlot ampSlot() { return {4, 2, true, true, Types::AmpTypes::AmpCardHigh}; }
Model::ExternalM920Zone externalZone() { return {5, text("Far hall"), 6, 7}; }

Model::NoiseSensorGroup sensorGroup()
{
    Model::NoiseSensorGroup g;
    g.ID = 1;
    g.OwnerDeviceID = 20;
    g.Sensors = QList<Model::NoiseSensor>{{1, text("Entrance"), 2}, {2, std::nullopt, std::nullopt}};
    return g;
}

Model::Devices::MonitorTest monitorTest()
{
    using namespace Model::Devices;
    MonitorTestRun run;
    run.Sequence = 255;
    run.Name = text("Nightly");
    run.Frequency = 20000;
    run.TestLevel = -20;
    run.ScheduleEnabled = true;
    run.StartTime = Model::TimeSpan::fromHms(8, 30, 0);
    run.EndTime = Model::TimeSpan::fromHms(30, 0, 0, 5);
    run.DaysOfWeek = text("Mon,Tue");
    run.Interval = 4294967295u;
    // Zones ascending, list order inside each zone: the order the element keeps.
    run.Measurements = QList<MonitorTestMeasurement>{
        {text("AmpOut"), 1.5, -2.25, 1, true, true, 2},
        {text("External"), std::nullopt, std::nullopt, std::nullopt, true, true, 2},
        {text("SpeakerCurrent"), 0.1, 1e-7, 4, true, false, 5}};
    MonitorTest test;
    test.TestRuns = QList<MonitorTestRun>{run, MonitorTestRun{7, text("Empty"), {}, {}, false, {}, {}, {}, 0, QList<MonitorTestMeasurement>()}};
    test.DeviceHandle = 99;
    test.MacAddress = text("00:11:22:33:44:66");
    test.IpAddress = text("10.0.0.50");
    test.DeviceID = 12;
    test.HasExternalMonitorPoints = true;
    test.ExternalBrantisPoints = QList<ExternalMonitorPoint>{{1, 2, text("line"), text("Stage left")}};
    return test;
}

Model::Devices::SubUnit danteModule()
{
    Model::Devices::SubUnit unit;
    unit.SubUnitType = text("dante");
    unit.Network = Model::Devices::NetworkInformation{text("dante0"), text("10.0.3.1"), text("255.255.255.0"),
                                                      text("10.0.3.254"), text("00:1d:c1:00:00:01"), true};
    unit.Transmitters = QList<Model::Devices::DanteTransmitter>{{1, text("Tx 1")}, {2, std::nullopt}};
    unit.Receivers = QList<Model::Devices::DanteReceiver>{{3, text("Rx 3")}};
    return unit;
}

Model::VisScreen screen()
{
    Model::VisScreen s;
    s.AlertImageCategoryToImageID = Model::OrderedMap<qint32, qint32>{{9, 90}, {1, 10}, {5, 50}};
    s.AlertImageCategoryToImageUri = Model::OrderedMap<qint32, std::optional<QString>>{
        {9, text("http://10.0.0.1/images/90.png")}, {1, std::nullopt}, {5, text("")}};
    s.Messages = QList<Model::VisScreenMessage>{{10, 2, text("http://10.0.0.1/m/1"), 30, 3, text("text"), 1}};
    s.Height = 480;
    s.Width = 640;
    s.Left = -5;
    s.Top = 7;
    s.SignID = 1;
    s.ZoneID = 2;
    s.DisplayID = 3;
    return s;
}

} // namespace ZoneFamilyFixtures
