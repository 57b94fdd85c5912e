/*
 * Builds sample records from literal values, a new one on each call, with no state shared between
 * calls. Small builders feed the larger ones: dates come from at, bells from tone and fault
 * entries from faultDescription. Filled entries stand beside sparse or empty ones, so that readers
 * and writers meet both cases. Nested parts are filled first and then copied into their parent, so
 * a change to a part has to come before the line that stores it.
 */
#include "support/TemplateFixtures.h"

namespace TemplateFixtures {

// The result of fromParts is dereferenced without a test, so pass only parts that form a real date
// and time. Hour, minute and second default to zero, which makes at(2024, 3, 14) midnight.
DateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return *DateTime::fromParts(year, month, day, hour, minute, second);
}

// Each reference is the id plus an offset of its own, so one tone never repeats a number: id 2
// gives take 42, chime 52 and zone group 62. Ids from 1 to 10 also keep the three ranges apart
// across tones; id 11 would give take 51, the chime of id 1.
Tone tone(qint32 id, TimeSpan time)
{
    Tone t;
    t.ID = id;
    t.Time = time;
    t.IsEnabled = true;
    t.Name = QStringLiteral("Bell %1").arg(id);
    t.TakeID = 40 + id;
    t.ChimeID = 50 + id;
    t.ZoneGroupID = 60 + id;
    return t;
}

// The first day template in daySchedule names template 4 and changes its tones 1 and 2, so these
// IDs have to move together with the ones there if the two records are to match.
ToneTemplate toneTemplate()
{
    ToneTemplate t;
    t.ID = 4;
    t.Name = QStringLiteral("School day");
    t.TagColor = QStringLiteral("#FF2080C0");
    t.Tones = QList<Tone>{tone(1, TimeSpan::fromHms(7, 5, 0)), tone(2, TimeSpan::fromHms(12, 30, 15))};
    return t;
}

DaySchedule daySchedule()
{
    DaySchedule day;
    day.Date = at(2024, 3, 14);
    ToneChange edit;
    // Measured against toneTemplate, this edit moves tone 2 from 12:30:15 to 12:45:00, switches it
    // off and gives it take 7 instead of 42.
    edit.Action = Types::ToneChangeActions::Edit;
    edit.IsEnabled = false;
    edit.ToneID = 2;
    edit.Time = TimeSpan::fromHms(12, 45, 0);
    edit.TakeID = 7;
    edit.ChimeID = 8;
    edit.ZoneGroupID = 9;
    // A removal names only its tone; the time and the replacement IDs keep their defaults, unlike
    // in the edit above.
    ToneChange removal;
    removal.Action = Types::ToneChangeActions::Delete;
    removal.ToneID = 1;
    DayTemplate applied;
    applied.TemplateID = 4;
    applied.ToneChanges = QList<ToneChange>{edit, removal};
    DayTemplate plain;
    plain.TemplateID = 6;
    plain.ToneChanges = QList<ToneChange>();
    day.DayTemplates = QList<DayTemplate>{applied, plain};
    // Tone 1 reuses an ID of toneTemplate at another time, 9:00 instead of 7:05, so a mix-up
    // between the day's own tones and the template's can be seen.
    day.Tones = QList<Tone>{tone(1, TimeSpan::fromHms(9, 0, 0)), tone(3, TimeSpan::fromHms(15, 10, 0))};
    ToneEvent first;
    first.DateAndTime = at(2024, 3, 14, 8, 30);
    first.IsEnabled = true;
    first.TemplateID = 4;
    first.ToneID = 2;
    first.ChangeID = 11;
    first.TakeID = 7;
    first.ChimeID = 8;
    first.ZoneGroupID = 9;
    ToneEvent second;
    second.DateAndTime = at(2024, 3, 14, 15, 10, 5);
    day.ToneEvents = QList<ToneEvent>{first, second};
    return day;
}

// Type, number and device type are the same in every result, so entries made here differ only in
// device and text. Passing nullopt gives an entry that names no single device.
FaultDescription faultDescription(std::optional<qint32> device, QString text)
{
    FaultDescription d;
    d.FaultType = 3;
    d.FaultNumber = 17;
    d.DeviceFaultType = Types::DeviceTypes::StationM33;
    d.FaultDeviceID = device;
    d.Description = std::move(text);
    return d;
}

FaultDescriptionManager faultManager()
{
    FaultDescriptionManager m;
    FaultDescription generic;
    generic.FaultType = 1;
    generic.Description = QStringLiteral("Amplifier fault");
    m.GenericDescriptions = QList<FaultDescription>{generic};
    m.SpecificDescriptions = QList<FaultDescription>();
    // The angle bracket and the ampersand have to be escaped in XML and come back as plain
    // characters.
    m.DeviceTypeSpecificDescriptions = QList<FaultDescription>{faultDescription(std::nullopt, QStringLiteral("Station <keys> & co"))};
    // 2147483647 is the largest qint32, so a reader that goes through a narrower type fails here.
    // It stands before 12, so the list is not in ascending order of device and a sort along the
    // way would show.
    m.DeviceSpecificDescriptions = QList<FaultDescription>{faultDescription(2147483647, QStringLiteral("Controller fan")),
                                                            faultDescription(12, QStringLiteral("Lobby station"))};
    m.FaultExceptions = QList<FaultDescription>{faultDescription(5, QStringLiteral("Ignored"))};
    m.SnmpEndpoints = QList<SnmpEndpoint>{{QStringLiteral("traps"), 162, QStringLiteral("10.0.0.5")}};
    return m;
}

MicM33Template micM33Template()
{
    MicM33Template t;
    t.ID = 7;
    t.Description = QStringLiteral("Front desk");
    t.ButtonWidth = 120;
    t.LockTimeout = 900;
    t.EnableKeypad = true;
    t.DefaultButtonColorID = 12;
    t.DefaultTextColorID = 3;
    MicM33Button paging;
    paging.ID = 1;
    paging.Caption1 = QStringLiteral("All call");
    paging.Caption2 = QString();
    paging.BackgroundColorID = 200;
    paging.TextColorID = 1;
    paging.ButtonActionID = 31;
    paging.EntryCode = 4100;
    MicM33ScrollBox box;
    box.Title = QStringLiteral("Zones");
    box.Width = 90;
    box.TitleBackgroundColorID = 10;
    box.ItemBackgroundColorID = 11;
    box.SelectedItemBackgroundColorID = 12;
    box.TitleTextColorID = 13;
    box.ItemTextColorID = 14;
    box.SelectedItemTextColorID = 15;
    // The second item has no value in any of its three members, yet it has to come back as an item
    // of its own rather than vanish.
    box.ScrollItems = QList<MicM33ScrollItem>{{QStringLiteral("Hall"), 32, 4101}, {std::nullopt, std::nullopt, std::nullopt}};
    paging.ScrollBox = box;
    MicM33Button logout;
    logout.ID = 2;
    logout.IsLogout = true;
    t.ButtonList = QList<MicM33Button>{paging, logout};
    // Entry 143 has a number but no text, and entry 0 has a number that must not be taken for a
    // missing one.
    t.TextTableEntries = QList<MicM33TextTableEntry>{{0, QStringLiteral("Welcome")}, {143, std::nullopt}};
    return t;
}

TouchMicTemplate touchTemplate()
{
    TouchMicTemplate t;
    t.ID = 9;
    t.Name = QStringLiteral("Terminal A");
    t.Width = 800;
    t.Height = 480;
    t.IsHorizontal = true;
    t.BackgroundColor = QStringLiteral("#FF000000");
    t.HeaderTextColor = QStringLiteral("#FFFFFFFF");
    t.HeaderBackgroundColor = QStringLiteral("#FF203040");
    t.LanguageCode = QStringLiteral("en-US");
    t.Overridable = false;
    t.BackgroundImageFilename = QStringLiteral("back.png");
    t.VerticalBackgroundImageFilename = QStringLiteral("back-v.png");
    t.BackgroundImageHash = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    t.VerticalBackgroundImageHash = QString();

    TouchMicTemplatePage buttons;
    buttons.PageTypeName = QStringLiteral("4Button");
    buttons.PageNumber = 1;
    buttons.Width = 800;
    buttons.Height = 400;
    buttons.BackgroundImageName = QStringLiteral("page1.png");
    TouchMicTemplateActionButton button;
    button.ID = 101;
    button.Left = 10;
    button.Top = 20;
    button.Width = 180;
    button.Height = 90;
    button.Caption = QStringLiteral("Evacuate");
    button.BackgroundColor = QStringLiteral("#FFFF0000");
    button.TextColor = QStringLiteral("#FFFFFFFF");
    button.Confirm = true;
    button.ActionID = 55;
    button.ActionType = QStringLiteral("StartEvent");
    button.Index = 2;
    // 18.5 has a fraction that an integer size would lose, and it is exact in binary, so a
    // comparison for equality meets no rounding.
    button.FontSize = 18.5;
    button.ResultId = 55;
    buttons.Buttons = QList<TouchMicTemplateActionButton>{button};

    TouchMicTemplatePage icons;
    icons.PageTypeName = QStringLiteral("IconPanel");
    icons.PageNumber = 2;
    icons.Width = 800;
    icons.Height = 400;
    icons.VerticalBackgroundImageName = QStringLiteral("page2-v.png");
    TouchMicTemplateIconPanel panel;
    panel.ID = 201;
    panel.Width = 760;
    panel.Height = 440;
    panel.IconTextColor = QStringLiteral("#FF00FF00");
    TouchMicTemplateActionIcon camera;
    camera.IconType = Types::IconVisualTypes::SecurityCamera;
    camera.Caption = QStringLiteral("Gate cam");
    camera.RefreshMs = 500;
    // The ampersand between the two query parameters has to be escaped in XML, or the document is
    // malformed.
    camera.TargetUrl = QStringLiteral("http://10.0.0.8/cam?a=1&b=2");
    camera.Width = 96;
    camera.Height = 88;
    camera.ActionID = 56;
    camera.IconUrl = QStringLiteral("cam.png");
    camera.IconTextColor = QStringLiteral("#FF0000FF");
    camera.ZoneId = 14;
    TouchMicTemplateActionIcon web;
    web.IconType = Types::IconVisualTypes::GenericWebPage;
    web.Caption = QStringLiteral("Timetable");
    web.TargetUrl = QStringLiteral("http://timetable");
    web.IconUrl = QStringLiteral("web.png");
    web.IconTextColor = QStringLiteral("#FF111111");
    TouchMicTemplateActionIcon unused;
    unused.IconUrl = QStringLiteral("blank.png");
    panel.Icons = QList<TouchMicTemplateActionIcon>{camera, web, unused};
    icons.IconPanels = QList<TouchMicTemplateIconPanel>{panel};

    TouchMicTemplatePage pickers;
    pickers.PageTypeName = QStringLiteral("ZonePickerW4");
    pickers.PageNumber = 3;
    pickers.Width = 800;
    pickers.Height = 400;
    // The page refers to its objects by ID, so 301 and 302 have to match the picker and the data
    // entry built below.
    pickers.PickerId = 301;
    pickers.DataEntryId = 302;
    TouchMicTemplateZonePicker picker;
    picker.ID = 301;
    picker.Left = 5;
    picker.Top = 6;
    picker.Width = 300;
    picker.Height = 350;
    picker.HeaderText = QStringLiteral("Choose zones");
    picker.DestinationType = DestinationType::Zone;
    picker.ZoneIDs = QList<qint32>{1, 2, 3};
    // The names run parallel to the three zone IDs. The last is a null string, so a list that
    // comes back with two names has dropped it.
    picker.ZoneNames = QList<QString>{QStringLiteral("Hall"), QStringLiteral("Gate 1"), QString()};
    picker.ZoneGroupNames = QList<QString>{QStringLiteral("North")};
    picker.AccessCodes = QList<qint32>{7001};
    picker.MultiSelect = true;
    TouchMicTemplateDataEntry entry;
    entry.ID = 302;
    entry.Left = 320;
    entry.Top = 6;
    entry.Width = 200;
    entry.Height = 60;
    entry.IsNumeric = true;
    entry.Prompt = QStringLiteral("Flight number");
    pickers.Pickers = QList<TouchMicTemplateZonePicker>{picker};
    pickers.DataEntries = QList<TouchMicTemplateDataEntry>{entry};

    TouchMicTemplatePage flights;
    flights.PageTypeName = QStringLiteral("FasPage");
    flights.PageNumber = 4;
    flights.Width = 800;
    flights.Height = 400;
    TouchMicTemplateFasWidget widget;
    widget.ID = 401;
    widget.Width = 780;
    widget.Height = 380;
    widget.Left = 10;
    widget.Top = 10;
    widget.FlightServiceIpAddress = QStringLiteral("10.0.0.30");
    widget.ShowAllFlightsAtGate = false;
    widget.ShowDepartures = true;
    widget.ShowArrivals = true;
    flights.FasWidgets = QList<TouchMicTemplateFasWidget>{widget};

    t.Pages = QList<TouchMicTemplatePage>{buttons, icons, pickers, flights};
    // The keys go in as 12 and then 3, so insertion order and numeric order differ, and a step
    // that sorts the entries can be told from one that keeps them.
    OrderedMap<qint32, QString> alternates;
    alternates.insert(12, QStringLiteral("Night"));
    alternates.insert(3, QStringLiteral("Day"));
    t.AlternateMicTemplates = alternates;
    return t;
}

TelephoneTemplate telephoneTemplate()
{
    TelephoneTemplate t;
    t.ID = 2;
    t.Description = QStringLiteral("Main menu");
    t.ImmediateEntry = true;
    t.Greeting = QStringLiteral("hello.wav");
    t.ZoneEntryPrompt = QStringLiteral("zone.wav");
    t.ZoneGroupEntryPrompt = QStringLiteral("zg.wav");
    t.EventEntryPrompt = QStringLiteral("event.wav");
    t.AccessCodeEntryPrompt = QStringLiteral("code.wav");
    t.TalkPrompt = QStringLiteral("talk.wav");
    t.EventInitiatedPrompt = QStringLiteral("started.wav");
    t.GoodbyePrompt = QStringLiteral("bye.wav");
    t.InvalidEntryPrompt = QStringLiteral("invalid.wav");
    t.IncorrectPasswordPrompt = QStringLiteral("wrong.wav");
    t.WaitingOnHostPrompt = QStringLiteral("wait.wav");
    t.CannotStartAnnouncementPrompt = QStringLiteral("cannot.wav");
    t.ErrorOccurredPrompt = QStringLiteral("error.wav");
    t.PasswordEntryPrompt = QStringLiteral("password.wav");
    TelephoneTemplateNode page;
    // Keys are stored as character codes, so '1' is 49 and not the number 1, and '#' below is 35.
    page.KeyPress = quint16('1');
    page.Description = QStringLiteral("Page a zone");
    page.ActionID = 70;
    page.EntryCodeRange = QStringLiteral("100-199");
    page.PromptForZone = true;
    page.PromptForZoneGroup = true;
    page.PromptId = 5;
    page.Take = QStringLiteral("page.wav");
    TelephoneTemplateNode event;
    event.KeyPress = quint16('#');
    event.ActionID = 71;
    event.EntryCodeRange = QStringLiteral("200");
    event.PromptForEvent = true;
    event.PromptForAccessCode = true;
    TelephoneTemplateNode more;
    more.KeyPress = quint16('9');
    more.Description = QStringLiteral("More");
    // The event node hangs under the node of key 9, which gives the tree a second level; it has to
    // be complete before this line copies it.
    more.TemplateNodes = QList<TelephoneTemplateNode>{event};
    t.TemplateNodes = QList<TelephoneTemplateNode>{page, more};
    return t;
}

Trunk trunk()
{
    Trunk t;
    t.Name = QStringLiteral("Provider");
    t.Register = true;
    t.RegistrationTimeoutSeconds = 60;
    t.OutboundAuthenticationSchema = Types::TrunkAuthenticationSchema::Basic;
    t.Realm = QStringLiteral("sip.example.org");
    t.InboundUsername = QStringLiteral("in");
    t.OutboundPassword = QString();
    // False is written out here among flags that are true, so a reader that switches on every flag
    // would be caught.
    t.CallerIdInFrom = false;
    t.RetrySeconds = 30;
    t.RegisterTransport = Types::TrunkAuthenticationRegisterTransports::Udp;
    t.ChallengeRealmType = Types::TrunkAuthenticationChallengeRealmTypes::Custom;
    t.SipPort = 5060;
    t.InboundCodecNegotiationStrategy = Types::TrunkCodecNegotiationStrategies::Scrooge;
    t.CallerIdType = Types::CallerIdTypes::Rpid;
    t.Enable100Rel = true;
    t.EnableSipSessionTimers = true;
    t.InboundUseCallIdAsUuid = true;
    t.MultipleRegistrations = Types::TrunkMultipleRegistrationTypes::Contact;
    t.DtmfType = Types::DtmfTypes::Info;
    t.SipTransportType = Types::SipTransportTypes::Tcp;
    t.ConfigurationMode = Types::SipConfigurationModes::ExternalViaTrunking;
    t.BackupPbxPort = 5070;
    t.UserDomain = QStringLiteral("pbx.example.org");
    return t;
}

} // namespace TemplateFixtures
