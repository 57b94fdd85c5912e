// The root's derived members: the lists completed with their built-in members, the walk over the
// lists, the source lists of the actions, the sound cards, the voice choices and the lookups.
#include "config/actions/AlertImageCategory.h"
#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/controllers/TtsVoice.h"
#include "config/devices/BrantisNoiseSensorGroup.h"
#include "config/devices/StubDevice.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/zones/IAudioSource.h"
#include "config/root/LanguageEntry.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "support/RealRoot.h"

#include <gtest/gtest.h>

using ConfigurationObjects::AlertImageCategory;
using ConfigurationObjects::Morv;
using Types::DeviceTypes;

namespace {

// Collects the IDs in list order, so a comparison with the result checks the order as well as the
// members.
template <class T>
QList<qint32> idsOf(const GUI::ReadOnlyObservableList<std::shared_ptr<T>>& list)
{
    QList<qint32> ids;
    for (const auto& item : list)
        ids.append(item->ID());
    return ids;
}

// The category isn't added to the root; the test decides when that happens and in which order.
std::shared_ptr<AlertImageCategory> category(Morv& root, qint32 id)
{
    auto made = std::make_shared<AlertImageCategory>(&root);
    made->SetID(id);
    return made;
}

// Nothing is added to this root, so whatever the lists show was put there by reading them.
TEST(MorvQueriesTest, ANewRootReadOnceShowsItsBuiltInMembers)
{
    Morv root;
    const auto& categories = root.AlertImageCategories();
    EXPECT_EQ(idsOf(categories), (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(categories.at(0)->Name(), QStringLiteral("Visual Alert Slot 1"));
    EXPECT_EQ(categories.at(7)->Name(), QStringLiteral("Visual Alert Slot 8"));

    // This list has the clear entry with ID 0 in front, so slot i of the plain list stands at i +
    // 1. The slots are compared as pointers: an edit made through one list must show in the other.
    const auto& all = root.AllAlertImageCategories();
    ASSERT_EQ(all.size(), 9);
    EXPECT_EQ(all.at(0)->ID(), 0);
    EXPECT_EQ(all.at(0)->Name(), QStringLiteral("**Clear Alert**"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(all.at(i + 1), categories.at(i)) << "the very same objects";

    const auto& days = root.DayNightSchedule();
    ASSERT_EQ(days.size(), 7);
    // The entry's place equals its weekday number, which lets callers index the schedule by day.
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(days.at(d)->WeekDay(), Model::DayOfWeek(d));
        EXPECT_FALSE(days.at(d)->Enabled());
    }

    // The all-call group comes first, then the four placeholders from 65535 downwards. Zone-group
    // numbering skips these same IDs.
    EXPECT_EQ(idsOf(root.ZoneGroups()), (QList<qint32>{12345, 65535, 65534, 65533, 65532}));

    ASSERT_EQ(root.TouchMicTemplates().size(), 1);
    // The list hands out an interface pointer. The cast reaches the concrete template to read its
    // name, and the assertion stops the test before a null pointer is used.
    auto touch = std::dynamic_pointer_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>(root.TouchMicTemplates().at(0));
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->Name(), QStringLiteral("Empty Mic Template"));
    ASSERT_EQ(root.ToneScheduleTemplates().size(), 1);
    EXPECT_EQ(root.ToneScheduleTemplates().at(0)->Name(), QStringLiteral("Default Template"));
    ASSERT_EQ(root.MicTemplatesM33().size(), 1);
    const auto m33 = root.MicTemplatesM33().at(0);
    EXPECT_EQ(m33->Description(), QStringLiteral("Default Mic Template"));
    ASSERT_EQ(m33->ButtonList().size(), 1);
    EXPECT_EQ(m33->ButtonList().at(0)->Caption1(), QStringLiteral("Logout"));
    EXPECT_TRUE(m33->ButtonList().at(0)->IsLogout());

    // Without devices there is nothing an action could stop, while the alternate sources still
    // offer the built-in microphone entry.
    EXPECT_TRUE(root.ActionSources().isEmpty());
    ASSERT_EQ(root.AlternateSources().size(), 1);
    EXPECT_EQ(root.AlternateSources().at(0)->Description(), QStringLiteral("Mic Local Input"));
    EXPECT_EQ(root.AlternateSources().at(0)->MicNumber(), 65534);
    EXPECT_EQ(root.AlternateSources().at(0)->Type(), DeviceTypes::TouchStationM61);
    EXPECT_TRUE(root.GroupedOutputsList().isEmpty());
    EXPECT_TRUE(root.GenderLanguagePairs().isEmpty());
}

TEST(MorvQueriesTest, TheViewsAreNeverReplaced)
{
    Morv root;
    // Keeps the addresses and not copies, because the promise under test is identity: a caller may
    // hold on to the returned reference while the list's content changes.
    const auto* zoneGroups = &root.ZoneGroups();
    const auto* categories = &root.AlertImageCategories();
    root.ClearZoneGroups();
    EXPECT_EQ(&root.ZoneGroups(), zoneGroups);
    EXPECT_EQ(&root.AlertImageCategories(), categories);
    // This read does the refilling. The clear itself leaves the store empty, and the five built-in
    // groups return when the list is next asked for.
    EXPECT_EQ(root.ZoneGroups().size(), 5) << "the cleared built-ins come back on the next read";
}

TEST(MorvQueriesTest, CategorySlotsFillTheGapsAndKeepStoredPlaces)
{
    Morv root;
    // Stored out of order on purpose. The stored 3, 1, 2 stay where they are, and just the missing
    // slots 4 to 8 are appended, so the list is completed and not sorted.
    for (qint32 id : {3, 1, 2})
        root.AddAlertImageCategory(category(root, id));
    EXPECT_EQ(idsOf(root.AlertImageCategories()), (QList<qint32>{3, 1, 2, 4, 5, 6, 7, 8}));
}

TEST(MorvQueriesTest, EachReadTakesOutOneRemovedCategory)
{
    Morv root;
    for (qint32 id = 1; id <= 8; ++id)
        root.AddAlertImageCategory(category(root, id));
    // ID 999 marks a category as removed. Two of them beside the eight slots make ten stored
    // entries.
    root.AddAlertImageCategory(category(root, 999));
    root.AddAlertImageCategory(category(root, 999));
    // Reading changes the list here: ten entries become nine, then eight, and the third read finds
    // nothing more to take out. An extra read before these lines would shift the counts.
    EXPECT_EQ(root.AlertImageCategories().size(), 9);
    EXPECT_EQ(root.AlertImageCategories().size(), 8);
    EXPECT_EQ(root.AlertImageCategories().size(), 8);
}

TEST(MorvQueriesTest, ARemovedSlotComesBackAsANewObjectAtTheEndOfAll)
{
    Morv root;
    // Builds the combined list before the removal, so that it already holds the old object.
    // Without this read it would be built later from the finished slots, and the update would go
    // untested.
    root.AllAlertImageCategories();
    // Index 4 is slot 5. The shared pointer keeps the removed object alive, so the comparison with
    // its successor can't be fooled by a reused address.
    const auto old = root.AlertImageCategories().at(4);
    root.RemoveAlertImageCategory(old);
    const auto& all = root.AllAlertImageCategories();
    // In its own list the new object is back at index 4, between slots 4 and 6, whereas the
    // combined list has it at the end. Code that works on the combined list therefore can't take
    // an index for a slot number.
    const auto renewed = root.AlertImageCategories().at(4);
    EXPECT_NE(renewed, old);
    EXPECT_EQ(renewed->Name(), QStringLiteral("Visual Alert Slot 5"));
    EXPECT_FALSE(all.contains(old));
    EXPECT_EQ(all.at(all.size() - 1), renewed);
    // The clear entry and eight slots: the old object went out as the new one came in.
    EXPECT_EQ(all.size(), 9);
}

TEST(MorvQueriesTest, StoredDaysKeepTheirEntry)
{
    Morv root;
    // Saturday is stored first but is the last weekday, so a list that merely appended the missing
    // days would show it at index 0 instead of 6.
    auto saturday = std::make_shared<ConfigurationObjects::DayNightEntry>(Model::DayOfWeek::Saturday, std::nullopt, std::nullopt, true);
    root.AddDayNightEntry(saturday);
    const auto& days = root.DayNightSchedule();
    ASSERT_EQ(days.size(), 7);
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(days.at(d)->WeekDay(), Model::DayOfWeek(d));
    // A pointer comparison: the stored entry itself has to be in the list, not a copy or a default
    // entry for the same day.
    EXPECT_EQ(days.at(6), saturday);
    EXPECT_TRUE(days.at(6)->Enabled());
}

TEST(MorvQueriesTest, OwnedObjectsWalksTheListsInOrderAsASnapshot)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 5, std::nullopt}});
    Morv& root = *site.Root;
    const auto walk = root.OwnedObjects();
    // 8 categories, the controller, 7 days, the device, the template, 29 prompts, a tone template,
    // a touch template and 5 zone groups.
    EXPECT_EQ(walk.size(), 8 + 1 + 7 + 1 + 1 + 29 + 1 + 1 + 5);
    // The positions follow from the sum: categories at 0 to 7, the controller at 8, the days at 9
    // to 15, the device at 16. The casts bring the different types to the common base that the
    // walk holds.
    EXPECT_EQ(walk.at(0), std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.AlertImageCategories().at(0)));
    EXPECT_EQ(walk.at(8), std::dynamic_pointer_cast<GUI::QivViewModelBase>(site.Local));
    EXPECT_EQ(walk.at(16), std::dynamic_pointer_cast<GUI::QivViewModelBase>(site.Devices[0]));
    EXPECT_EQ(walk.last(), std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.ZoneGroups().at(4)));

    // Clearing while the caller holds the walk leaves the walk whole.
    root.ClearTelephonePrompts();
    EXPECT_EQ(walk.size(), 54);
}

TEST(MorvQueriesTest, ActionSourcesListDevicesByMicNumberAndForgetRemovedOnes)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 5, std::nullopt},
                                            {DeviceTypes::StationM33, std::nullopt, std::nullopt},
                                            {DeviceTypes::StationM33, 6, std::nullopt}});
    Morv& root = *site.Root;
    // The station without a number is given the first free one when the list reads it.
    EXPECT_EQ(root.ActionSources().items(), (QList<Morv::DevicePtr>{site.Devices[0], site.Devices[1], site.Devices[2]}));
    EXPECT_EQ(site.Devices[1]->MicNumber(), 1);
    // Three stations and the built-in entry, which pushes the first device to index 1.
    EXPECT_EQ(root.AlternateSources().size(), 4) << "Mic Local Input first";
    EXPECT_EQ(root.AlternateSources().at(1), site.Devices[0]);

    // The source lists were read before this, so they're filled by now. The clear has to empty
    // them too, or they would go on showing devices that are gone.
    root.ClearDeviceList();
    EXPECT_TRUE(root.ActionSources().isEmpty()) << "a device change refreshes the cached list";
    EXPECT_EQ(root.AlternateSources().size(), 1);
}

// The three sequences over the devices, asked as the pages ask them: each follows the device list as
// it is at the moment, and hands out the devices' own objects.
TEST(MorvQueriesTest, SequencesListTheInputsSensorOwnersAndMaskingChannelsOfTheDevicesNow)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::AudioInputA, std::nullopt, std::nullopt},
                                            {DeviceTypes::BrantisNoiseFrame, std::nullopt, std::nullopt},
                                            {DeviceTypes::NetAmpA, std::nullopt, std::nullopt},
                                            {DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                            {DeviceTypes::AudioInputA, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    // Same object, seen through the interface that the callers use. The selection and the channel
    // list are read from the root itself.
    ConfigurationObjects::IMorv& asked = root;
    const auto& devices = site.Devices;

    // Inputs: every device's own, device after device; the input unit's two analog inputs first.
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>> expected;
    // Builds the expected sequence independently, from each device's own list. Comparing the
    // pointers checks the order and that no copies are handed out.
    for (const auto& device : devices)
        expected += device->AudioFeeds().items();
    const auto inputs = asked.AllAudioSources();
    EXPECT_EQ(inputs, expected);
    QList<qint32> firstUnit;
    for (const auto& input : inputs)
        if (input->SourceDevice() == devices[0].get() && input->DeviceIndex() >= 1)
            firstUnit.append(input->DeviceIndex());
    EXPECT_EQ(firstUnit, (QList<qint32>{1, 2}));

    // Noise-sensor owners: the sensor frame has its groups from the start; another device once it
    // holds a group; in device order either way.
    const auto ids = [](const QList<Morv::DevicePtr>& owners) {
        QList<qint32> found;
        for (const auto& owner : owners)
            found.append(owner->ID());
        return found;
    };
    EXPECT_EQ(ids(asked.BrantisNoiseSensorDeviceList()), QList<qint32>{devices[1]->ID()});
    // The second audio input unit becomes an owner by holding a group, not by its type. No refresh
    // is called in between, so the next question has to see the change at once.
    devices[4]->AddNoiseSensorGroup(std::make_shared<ConfigurationObjects::Devices::BrantisNoiseSensorGroup>(devices[4].get(), 1));
    EXPECT_EQ(ids(asked.BrantisNoiseSensorDeviceList()), (QList<qint32>{devices[1]->ID(), devices[4]->ID()}));

    // Masking channels: only the masking amplifier's zones have one, each its own, the same object
    // on every walk; the plain network amplifier's zones and the inputs have none. The selection,
    // read first, picks the first of them.
    const auto selected = root.CurrentlySelectedSoundMaskingChannel();
    const auto channels = root.AllSoundMaskingChannels();
    ASSERT_FALSE(channels.isEmpty());
    EXPECT_EQ(selected, channels.first());
    const auto maskedZones = devices[3]->Zones();
    ASSERT_FALSE(maskedZones.isEmpty());
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(channels.size(), maskedZones.size());
    for (qsizetype i = 0; i < channels.size(); ++i) {
        // The zone list is typed by a more general interface, so the masking equaliser is reached
        // by a cast. A null result would mean a zone that has no channel to compare.
        auto* zone = dynamic_cast<ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQOwner*>(maskedZones.at(i).get());
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(channels.at(i), zone->SoundMaskingEQ()) << "zone " << i + 1;
    }
    EXPECT_EQ(root.AllSoundMaskingChannels(), channels);

    // A removed device takes its inputs, groups and channels with it; a root without channels
    // selects none, on every read.
    root.RemoveDevice(devices[3]);
    // Both devices stay in site.Devices after their removal, so the indices used further down
    // still name the same devices.
    root.RemoveDevice(devices[4]);
    EXPECT_TRUE(root.AllSoundMaskingChannels().isEmpty());
    Morv unmasked;
    // Asked twice so that a first read that finds nothing doesn't alter what the second one
    // answers.
    EXPECT_EQ(unmasked.CurrentlySelectedSoundMaskingChannel(), nullptr);
    EXPECT_EQ(unmasked.CurrentlySelectedSoundMaskingChannel(), nullptr);
    EXPECT_EQ(ids(asked.BrantisNoiseSensorDeviceList()), QList<qint32>{devices[1]->ID()});
    for (const auto& input : asked.AllAudioSources())
        EXPECT_NE(input->SourceDevice(), devices[4].get());
}

bool isStub(const Morv::DevicePtr& entry) { return bool(std::dynamic_pointer_cast<ConfigurationObjects::Devices::StubDevice>(entry)); }

TEST(MorvQueriesTest, AnInputsSourceEntryIsADeviceForActionsAndAStubAsAlternate)
{
    // A type with an input whose mic number is not the device's own, found through the device model.
    const auto inputOfItsOwn = [](ConfigurationObjects::Devices::Device& device) -> std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource> {
        for (const auto& input : device.AudioFeeds()) {
            // An index above 0 and a mic number of its own are both needed. The numbers are
            // compared as optionals, so a device without a number also counts as different from a
            // numbered input.
            if (input->DeviceIndex() > 0 && input->MicNumber() && input->MicNumber() != device.MicNumber())
                return input;
        }
        return nullptr;
    };
    std::optional<DeviceTypes> inputType;
    for (const auto type : Morv().DeviceTypeList()) {
        // A new root for each type keeps the numbers given to one probe from influencing the next.
        // The first type that fits is enough.
        auto probe = TestSupport::BuildRealRoot({{type, std::nullopt, std::nullopt}});
        if (inputOfItsOwn(*probe.Devices[0])) {
            inputType = type;
            break;
        }
    }
    // Ends the test here if no type qualifies, because the optional is dereferenced next.
    ASSERT_TRUE(inputType);
    auto site = TestSupport::BuildRealRoot({{*inputType, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    const auto input = inputOfItsOwn(*site.Devices[0]);
    ASSERT_TRUE(input);
    const qint32 mic = *input->MicNumber();
    input->SetDescription(QStringLiteral("Lectern"));
    // Finds an entry by mic number, or null if there is none. The return type is spelled out
    // because the two return statements have different types.
    const auto byMic = [mic](const auto& list) -> Morv::DevicePtr {
        for (const auto& entry : list)
            if (entry->MicNumber() == mic)
                return entry;
        return nullptr;
    };
    // Comes after the description is set and before the lists are read, so that the entries are
    // built with the new text.
    root.InvalidateInputs();
    // One input, two kinds of entry: both lists have one under the same mic number, but the
    // objects differ in type, as the next checks show.
    const auto actionEntry = byMic(root.ActionSources());
    const auto alternateEntry = byMic(root.AlternateSources());
    ASSERT_TRUE(actionEntry && alternateEntry);
    EXPECT_FALSE(isStub(actionEntry)) << "an action's stop source is a device of its own";
    EXPECT_TRUE(isStub(alternateEntry)) << "an alternate source only names the input";
    const QString label = site.Devices[0]->DisplayString() + QStringLiteral(" (Lectern)");
    // Compared as standard strings, which the test library prints as readable text on a mismatch.
    EXPECT_EQ(actionEntry->Description().value_or(QString()).toStdString(), label.toStdString());
    EXPECT_EQ(alternateEntry->Description().value_or(QString()).toStdString(), label.toStdString());
    EXPECT_EQ(alternateEntry->Type(), inputType);
    EXPECT_TRUE(isStub(root.AlternateSources().at(0))) << "Mic Local Input";
}

TEST(MorvQueriesTest, ALogicDeviceIsNoAlternateSource)
{
    // Find a logic device type through the device model, so the test follows the type catalogue.
    std::optional<DeviceTypes> logicType;
    // Lives outside the loop because each trial device points to it. The trial devices are built
    // on the stack and aren't added to the root.
    Morv probe;
    for (const auto type : probe.DeviceTypeList()) {
        ConfigurationObjects::Devices::Device device(&probe, type);
        if (device.IsLogicDevice()) {
            logicType = type;
            break;
        }
    }
    ASSERT_TRUE(logicType);
    auto site = TestSupport::BuildRealRoot({{*logicType, 9, std::nullopt}});
    // The device has mic number 9 and does appear among the action sources. Its absence from the
    // alternates below is therefore due to its kind and not to a missing number.
    EXPECT_EQ(site.Root->ActionSources().size(), 1);
    EXPECT_EQ(site.Root->AlternateSources().size(), 1) << "only Mic Local Input";
    EXPECT_FALSE(site.Root->AlternateSources().contains(site.Devices[0]));
}

TEST(MorvQueriesTest, ADeviceWithTheLocalInputNumberReplacesMicLocalInput)
{
    // 65534 is the number of the built-in microphone entry. A real device that holds it takes that
    // place, so the list has one entry and the number isn't offered twice.
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 65534, std::nullopt}});
    EXPECT_EQ(site.Root->AlternateSources().items(), QList<Morv::DevicePtr>{site.Devices[0]});
}

TEST(MorvQueriesTest, GroupedOutputsOfferDevicesWithZonesAndFollowTypeChanges)
{
    // A type with zones that can be an output device, found through the device model.
    std::optional<DeviceTypes> outputType;
    for (const auto type : Morv().DeviceTypeList()) {
        auto probe = TestSupport::BuildRealRoot({{type, std::nullopt, std::nullopt}});
        // The flag may not take effect for a type, so it is read back on the next line instead of
        // being assumed. A type needs both the flag and at least one zone to serve here.
        probe.Devices[0]->SetIsOutputDevice(true);
        if (probe.Devices[0]->IsOutputDevice() == true && !probe.Devices[0]->Zones().isEmpty()) {
            outputType = type;
            break;
        }
    }
    ASSERT_TRUE(outputType);
    const auto withZones = DeviceTypes(4);
    auto site = TestSupport::BuildRealRoot({{withZones, std::nullopt, std::nullopt},
                                            {DeviceTypes::StationM33, std::nullopt, std::nullopt},
                                            {withZones, std::nullopt, std::nullopt},
                                            {*outputType, std::nullopt, std::nullopt}});
    // Checks what the rest relies on: the type written as a number does have zones and the station
    // has none. If the catalogue changed, the test would stop here and not at a misleading later
    // line.
    ASSERT_FALSE(site.Devices[0]->Zones().isEmpty());
    ASSERT_TRUE(site.Devices[1]->Zones().isEmpty());
    Morv& root = *site.Root;
    // Set before the list is first read, so the fourth device is already an output device when the
    // list is put together.
    site.Devices[3]->SetIsOutputDevice(true);
    const auto listed = root.GroupedOutputsList();
    // Guards the two index reads that follow. The exact size is left open because the shared
    // outputs entry is checked separately.
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(listed.at(0), site.Devices[0]);
    EXPECT_EQ(listed.at(1), site.Devices[2]);
    EXPECT_FALSE(listed.contains(site.Devices[1])) << "no zones";
    EXPECT_FALSE(listed.contains(site.Devices[3])) << "an output device is offered through the outputs entry";

    // The output device's zones are offered under one entry at the end.
    const auto outputs = listed.last();
    EXPECT_TRUE(isStub(outputs));
    EXPECT_EQ(outputs->Description(), QStringLiteral("Mic Outputs"));
    EXPECT_EQ(outputs->Type(), DeviceTypes::StationM33);
    // The entry has to offer zones like a device does, so it is asked for the zone interface. The
    // comparison then shows that it passes on the output device's own zones.
    auto* zoneOwner = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IZoneOwner*>(outputs.get());
    ASSERT_TRUE(zoneOwner);
    EXPECT_EQ(zoneOwner->Zones(), site.Devices[3]->Zones());

    // The list has been read by now. Changing the type of a listed device has to lead to a new
    // answer without an explicit refresh.
    site.Devices[0]->SetType(DeviceTypes::TEBRO);
    EXPECT_FALSE(root.GroupedOutputsList().contains(site.Devices[0])) << "a type change recomputes the list";
}

struct SoundcardCase {
    const char* name;
    Types::SoundcardTypes card;
    // In the order expected from the root, that is by rising ID.
    QList<qint32> expectedIDs;
};

class LocalSoundcardsTest : public testing::TestWithParam<SoundcardCase> {};

TEST_P(LocalSoundcardsTest, ListsTheCardsOfTheLocalControllerByID)
{
    // IDs 1..4: USB_1 inside, PCI_1 inside, USB_1 elsewhere, then the ID order is turned around.
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::USB_1, std::nullopt, -1},
                                            {DeviceTypes::PCI_1, std::nullopt, -1},
                                            {DeviceTypes::USB_1, std::nullopt, std::nullopt},
                                            {DeviceTypes::USB_1, std::nullopt, -1}});
    // The first card moves from ID 1 to 9, so device order and ID order now differ. For the Dante
    // case the device order would give 9, 4, while 4, 9 is expected; ID 3 is missing because that
    // card isn't on the local controller.
    site.Devices[0]->SetID(9);
    // The card setting picks the device type to list: PCI_1 for Cobranet, USB_1 for Dante, and
    // nothing for None.
    site.Root->SetSoundcardType(GetParam().card);
    QList<qint32> ids;
    for (const auto& card : site.Root->LocalSoundcards())
        ids.append(card->ID());
    EXPECT_EQ(ids, GetParam().expectedIDs);
}

// The generator names each test after its row, so names have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cards, LocalSoundcardsTest,
                         testing::Values(SoundcardCase{"None", Types::SoundcardTypes::None, {}},
                                         SoundcardCase{"Cobranet", Types::SoundcardTypes::CobranetSoundcard16Channel, {2}},
                                         SoundcardCase{"Dante", Types::SoundcardTypes::DanteSoundcard32Channel, {4, 9}}),
                         [](const testing::TestParamInfo<SoundcardCase>& info) { return std::string(info.param.name); });

TEST(MorvQueriesTest, GenderLanguagePairsFollowTheVoices)
{
    using ConfigurationObjects::TtsVoice;
    auto site = TestSupport::BuildRealRoot();
    // The voices carry just the code de-DE. The word German in the expected label comes from this
    // entry, so the language has to be known to the root before the pairs are read.
    site.Root->AddLanguage(std::make_shared<ConfigurationObjects::LanguageEntry>(QStringLiteral("de-DE"), QStringLiteral("German"), 3, false));
    QList<std::shared_ptr<TtsVoice>> voices;
    for (int i = 0; i < 2; ++i) {
        // Two voices of one name may share their language and gender.
        auto voice = site.AddVoice(QStringLiteral("Hedda"));
        voice->SetGender(Types::Genders::Female);
        voice->SetLanguageCode(QStringLiteral("de-DE"));
        voices.append(voice);
    }
    const auto& pairs = site.Root->GenderLanguagePairs();
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_EQ(pairs.at(0), (ConfigurationObjects::GenderLanguagePair{Types::Genders::Female, QStringLiteral("de-DE"),
                                                                     QStringLiteral("German Female")}));
    // The pair is shared by both voices. It stays while one of them still has the language and
    // disappears with the second.
    voices[0]->SetLanguageCode(QString());
    EXPECT_EQ(site.Root->GenderLanguagePairs().size(), 1);
    voices[1]->SetLanguageCode(QString());
    EXPECT_TRUE(site.Root->GenderLanguagePairs().isEmpty());
}

TEST(MorvQueriesTest, DeviceActionsFollowTheListAndTheActionsOwners)
{
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;
    Morv root;
    auto own = std::make_shared<ConfigurationObjects::MorvAction>(&root);
    own->SetDeviceID(7);
    auto typed = std::make_shared<ConfigurationObjects::MorvAction>(&root);
    typed->SetInputType(DeviceTypes::StationM33);
    root.AddAction(own);
    root.AddAction(typed);
    // Adding the same object again must leave the list as it is, so two actions are expected after
    // three calls.
    root.AddAction(own);
    EXPECT_EQ(root.ActionList().size(), 2) << "appended once";
    // An action is found by its device or by its input type, with the other argument left empty.
    // Each question finds one action and not the other.
    EXPECT_EQ(root.DeviceActions(7, std::nullopt), QList<ActionPtr>{own});
    EXPECT_EQ(root.DeviceActions(std::nullopt, DeviceTypes::StationM33), QList<ActionPtr>{typed});

    // Changes the action without telling the root. An answer remembered under device 7 would be
    // out of date now, so both the old and the new device are asked.
    own->SetDeviceID(8);
    EXPECT_TRUE(root.DeviceActions(7, std::nullopt).isEmpty()) << "the answer follows the action's device";
    EXPECT_EQ(root.DeviceActions(8, std::nullopt), QList<ActionPtr>{own});
    root.RemoveAction(own);
    EXPECT_TRUE(root.DeviceActions(8, std::nullopt).isEmpty());
    // The check against duplicates must not remember removed objects, or this call would be
    // ignored and the list would keep one entry.
    root.AddAction(own);
    EXPECT_EQ(root.ActionList().size(), 2) << "a removed action can come back";
}

TEST(MorvQueriesTest, LookupsFindTheTelephoneActionsAndDevice)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::TelephoneInterface, std::nullopt, -1}});
    Morv& root = *site.Root;
    QList<std::shared_ptr<ConfigurationObjects::MorvAction>> actions;
    // The entry code decides the role: 113 is the intercom action, 114 the live one and 115 the
    // delayed one. The input type is set as well, and the list by type further down counts on it.
    for (qint32 code : {113, 114, 115}) {
        auto action = std::make_shared<ConfigurationObjects::MorvAction>(&root);
        action->SetInputType(DeviceTypes::TelephoneInterface);
        action->SetEntryCode(code);
        root.AddAction(action);
        actions.append(action);
    }
    EXPECT_EQ(root.DialOutIntercomAction(), actions[0]);
    EXPECT_EQ(root.DialOutLiveAction(), actions[1]);
    EXPECT_EQ(root.DialOutDelayedAction(), actions[2]);
    // The device was built with -1 as its last value, which puts it on the local controller, as in
    // the sound-card test.
    EXPECT_EQ(root.LocalTelephoneInterface(), site.Devices[0]);
    EXPECT_EQ(root.GetActionList(DeviceTypes::TelephoneInterface).size(), 3);
    // The three actions have the telephone input type, so the list for the other station type
    // stays empty.
    EXPECT_TRUE(root.ActionListM33().isEmpty());
    EXPECT_EQ(root.TelephoneAnnouncementClass(), nullptr);
}

} // namespace

// Devices find each other by ID through the root's index, which must follow the list and the IDs:
// each lookup is asked often enough to be answered both by a walk and by the index.
TEST(MorvQueriesTest, DeviceByIDFollowsTheListAndRenumbering)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::StationM33, 5, std::nullopt},
                                            {DeviceTypes::StationM33, 6, std::nullopt},
                                            {DeviceTypes::StationM33, 7, std::nullopt}});
    Morv& root = *site.Root;
    // Asks nine times in all and requires one answer throughout. The first answer is returned, so
    // the caller's check covers the repeats as well.
    const auto lookup = [&root](qint32 id) {
        const auto first = root.DeviceByID(id);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(root.DeviceByID(id), first) << "lookup " << i << " of ID " << id;
        return first;
    };
    // The IDs are read from the devices and kept, because the test needs the old values after
    // renumbering.
    const qint32 first = site.Devices[0]->ID();
    const qint32 second = site.Devices[1]->ID();
    EXPECT_EQ(lookup(first), site.Devices[0]);
    EXPECT_EQ(lookup(second), site.Devices[1]);
    // Asked while no device has this ID, and asked again after the renumbering. A remembered miss
    // must not hide the device that takes the number later.
    EXPECT_EQ(lookup(999), nullptr);

    site.Devices[1]->SetID(999);
    EXPECT_EQ(lookup(999), site.Devices[1]) << "found under its new ID";
    EXPECT_EQ(lookup(second), nullptr) << "and no longer under its old one";

    // Two devices with one ID: the first in the list answers, as a walk of the list would.
    site.Devices[2]->SetID(first);
    EXPECT_EQ(lookup(first), site.Devices[0]);
    // The index held the first device under this ID. After its removal the second holder has to
    // answer, so dropping the entry isn't enough; the remaining list has to be consulted again.
    root.RemoveDevice(site.Devices[0]);
    EXPECT_EQ(lookup(first), site.Devices[2]);
}
