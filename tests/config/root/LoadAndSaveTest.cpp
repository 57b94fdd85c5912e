// What a load and a save keep of what the controller holds, each case carried in both transfer
// forms through a real root: a value the objects cannot show (a transport the sound card does not
// offer yet, a category the root lacks) is written back as read, and what the save repairs (a
// chime that is gone) is repaired everywhere it is named.
#include "model/records/Morv.h"
#include "support/ConfigurationFixture.h"
#include "support/RecordCompare.h"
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
