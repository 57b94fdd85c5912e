// What a load and a save keep of what the controller holds, each case carried in both transfer
// forms through a real root: a value the objects cannot show (a transport the sound card does not
// offer yet, a category the root lacks) is written back as read, and what the save repairs (a
// chime that is gone) is repaired everywhere it is named.
#include "model/records/Morv.h"
#include "support/ConfigurationFixture.h"
#include "support/RecordCompare.h"
#include "support/RecordDifference.h"
#include "support/RecordLookup.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"
#include "support/TransferForms.h"
#include "support/ZoneFamilyFixtures.h"

#include "core/Messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Types::AudioTransportType;
using Kind = Types::AnnouncementControllerType;

class LoadAndSaveTest : public ::testing::Test {
protected:
    LoadAndSaveTest() { GUI::Messages::SetDialogHost(host); }
    ~LoadAndSaveTest() override { GUI::Messages::SetDialogHost(nullptr); }

    /// `site` carried in each transfer form, loaded into a new root and written back; `check`
    /// sees what was read and what the root wrote.
    static void throughBothForms(const Model::Morv& site, const std::function<void(const Model::Morv& read, const Model::Morv& back)>& check)
    {
        for (const auto& [form, carried] : {std::pair{"JSON", TransferForms::throughJson(site)}, std::pair{"XML", TransferForms::throughXml(site)}}) {
            SCOPED_TRACE(form);
            ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
            auto root = TestSupport::LoadSite(*carried.record);
            check(*carried.record, TestSupport::WrittenSite(*root));
        }
    }

    static const Model::MorvController* controller(const Model::Morv& site, qint32 id)
    {
        return TestSupport::withID(site.Controllers, id);
    }

    static const Model::Devices::Device* device(const Model::Morv& site, qint32 id)
    {
        return TestSupport::withID(site.Devices, id);
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

// Nothing tells a root its sound card while it loads, so every CobraNet or Dante link looks
// impossible then: the older series and the OZD line keep the transport they were sent.
TEST_F(LoadAndSaveTest, OlderControllersKeepTheTransportTheyWereSent)
{
    Model::Morv site;
    Model::MorvController local = ZoneFamilyFixtures::localController();
    struct Row {
        Kind kind;
        qint32 id;
        AudioTransportType transport;
    };
    const Row rows[] = {
        {Kind::SeriesM710, 20, AudioTransportType::Dante},
        {Kind::SeriesM710, 21, AudioTransportType::AudioBridgeCobranetDante},
        {Kind::OZD, 22, AudioTransportType::CNet},
        {Kind::OZD, 23, AudioTransportType::AudioBridgeCobranetDante},
    };
    QList<Model::MorvController> controllers{local};
    for (const auto& row : rows) {
        Model::MorvController c;
        c.Type = row.kind;
        c.ID = row.id;
        c.Description = QStringLiteral("Older %1").arg(row.id);
        c.IP = QStringLiteral("10.0.5.%1").arg(row.id);
        c.SystemNumber = row.id - 10;
        c.AudioTransport = row.transport;
        controllers.append(c);
    }
    site.Controllers = controllers;
    throughBothForms(site, [&](const Model::Morv&, const Model::Morv& back) {
        for (const auto& row : rows) {
            const auto* written = controller(back, row.id);
            ASSERT_NE(written, nullptr) << row.id;
            EXPECT_EQ(written->AudioTransport, row.transport) << "controller " << row.id;
        }
    });
    // A sound card that does not offer the transport, told once the site is loaded, changes
    // nothing either: the remote system still links that way.
    for (const auto card : {Types::SoundcardTypes::CobranetSoundcard8Channel, Types::SoundcardTypes::DanteSoundcard16Channel}) {
        auto root = TestSupport::LoadSite(site);
        root->SetSoundcardType(card);
        const Model::Morv back = TestSupport::WrittenSite(*root);
        for (const auto& row : rows) {
            const auto* written = controller(back, row.id);
            ASSERT_NE(written, nullptr) << row.id;
            EXPECT_EQ(written->AudioTransport, row.transport) << "controller " << row.id << ", sound card " << qint32(card);
        }
    }
}

// Whether a device that is no BGM source comes before or after a device that listens to it, the
// listener keeps the BGM device it was sent: a load does not depend on the order of the devices.
TEST_F(LoadAndSaveTest, ABgmListenerKeepsItsSourceWhateverTheDeviceOrder)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.Devices && site.Devices->size() >= 2);
    qint32 free = 1;
    for (const auto& device : *site.Devices)
        free = std::max(free, device.ID + 1);
    Model::Devices::Device listener;
    listener.ID = free;
    listener.Type = Types::DeviceTypes::NetAmpA;
    listener.Description = QStringLiteral("Listener");
    listener.BGMDeviceID = free + 1;
    Model::Devices::Device source;
    source.ID = free + 1;
    source.Type = Types::DeviceTypes::GenericDanteDevice;
    source.Description = QStringLiteral("Former source");
    source.IsBGMSource = false;
    for (const bool listenerFirst : {true, false}) {
        SCOPED_TRACE(listenerFirst ? "listener first" : "source first");
        Model::Morv ordered = site;
        ordered.Devices->append(listenerFirst ? listener : source);
        ordered.Devices->append(listenerFirst ? source : listener);
        throughBothForms(ordered, [&](const Model::Morv&, const Model::Morv& back) {
            const auto* written = device(back, listener.ID);
            ASSERT_NE(written, nullptr);
            EXPECT_EQ(written->BGMDeviceID, listener.BGMDeviceID);
        });
    }
}

// An action ID that a telephone menu node, a touch button or another action's stop names is taken
// by the action of that ID when it is read again: a new action never gets one, even when the
// action it names is not among those sent.
TEST_F(LoadAndSaveTest, IdsThatMenusButtonsAndStopsNameAreNotGivenToNewActions)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.Actions && site.TelephoneTemplates && site.TouchMicTemplates && site.Devices);
    QSet<qint32> named;
    for (const auto& action : *site.Actions)
        named.insert(action.ID);
    for (const auto& event : site.Events.value_or(QList<Model::Event>{}))
        for (const qint32 id : event.ActionIDs.value_or(QList<qint32>{}))
            named.insert(id);
    for (const auto& global : site.GlobalActions.value_or(QList<Model::GlobalAction>{}))
        named.insert(global.ActionID);
    for (const auto& scheduled : site.ScheduledActions.value_or(QList<Model::ScheduledAction>{}))
        if (scheduled.ActionID)
            named.insert(*scheduled.ActionID);
    QList<qint32> lowestFree;
    for (qint32 id = 1; lowestFree.size() < 3; ++id)
        if (!named.contains(id))
            lowestFree.append(id);
    const qint32 menuNode = lowestFree[0], button = lowestFree[1], stop = lowestFree[2];

    auto& leaf = (*(*site.TelephoneTemplates)[0].TemplateNodes)[0].TemplateNodes->first();
    leaf.ActionID = menuNode;
    Model::MicTemplates::TouchMicTemplateActionButton touchButton;
    touchButton.ActionID = button;
    touchButton.Caption = QStringLiteral("Gone");
    touchButton.ID = 1;
    touchButton.Width = touchButton.Height = 100;
    (*site.TouchMicTemplates)[0].Pages->first().Buttons = QList<Model::MicTemplates::TouchMicTemplateActionButton>{touchButton};
    auto& stopping = (*site.Actions)[0];
    stopping.Type = Types::ActionTypes::StopAnnc;
    stopping.StopActionID = stop;

    for (const auto& [form, carried] : {std::pair{"JSON", TransferForms::throughJson(site)}, std::pair{"XML", TransferForms::throughXml(site)}}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        auto root = TestSupport::LoadSite(*carried.record);
        const qint32 next = root->NextActionID();
        EXPECT_GT(next, 0);
        EXPECT_NE(next, menuNode) << "named by a telephone menu node";
        EXPECT_NE(next, button) << "named by a touch button";
        EXPECT_NE(next, stop) << "named as an action's stop";
    }
}

// A chime that is gone is cleared from every tone that names it before a save: the template
// tones, the changes of a date, and the date's own tones.
TEST_F(LoadAndSaveTest, AGoneChimeIsClearedFromEveryToneOfTheSchedule)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.ToneScheduleDays && !site.ToneScheduleDays->isEmpty());
    constexpr qint32 gone = 77;
    auto& day = site.ToneScheduleDays->first();
    ASSERT_TRUE(day.Tones && !day.Tones->isEmpty() && day.DayTemplates && !day.DayTemplates->isEmpty());
    (*day.Tones)[0].ChimeID = gone;
    Model::ToneSchedules::ToneChange change;
    change.ToneID = 1;
    change.ChimeID = gone;
    (*day.DayTemplates)[0].ToneChanges = QList<Model::ToneSchedules::ToneChange>{change};
    throughBothForms(site, [&](const Model::Morv&, const Model::Morv& back) {
        QSet<qint32> chimes;
        for (const auto& chime : back.Chimes.value_or(QList<Model::MorvTake>{}))
            chimes.insert(chime.ID);
        ASSERT_FALSE(chimes.contains(gone));
        const auto named = [&](const std::optional<qint32>& chime) { return chime && !chimes.contains(*chime); };
        QStringList dangling;
        for (const auto& written : back.ToneScheduleDays.value_or(QList<Model::ToneSchedules::DaySchedule>{})) {
            for (const auto& tone : written.Tones.value_or(QList<Model::ToneSchedules::Tone>{}))
                if (named(tone.ChimeID))
                    dangling.append(QStringLiteral("day tone %1").arg(tone.ID));
            for (const auto& dayTemplate : written.DayTemplates.value_or(QList<Model::ToneSchedules::DayTemplate>{}))
                for (const auto& written : dayTemplate.ToneChanges.value_or(QList<Model::ToneSchedules::ToneChange>{}))
                    if (named(written.ChimeID))
                        dangling.append(QStringLiteral("change of tone %1").arg(written.ToneID.value_or(0)));
        }
        for (const auto& toneTemplate : back.ToneTemplates.value_or(QList<Model::ToneSchedules::ToneTemplate>{}))
            for (const auto& tone : toneTemplate.Tones.value_or(QList<Model::ToneSchedules::Tone>{}))
                if (named(tone.ChimeID))
                    dangling.append(QStringLiteral("template tone %1").arg(tone.ID));
        EXPECT_EQ(dangling, QStringList());
    });
}

// A kind of one zone keeps the first of the zones a record lists; the device keeps its own
// description, which that zone then shares.
TEST_F(LoadAndSaveTest, AOneZoneKindReadWithMoreZonesKeepsItsOwnDescription)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.Devices);
    QList<qint32> oneZoneDevices;
    for (const auto& device : *site.Devices)
        if (device.Type == Types::DeviceTypes::NetAmpBDante && device.Zones && device.Zones->size() > 1)
            oneZoneDevices.append(device.ID);
    ASSERT_FALSE(oneZoneDevices.isEmpty()) << "the fixture lists several zones on a one-zone kind";
    throughBothForms(site, [&](const Model::Morv& read, const Model::Morv& back) {
        for (const qint32 id : oneZoneDevices) {
            const auto* before = device(read, id);
            const auto* after = device(back, id);
            ASSERT_TRUE(before && after) << id;
            EXPECT_EQ(after->Description, before->Description) << "device " << id;
            ASSERT_TRUE(after->Zones && after->Zones->size() == 1) << id;
            EXPECT_EQ(after->Zones->first().Description, before->Description) << "device " << id;
        }
    });
}

// A load reads the devices before anything tells the root its sound card: their Dante modules are
// kept as read, channels and all, and the address each device was sent stays its address. A
// sound card told first (none among them) shapes them as before.
TEST_F(LoadAndSaveTest, DanteModulesAreKeptWhileTheSoundCardIsUnknown)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.Devices);
    QList<qint32> dante;
    for (auto& device : *site.Devices)
        if (device.SubUnits && !device.SubUnits->isEmpty() && device.SubUnits->first().SubUnitType == QStringLiteral("dante")) {
            // More channels than the kind shapes, under names of their own.
            device.SubUnits->first().Receivers->append({7, QStringLiteral("Spare")});
            dante.append(device.ID);
        }
    ASSERT_FALSE(dante.isEmpty()) << "the fixture holds Dante devices";
    throughBothForms(site, [&](const Model::Morv& read, const Model::Morv& back) {
        for (const qint32 id : dante) {
            const auto* before = device(read, id);
            const auto* after = device(back, id);
            ASSERT_TRUE(before && after) << id;
            ASSERT_TRUE(after->SubUnits && after->SubUnits->size() == before->SubUnits->size()) << "device " << id;
            const auto& module = after->SubUnits->first();
            EXPECT_EQ(module.Network->IpAddress, before->SubUnits->first().Network->IpAddress) << "device " << id;
            EXPECT_EQ(module.Network->Name, before->SubUnits->first().Network->Name) << "device " << id;
            EXPECT_EQ(TestSupport::detail::jsonOf(module.Receivers), TestSupport::detail::jsonOf(before->SubUnits->first().Receivers)) << "device " << id;
            EXPECT_EQ(TestSupport::detail::jsonOf(module.Transmitters), TestSupport::detail::jsonOf(before->SubUnits->first().Transmitters)) << "device " << id;
            EXPECT_EQ(after->Network->IpAddress, before->Network->IpAddress) << "device " << id;
        }
    });
    // Told first, the sound card shapes the modules as the kinds have them, or takes them away.
    const auto loadOn = [&](Types::SoundcardTypes card) {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetSoundcardType(card);
        root->ParseModel(site);
        return TestSupport::WrittenSite(*root);
    };
    const Model::Morv onDante = loadOn(Types::SoundcardTypes::DanteSoundcard16Channel);
    for (const auto card : {Types::SoundcardTypes::CobranetSoundcard16Channel, Types::SoundcardTypes::None}) {
        const Model::Morv elsewhere = loadOn(card);
        for (const qint32 id : dante) {
            const auto* cleared = device(elsewhere, id);
            ASSERT_NE(cleared, nullptr) << id;
            EXPECT_FALSE(cleared->SubUnits && std::any_of(cleared->SubUnits->begin(), cleared->SubUnits->end(), [](const auto& unit) {
                return unit.SubUnitType == QStringLiteral("dante");
            })) << id << ", sound card " << qint32(card);
        }
    }
    for (const qint32 id : dante) {
        const auto* shaped = device(onDante, id);
        ASSERT_TRUE(shaped && shaped->SubUnits && !shaped->SubUnits->isEmpty()) << id;
        const auto& shapedReceivers = shaped->SubUnits->first().Receivers.value_or(QList<Model::Devices::DanteReceiver>{});
        EXPECT_FALSE(std::any_of(shapedReceivers.begin(), shapedReceivers.end(), [](const auto& receiver) { return receiver.Number == 7; })) << id;
    }
}

// The root may not know every category a device maps (the record names one it lacks, or lists the
// categories after the devices): what the device was sent for it is written back.
TEST_F(LoadAndSaveTest, PlaylistMappingsOfCategoriesTheRootLacksAreKept)
{
    Model::Morv site = ConfigurationFixture::build();
    ASSERT_TRUE(site.Devices && !site.Devices->isEmpty() && site.AlertImageCategories);
    constexpr qint32 unknown = 90;
    auto& mapped = site.Devices->first();
    mapped.AlertImageToPlaylistID = Model::OrderedMap<qint32, qint32>{{1, 4}, {unknown, 3}};
    mapped.AlertImageToDirection = Model::OrderedMap<qint32, std::optional<QString>>{{unknown, QStringLiteral("N")}};
    // Directions are shown for the playlists that have one.
    mapped.Playlists = QList<Model::Devices::GlimsyPlaylist>{{3, QStringLiteral("Arrows"), false, true}, {4, QStringLiteral("Plain"), false, false}};
    throughBothForms(site, [&](const Model::Morv&, const Model::Morv& back) {
        const auto* written = device(back, mapped.ID);
        ASSERT_NE(written, nullptr);
        ASSERT_TRUE(written->AlertImageToPlaylistID && written->AlertImageToDirection);
        EXPECT_EQ(written->AlertImageToPlaylistID->value(1), 4);
        EXPECT_EQ(written->AlertImageToPlaylistID->value(unknown), 3);
        EXPECT_EQ(written->AlertImageToDirection->value(unknown), QStringLiteral("N"));
    });
}

} // namespace

namespace {

using Model::Devices::SubUnit;
using Types::DeviceTypes;

SubUnit interfaceAt(const char* kind, const QString& address, bool withChannels)
{
    SubUnit unit;
    unit.SubUnitType = QString::fromLatin1(kind);
    unit.Network = Model::Devices::NetworkInformation{QStringLiteral("if-%1").arg(address), address, QStringLiteral("255.255.255.0"),
                                                      QStringLiteral("10.0.0.254"), QStringLiteral("001dc10000%1").arg(address.section(u'.', 3)), false};
    if (withChannels) {
        unit.Transmitters = QList<Model::Devices::DanteTransmitter>{{1, QStringLiteral("Tx %1").arg(address)}};
        unit.Receivers = QList<Model::Devices::DanteReceiver>{{1, QStringLiteral("Rx %1").arg(address)}, {2, std::nullopt}};
    }
    return unit;
}

// A device of every way of holding interfaces: further CobraNet addresses, one module, two
// modules beside its own address, modules instead of one, the two bridges, and a line whose
// further addresses follow from its first.
Model::Morv interfacesSite()
{
    const auto ip = [](int last) { return QStringLiteral("10.0.0.%1").arg(last); };
    const auto device = [&](qint32 id, DeviceTypes type, std::optional<int> own, QList<SubUnit> units) {
        Model::Devices::Device d;
        d.ID = id;
        d.Type = type;
        d.Description = QStringLiteral("Interfaces %1").arg(id);
        if (own)
            d.Network = Model::Devices::NetworkInformation{std::nullopt, ip(*own), std::nullopt, std::nullopt, std::nullopt, false};
        d.SubUnits = std::move(units);
        return d;
    };
    QList<Model::Devices::Device> devices{
        device(1, DeviceTypes::NetAmpA, 10, {interfaceAt("cobranet", ip(11), false), interfaceAt("cobranet", ip(12), false)}),
        device(2, DeviceTypes::NetAmpBDante, 20, {interfaceAt("dante", ip(20), true)}),
        device(3, DeviceTypes::PelkoAmpB, 30, {interfaceAt("dante", ip(31), true), interfaceAt("dante", ip(32), true)}),
        device(4, DeviceTypes::AudioBridgeDante, std::nullopt, {interfaceAt("dante", ip(41), true), interfaceAt("dante", ip(43), true)}),
        device(5, DeviceTypes::AudioBridgeCobranetDante, std::nullopt,
               {interfaceAt("cobranet", ip(50), false), interfaceAt("dante", ip(51), true), interfaceAt("cobranet", ip(52), false),
                interfaceAt("dante", ip(53), true)}),
        device(6, DeviceTypes::AudioBridgeCobranet, std::nullopt,
               {interfaceAt("cobranet", ip(60), false), interfaceAt("cobranet", ip(61), false), interfaceAt("cobranet", ip(62), false),
                interfaceAt("cobranet", ip(63), false)}),
        device(7, DeviceTypes::WEMBO, 70, {interfaceAt("dante", ip(75), true)}),
    };
    devices[4].BackupSubUnits = QList<SubUnit>{devices[4].SubUnits->at(3)};
    devices[6].WEMBOType = Types::WEMBOType::WemboD;
    Model::Morv site;
    site.Devices = devices;
    return site;
}

Model::Devices::NetworkInformation addressOnly(const std::optional<QString>& address)
{
    Model::Devices::NetworkInformation network;
    network.IpAddress = address;
    return network;
}

// What the root document does not carry of a device's interfaces, each with its reason: applied
// to what the objects wrote, it gives what the document reads back.
struct NotCarried {
    const char* why;
    void (*apply)(Model::Devices::Device&);
};

const NotCarried notCarriedByTheDocument[] = {
    {"A CobraNet interface is written as its address alone: its name, mask, gateway, MAC address, DHCP flag and "
     "channels have no place in the device element.",
     [](Model::Devices::Device& d) {
         if (!d.SubUnits)
             return;
         for (auto& unit : *d.SubUnits)
             if (unit.SubUnitType != QStringLiteral("dante") && unit.Network)
                 unit = SubUnit{unit.SubUnitType, addressOnly(unit.Network->IpAddress), {}, {}};
     }},
    {"An interface without an address is written as 0.0.0.0, and a sub-unit without a network writes no address at all.",
     [](Model::Devices::Device& d) {
         if (!d.SubUnits)
             return;
         d.SubUnits->removeIf([](const SubUnit& unit) { return !unit.Network; });
         for (auto& unit : *d.SubUnits)
             if (!unit.Network->IpAddress)
                 unit.Network->IpAddress = QStringLiteral("0.0.0.0");
     }},
    {"Every address carries the device's network name, \"primary\" when it has none; a device without a network of its "
     "own (the bridges) reads back at its first interface's address.",
     [](Model::Devices::Device& d) {
         if (!d.Network && d.SubUnits && !d.SubUnits->isEmpty())
             d.Network = addressOnly(d.SubUnits->first().Network->IpAddress);
         if (d.Network && !d.Network->Name)
             d.Network->Name = QStringLiteral("primary");
     }},
    {"A device's own mask, MAC address and gateway are written only when not blank.",
     [](Model::Devices::Device& d) {
         if (!d.Network)
             return;
         for (auto* text : {&d.Network->SubnetMask, &d.Network->MacAddress, &d.Network->Gateway})
             if (*text && text->value().trimmed().isEmpty())
                 text->reset();
     }},
};

struct Interfaces {
    std::optional<Model::Devices::NetworkInformation> network;
    std::optional<QList<SubUnit>> subUnits;
    std::optional<QList<SubUnit>> backupSubUnits;

    template <class V> void Fields(V& v)
    {
        v("Network", network);
        v("SubUnits", subUnits);
        v("BackupSubUnits", backupSubUnits);
    }
};

QMap<qint32, Interfaces> interfacesOf(const Model::Morv& site)
{
    QMap<qint32, Interfaces> found;
    for (const auto& d : site.Devices.value_or(QList<Model::Devices::Device>{}))
        if (d.ID >= 1 && d.ID <= 7)
            found.insert(d.ID, Interfaces{d.Network ? std::optional(*d.Network) : std::nullopt, d.SubUnits, d.BackupSubUnits});
    return found;
}

QStringList differencesOf(const QMap<qint32, Interfaces>& expected, const QMap<qint32, Interfaces>& actual)
{
    QStringList found;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        Interfaces want = it.value();
        Interfaces got = actual.value(it.key());
        for (const auto& difference : TestSupport::allDifferences(want, got))
            found.append(QStringLiteral("device %1: %2: %3 -> %4").arg(it.key()).arg(difference.path, difference.expected, difference.actual));
    }
    return found;
}

} // namespace

// The interfaces the objects write come back from either transfer form as written, but for what
// the root document has no place for (the table above); read into the objects again they are
// written the same, and a second pass through a form reads the same as the first.
TEST_F(LoadAndSaveTest, InterfacesAreAFixpointOfBothForms)
{
    // Unknown while the devices are read, as a load has it, or told first.
    for (const auto card : {std::optional<Types::SoundcardTypes>(), std::optional(Types::SoundcardTypes::DanteSoundcard16Channel)}) {
        SCOPED_TRACE(QStringLiteral("sound card %1").arg(card ? qint32(*card) : -1).toStdString());
        const auto loadOn = [card](const Model::Morv& record) {
            auto root = std::make_shared<ConfigurationObjects::Morv>();
            if (card)
                root->SetSoundcardType(*card);
            root->ParseModel(record);
            root->MarkClean();
            return root;
        };
        const Model::Morv once = TestSupport::WrittenSite(*loadOn(interfacesSite()));
        ASSERT_EQ(interfacesOf(once).size(), 7);
        for (const bool document : {false, true}) {
            SCOPED_TRACE(document ? "document" : "JSON");
            const auto carry = [document](const Model::Morv& site) {
                return document ? TransferForms::throughXml(site) : TransferForms::throughJson(site);
            };
            const auto first = carry(once);
            ASSERT_TRUE(first.record.has_value()) << first.refusedOnWrite.toStdString() << first.refusedOnRead.toStdString();
            Model::Morv expected = once;
            if (document)
                for (auto& d : *expected.Devices)
                    for (const auto& row : notCarriedByTheDocument)
                        row.apply(d);
            EXPECT_EQ(differencesOf(interfacesOf(expected), interfacesOf(*first.record)).join(u'\n').toStdString(), "") << "as carried";

            const Model::Morv again = TestSupport::WrittenSite(*loadOn(*first.record));
            EXPECT_EQ(differencesOf(interfacesOf(once), interfacesOf(again)).join(u'\n').toStdString(), "") << "as the objects write it";

            const auto second = carry(again);
            ASSERT_TRUE(second.record.has_value()) << second.refusedOnWrite.toStdString() << second.refusedOnRead.toStdString();
            EXPECT_EQ(differencesOf(interfacesOf(*first.record), interfacesOf(*second.record)).join(u'\n').toStdString(), "")
                << "a second pass";
        }
    }
}
