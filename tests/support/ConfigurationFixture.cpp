/*
 * Builds a whole site record whose list lengths come from a Size, and a reduced form of the same
 * site. Helpers make one record each from an index or a number; build numbers them from 1 and
 * joins them by ID, wrapping many references with a modulo so they stay within the lists. Some
 * references are fixed small IDs, which need a Size large enough to hold them. documentForm works
 * on a copy of a finished site and drops or shortens parts of it.
 */
#include "support/ConfigurationFixture.h"

#include "support/ZoneFamilyFixtures.h"

namespace ConfigurationFixture {

using namespace Model;
using Types::DeviceTypes;

namespace {

// numbered("Room", 3) gives "Room 3". The text is read as Latin-1, so keep it to plain ASCII.
QString numbered(const char* what, int n) { return QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(n); }

// Kinds of device a site holds, in the proportions of a large one.
constexpr DeviceTypes deviceKinds[] = {
    DeviceTypes::NetAmpA,       DeviceTypes::StationM33,   DeviceTypes::TouchStationM61, DeviceTypes::AudioInputA,
    DeviceTypes::LogicInputA,   DeviceTypes::CardAmpFrame, DeviceTypes::QivIPSpeaker,    DeviceTypes::AudioIoDante,
    DeviceTypes::NetAmpBDante,  DeviceTypes::StationM36Dante,
};

// Takes zero-based indexes and starts from the shared zone fixture, then overwrites what must
// differ from zone to zone.
Zone makeZone(int deviceIndex, int zoneIndex, const Size& size)
{
    Zone z = ZoneFamilyFixtures::zone();
    // The ID restarts at 1 on each device, while Number runs on through the site. With 4 zones per
    // device, the second zone of the third device has ID 2 and Number 2 * 4 + 1 + 1 = 10.
    z.ID = zoneIndex + 1;
    z.Number = deviceIndex * size.zonesPerDevice + zoneIndex + 1;
    z.Description = QStringLiteral("Zone %1.%2 \u00e9tage").arg(deviceIndex + 1).arg(zoneIndex + 1);
    QList<EQBand> bands;
    for (int b = 0; b < size.eqBands; ++b)
        bands.append(ZoneFamilyFixtures::band(b + 1));
    // Eq is used unchecked, so the zone fixture must come with one. Its bands are replaced, not
    // extended: eqBands of 0 leaves a list that is present but empty.
    z.Eq->Bands = std::move(bands);
    // Must follow the new ID, or the equalizer would still name the fixture's zone.
    z.Eq->ZoneID = z.ID;
    return z;
}

// The index decides everything that varies, so the same index and Size give the same kind, numbers
// and addresses.
Devices::Device makeDevice(int index, const Size& size)
{
    Devices::Device d;
    d.ID = index + 1;
    // The ten kinds repeat in order: index 12 gives the third one, TouchStationM61. A site needs
    // at least ten devices to hold them all.
    d.Type = deviceKinds[index % std::size(deviceKinds)];
    // Spreads the devices over system numbers 1 to size.controllers, which must not be 0 here.
    d.SystemNumber = 1 + index % size.controllers;
    d.DeviceName = numbered("Device", index + 1);
    d.Description = QStringLiteral("Floor %1 <%2>").arg(index / 10).arg(index % 10);
    d.Location = numbered("Room", index);
    d.IsOutputDevice = d.Type == DeviceTypes::NetAmpA || d.Type == DeviceTypes::CardAmpFrame;
    // Equals the Number that makeZone gives to this device's first zone.
    d.Start = index * size.zonesPerDevice + 1;
    d.NodeIDOffset = 100;
    // Cycles through 101 to 104, just above the offset.
    d.NodeID = 100 + index % 4 + 1;
    // Starts at index 4, so a device before it exists. That device has ID 5, and its owner ID 4
    // belongs to the device at index 3.
    if (index % 5 == 4) {
        // Intercom stations dial a zone of the device before them.
        d.OwnerDeviceID = index;
        // Differs for each device because the index does.
        d.AccessCode = 7000 + index;
    }
    QList<Zone> zones;
    for (int z = 0; z < size.zonesPerDevice; ++z)
        zones.append(makeZone(index, z, size));
    d.Zones = std::move(zones);
    if (d.Type == DeviceTypes::AudioInputA || d.Type == DeviceTypes::AudioIoDante)
        d.AudioFeeds = QList<AudioFeed>{ZoneFamilyFixtures::audioFeed(), ZoneFamilyFixtures::audioFeed()};
    if (d.Type == DeviceTypes::CardAmpFrame)
        d.AmpSlots = QList<AmpSlot>{ZoneFamilyFixtures::ampSlot()};
    // The last part of the address runs from 1 to 250 and so never meets the gateway's 254; index
    // 250 moves on to the next third part. The hardware address holds the index as two padded hex
    // bytes: 300 becomes 01 and 2c.
    d.Network = Devices::NetworkInformation{QStringLiteral("primary"), QStringLiteral("10.1.%1.%2").arg(index / 250).arg(index % 250 + 1),
                                            QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.254"),
                                            QStringLiteral("00:1d:c1:01:%1:%2").arg(index / 256, 2, 16, QLatin1Char('0')).arg(index % 256, 2, 16, QLatin1Char('0')),
                                            false};
    if (d.Type == DeviceTypes::AudioIoDante || d.Type == DeviceTypes::NetAmpBDante) {
        // A kind of one Dante module is reached at its module's address: the controller holds the
        // same address in both places.
        Devices::SubUnit module = ZoneFamilyFixtures::danteModule();
        // Reads the address set just above, so the network block has to be filled first. The
        // module fixture must bring a Network of its own, as it is used unchecked.
        module.Network->IpAddress = d.Network->IpAddress;
        d.SubUnits = QList<Devices::SubUnit>{module};
    }
    if (d.Type == DeviceTypes::TouchStationM61)
        d.SipExtensions = QList<SipExtension>{ZoneFamilyFixtures::sipExtension()};
    return d;
}

// Fills takes, voice and delay whatever the type, so many actions hold fields their type does not
// carry. ClearActionFieldsNotSent removes those where a test needs the site as sent.
MorvAction makeAction(int index, const Size& size)
{
    MorvAction a;
    a.ID = index + 1;
    a.Description = numbered("Action", index + 1);
    static constexpr Types::ActionTypes kinds[] = {Types::ActionTypes::Delayed, Types::ActionTypes::Live,
                                                   Types::ActionTypes::Event, Types::ActionTypes::Unused};
    // Types repeat every four actions: index 3, 7, 11 and so on are Unused.
    a.Type = kinds[index % std::size(kinds)];
    a.DestinationType = index % 2 ? Types::ActionDestinationTypes::ZoneGroup : Types::ActionDestinationTypes::Zone;
    // Only the list that fits the destination type is set; the other stays none. An odd index
    // needs at least one zone group in the Size. The zone numbers of even indexes stay within 1 to
    // 50.
    if (index % 2)
        a.ZoneGroupIDs = QList<qint32>{index % size.zoneGroups + 1};
    else
        a.ZoneNumbers = QList<qint32>{index % 50 + 1, index % 50 + 2};
    a.TakeIDs = QList<qint32>{index % size.takes + 1};
    a.DeviceID = index % size.devices + 1;
    // Index 3, 11, 19 and so on are touch station actions, and these are Unused too. The other
    // Unused ones, such as 7 and 15, have a StationM33 input, so documentForm finds both an Unused
    // action to keep and one to drop.
    a.InputType = index % 8 == 3 ? DeviceTypes::TouchStationM61 : DeviceTypes::StationM33;
    a.EntryCode = 100 + index;
    // Quarter steps from 0 to 1.5 are exact in binary, so they can be compared for equality after
    // a round trip.
    a.AudioDelaySeconds = 0.25 * (index % 7);
    a.TTSGender = Types::Genders::Female;
    // Quotes, angle brackets and an ampersand need escaping in formats such as XML or JSON.
    a.TTSText = QStringLiteral("Please \"leave\" <now> & calmly");
    // Stays within 1 to 3, the IDs of the three classes that build adds.
    a.AnncClassID = 1 + index % 3;
    return a;
}

MicTemplates::MicM33Template buttonTemplate(int n)
{
    MicTemplates::MicM33Template t;
    t.ID = n;
    t.Description = numbered("Buttons", n);
    t.EnableKeypad = true;
    t.LockTimeout = 30;
    t.ButtonWidth = 2;
    t.DefaultTextColorID = 3;
    return t;
}

MicTemplates::TouchMicTemplate touchTemplate(int n)
{
    MicTemplates::TouchMicTemplate t;
    t.ID = n;
    t.Name = numbered("Touch", n);
    t.Width = 800;
    t.Height = 480;
    t.IsHorizontal = true;
    t.HeaderBackgroundColor = QStringLiteral("#FF102030");
    t.LanguageCode = QStringLiteral("en-US");
    MicTemplates::TouchMicTemplatePage page;
    page.PageNumber = 1;
    page.PageTypeName = QStringLiteral("ActionPage");
    page.Width = 800;
    page.Height = 400;
    t.Pages = QList<MicTemplates::TouchMicTemplatePage>{page};
    return t;
}

// A menu of two levels: the top node leads to one leaf, and the leaf names an action.
TelephoneTemplate telephoneTemplate(int n)
{
    TelephoneTemplate t;
    t.ID = n;
    t.Description = numbered("Phone menu", n);
    t.Greeting = QStringLiteral("greeting.wav");
    t.TalkPrompt = QStringLiteral("talk.wav");
    t.ImmediateEntry = true;
    TelephoneTemplateNode leaf;
    // Both nodes are alone in their lists, so AsTheControllerSendsIt clears both keys.
    leaf.KeyPress = '2';
    // A fixed ID, present in the site only with three or more actions.
    leaf.ActionID = 3;
    leaf.Description = QStringLiteral("Page lobby");
    // This range and the prompt flag are also cleared by AsTheControllerSendsIt, since they follow
    // from the action.
    leaf.EntryCodeRange = QStringLiteral("100-199");
    leaf.PromptForZone = true;
    TelephoneTemplateNode node;
    node.KeyPress = '1';
    node.Description = QStringLiteral("Paging");
    // Copies the leaf, so it must be complete by now; the same holds for the node one line down.
    node.TemplateNodes = QList<TelephoneTemplateNode>{leaf};
    t.TemplateNodes = QList<TelephoneTemplateNode>{node};
    return t;
}

ToneSchedules::Tone tone(int n)
{
    ToneSchedules::Tone t;
    t.ID = n;
    t.Name = numbered("Bell", n);
    // The hour follows the number: tone(1) rings at 9:15 and tone(2) at 10:15.
    t.Time = TimeSpan::fromHms(8 + n, 15, 0);
    t.IsEnabled = true;
    t.ZoneGroupID = 1;
    // The one chime that build adds has ID 1, so this reference has no target and
    // clearMissingChime resets it.
    t.ChimeID = 2;
    return t;
}

} // namespace

// Sections are independent of each other in order, but not in size: devices need a controller,
// actions need a take, a device and a zone group, and events and schedules need an action, because
// those counts are divisors.
Morv build(const Size& size)
{
    Morv m;
    m.UId = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    m.DefaultTTSGender = Types::Genders::Female;
    m.DefaultTTSBitRate = 16;
    m.DefaultTTSSampleRate = 22050;
    m.DefaultTTSVolume = 80;
    m.DefaultTTSSpeed = -2;

    // The local controller is present even if size.controllers is 0 or 1; the loop adds only
    // remote ones.
    QList<MorvController> controllers{ZoneFamilyFixtures::localController()};
    controllers[0].ID = 1;
    for (int i = 1; i < size.controllers; ++i) {
        MorvController remote = ZoneFamilyFixtures::remoteController();
        // ID and system number are equal, and they match the numbers makeDevice hands out.
        remote.ID = i + 1;
        remote.SystemNumber = i + 1;
        controllers.append(remote);
    }
    m.Controllers = std::move(controllers);

    QList<Devices::Device> devices;
    devices.reserve(size.devices);
    for (int i = 0; i < size.devices; ++i)
        devices.append(makeDevice(i, size));
    m.Devices = std::move(devices);

    QList<MorvAction> actions;
    actions.reserve(size.actions);
    for (int i = 0; i < size.actions; ++i)
        actions.append(makeAction(i, size));
    m.Actions = std::move(actions);

    QList<Event> events;
    for (int i = 0; i < size.events; ++i) {
        Event e;
        e.ID = i + 1;
        e.Description = numbered("Event", i + 1);
        // Steps of two and three bring every combination of the two flags within the first four
        // events.
        e.ShowOnPagingConsole = i % 2 == 0;
        e.RequiresAcknowledgement = i % 3 == 0;
        // Both IDs wrap within the action list. With 40 actions, the event at i = 38 names actions
        // 39 and 43 % 40 + 1 = 4.
        e.ActionIDs = QList<qint32>{i % size.actions + 1, (i + 5) % size.actions + 1};
        e.FileName = QStringLiteral("event%1.png").arg(i + 1);
        events.append(e);
    }
    m.Events = std::move(events);
    m.GlobalActions = QList<GlobalAction>{{1, QStringLiteral("Lockdown"), 2}, {2, QStringLiteral("All clear"), 3}};

    QList<ScheduledAction> scheduled;
    for (int i = 0; i < size.scheduledActions; ++i) {
        ScheduledAction s;
        s.ID = i + 1;
        s.ActionID = i % size.actions + 1;
        s.Description = numbered("Schedule", i + 1);
        s.Mode = Types::ScheduleMode::Weekly;
        s.Enabled = true;
        s.Monday = s.Wednesday = s.Friday = true;
        s.Interval = 15;
        // The day of January is 1 + i, so up to 31 schedules have a real date.
        s.StartDate = DateTime::fromParts(2024, 1, 1 + i);
        s.StartTime = DateTime::fromParts(1, 1, 1, 8, 30, 0);
        scheduled.append(s);
    }
    m.ScheduledActions = std::move(scheduled);

    QList<ZoneGroup> groups;
    for (int i = 0; i < size.zoneGroups; ++i) {
        ZoneGroup g;
        g.ID = i + 1;
        g.Description = numbered("Group", i + 1);
        // Neighbouring groups share two zones: the first holds 1, 2 and 3, the second 2, 3 and 4.
        g.ZoneNumbers = QList<qint32>{i + 1, i + 2, i + 3};
        // Groups 1, 5, 9 and so on get a remote group; the others keep none, so both cases occur.
        if (i % 4 == 0)
            g.RemoteZoneGroups = QList<RemoteZoneGroup>{{2, 7, QStringLiteral("Annex")}};
        groups.append(g);
    }
    m.ZoneGroups = std::move(groups);

    QList<MorvTake> takes;
    // The time span differs by one from take to take, so swapped or rounded values show up.
    for (int i = 0; i < size.takes; ++i)
        takes.append({i + 1, numbered("Message", i + 1), QStringLiteral("take%1.wav").arg(i + 1),
                      TimeSpan(12'345'678 + i), QStringLiteral("Text %1").arg(i + 1)});
    m.Takes = std::move(takes);
    m.Chimes = QList<MorvTake>{{1, QStringLiteral("Ding dong"), QStringLiteral("chime1.wav"), TimeSpan::fromHms(0, 0, 3), std::nullopt}};
    m.TelephonePrompts = QList<MorvTake>(); // present but empty

    AnnouncementClass fire;
    fire.ID = 1;
    fire.Priority = 1;
    fire.Description = QStringLiteral("Fire");
    fire.EmergencyFlag = true;
    fire.MaxTime = 600;
    // Each class is a copy of the one before, so whatever is not overwritten carries over: all
    // three have a MaxTime of 600. Paging has to clear the emergency flag before background copies
    // it.
    AnnouncementClass paging = fire;
    paging.ID = 2;
    paging.Priority = 5;
    paging.Description = QStringLiteral("Paging");
    paging.EmergencyFlag = false;
    AnnouncementClass background = paging;
    background.ID = 3;
    background.Priority = 9;
    background.Description = QStringLiteral("Background");
    m.AnnouncementClasses = QList<AnnouncementClass>{fire, paging, background};

    m.AlertImageCategories = QList<AlertImageCategory>{{QStringLiteral("Visual Alert Slot 1"), 1}, {QStringLiteral("Evacuation"), 2}};
    m.AlertImages = QList<AlertImage>{{1, QStringLiteral("fire.png"), 2, QStringLiteral("Fire")},
                                      {2, QStringLiteral("exit.png"), 1, QStringLiteral("Exit")}};
    EmailList list;
    list.ID = 1;
    list.Description = QStringLiteral("Facilities");
    list.SmtpServer = QStringLiteral("smtp.example.org");
    list.SmtpPort = 25;
    list.NotifyOnFault = true;
    list.EmailAddresses = QList<EmailAddress>{{QStringLiteral("one@example.org")}, {QStringLiteral("two@example.org")}};
    m.EmailLists = QList<EmailList>{list};

    QList<DayNightEntry> week;
    // One entry for each day value from 0 to 6; the last field is false for day 0 alone.
    for (int day = 0; day < 7; ++day)
        week.append({TimeSpan::fromHms(19, 0, 0), TimeSpan::fromHms(6, 30, 0), DayOfWeek(day), day != 0});
    m.DayNightSchedule = std::move(week);
    m.Languages = QList<LanguageEntry>{{true, 1, QStringLiteral("en-US"), QStringLiteral("English")},
                                       {false, 2, QStringLiteral("fr-FR"), QStringLiteral("Fran\u00e7ais")}};
    Trunk trunk;
    trunk.Name = QStringLiteral("Carrier");
    trunk.Register = true;
    trunk.Realm = QStringLiteral("sip.example.org");
    trunk.RetrySeconds = 30;
    m.SipConfiguration = trunk;

    QList<MicTemplates::MicM33Template> buttonTemplates;
    QList<MicTemplates::TouchMicTemplate> touchTemplates;
    QList<TelephoneTemplate> telephoneTemplates;
    // Counts from 1 because the helpers take the ID itself. With no templates the three lists are
    // present but empty.
    for (int i = 1; i <= size.templates; ++i) {
        buttonTemplates.append(buttonTemplate(i));
        touchTemplates.append(touchTemplate(i));
        telephoneTemplates.append(telephoneTemplate(i));
    }
    m.MicM33Templates = std::move(buttonTemplates);
    m.TouchMicTemplates = std::move(touchTemplates);
    m.TelephoneTemplates = std::move(telephoneTemplates);

    ToneSchedules::ToneTemplate school;
    school.ID = 1;
    school.Name = QStringLiteral("School day");
    school.TagColor = QStringLiteral("#FF00AA00");
    school.Tones = QList<ToneSchedules::Tone>{tone(1), tone(2)};
    m.ToneTemplates = QList<ToneSchedules::ToneTemplate>{school};
    QList<ToneSchedules::DaySchedule> days;
    for (int i = 0; i < size.toneDays; ++i) {
        ToneSchedules::DaySchedule day;
        // The date is dereferenced unchecked, so it must exist. September has 30 days and the
        // first one used is the 2nd, which allows at most 29 tone days.
        day.Date = *DateTime::fromParts(2024, 9, 2 + i);
        ToneSchedules::DayTemplate applied;
        applied.TemplateID = 1;
        // Present but empty, so the day counts as unedited and AsTheControllerSendsIt empties its
        // ToneEvents, including the bell added below.
        applied.ToneChanges = QList<ToneSchedules::ToneChange>();
        day.DayTemplates = QList<ToneSchedules::DayTemplate>{applied};
        // Numbers from 10 upwards keep a day's own tone apart from template tones 1 and 2.
        day.Tones = QList<ToneSchedules::Tone>{tone(10 + i)};
        ToneSchedules::ToneEvent bell;
        bell.DateAndTime = *DateTime::fromParts(2024, 9, 2 + i, 8, 15, 0);
        bell.ToneID = 1;
        bell.TemplateID = 1;
        bell.ZoneGroupID = 1;
        bell.IsEnabled = true;
        day.ToneEvents = QList<ToneSchedules::ToneEvent>{bell};
        days.append(day);
    }
    m.ToneScheduleDays = std::move(days);

    m.UserGroups = QList<UserGroup>{{1, QStringLiteral("Security"), QStringLiteral("SEC")}, {2, QStringLiteral("Front desk"), QStringLiteral("FD")}};
    MicPassword login;
    login.ID = 1;
    login.Description = QStringLiteral("Front desk");
    // Leading zeros survive only while this is kept as text.
    login.Password = QStringLiteral("0042");
    login.UserGroupID = 2;
    // The three template IDs exist only if the Size asks for at least one template.
    login.MicM33TemplateID = 1;
    login.MicM61TemplateID = 1;
    login.PhoneTemplateID = 1;
    login.PhoneNumbers = QList<QString>{QStringLiteral("5551234")};
    m.MicPasswords = QList<MicPassword>{login};

    FaultDescriptionManager faults;
    FaultDescription generic;
    generic.FaultType = 3;
    generic.Description = QStringLiteral("Amplifier fault");
    // Copies the fault type of the generic entry, so both describe the same type and differ by
    // device, number and text.
    FaultDescription specific = generic;
    // The largest value a signed 32-bit integer holds.
    specific.FaultDeviceID = 2147483647;
    specific.FaultNumber = 12;
    specific.Description = QStringLiteral("Controller fan");
    faults.GenericDescriptions = QList<FaultDescription>{generic};
    faults.DeviceSpecificDescriptions = QList<FaultDescription>{specific};
    faults.SnmpEndpoints = QList<SnmpEndpoint>{{QStringLiteral("public-trap"), 162, QStringLiteral("10.0.0.50")}};
    m.FaultDescriptionManager = faults;
    return m;
}

// Changes a copy, so the caller's full site stays whole and can be compared with the result.
Morv documentForm(const Morv& full)
{
    Morv m = full;
    // These lists become none, not empty.
    m.ToneScheduleDays.reset();
    m.ToneTemplates.reset();
    m.UserGroups.reset();
    m.MicPasswords.reset();
    m.FaultDescriptionManager.reset();
    if (m.MicM33Templates)
        for (auto& buttonTemplate : *m.MicM33Templates) {
            // A fresh record keeps the ID and description, and each other field falls back to its
            // default.
            MicTemplates::MicM33Template shortForm;
            shortForm.ID = buttonTemplate.ID;
            shortForm.Description = buttonTemplate.Description;
            buttonTemplate = shortForm;
        }
    if (m.Devices)
        for (auto& device : *m.Devices)
            if (device.Zones)
                for (auto& zone : *device.Zones) {
                    // The zones themselves stay; only their equalizers and ambient settings become
                    // none.
                    zone.Eq.reset();
                    zone.SoundMaskEq.reset();
                    zone.Ambient.reset();
                }
    if (m.Actions)
        m.Actions->removeIf([](const MorvAction& action) {
            // Drops an Unused action unless its input is one of the two touch station kinds. From
            // the actions of build, index 7 goes and index 3 stays. IDs are not renumbered, so
            // gaps remain.
            return action.Type == Types::ActionTypes::Unused && action.InputType != DeviceTypes::TouchStationM61
                   && action.InputType != DeviceTypes::NomraTouchStation;
        });
    return m;
}

} // namespace ConfigurationFixture
