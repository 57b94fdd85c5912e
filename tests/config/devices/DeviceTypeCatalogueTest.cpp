// What a device answers from its type alone, for every member of the type enumeration: its heading
// for each kind of sound card, the type sets, the capability predicates, the logic inputs, the
// settings only some types carry, and the type's name.

#include "DeviceFixture.h"
#include "config/devices/DeviceTypeCatalogue.h"
#include "config/devices/EnumExtensions.h"

#include <QMetaEnum>

namespace DeviceTests {
namespace {

using Types::SoundcardTypes;

// Holds one table row per device type and checks a device's answers against it, so the table is
// the full statement of what a type alone decides. For each row the main test creates a device,
// switches the system through the sound cards, and compares the heading with the one
// expectedCategory works out from the row's letters. The remaining columns are then compared with
// the type sets, predicates, logic inputs, optional settings and name. Two smaller tests cover
// headings at the edges and a type number without a member. These heading constants are shared by
// the rows, and BYCARD is recognised by its pointer.
const char* const CS = "Controllers / Subsystems";
const char* const CMS = "CobraNet Mic Stations";
const char* const DMS = "Dante Mic Stations";
const char* const CAO = "CobraNet Amplifiers / Options";
const char* const DAO = "Dante Amplifiers / Options";
const char* const SDE = "Speaker and Display Endpoints";
const char* const CLL = "CobraNet Line-Level Audio Devices";
const char* const LRD = "Logic / Relay Devices";
const char* const TPD = "Third-Party Devices";
const char* const AVD = "Audio / Visual Devices";
/// TovekSwitcher: Dante amplifiers with a Dante card, CobraNet ones with any other.
const char* const BYCARD = "by card";

// Rows state what is absent as well as what is present: a letter or token that is missing makes
// the test expect false, or no value, from the matching call. An empty string therefore claims
// that the type has none of the features in that column. A new column needs a matching comparison
// in EveryTypeAnswersItsRow to have any effect.
struct CatalogueRow {
    DeviceTypes type;
    // A null heading holds under all cards, even when the type is in a set. LIR is marked "I" and
    // would be offered with any card, yet it has no heading.
    const char* category; // nullptr: none
    // Letters may be combined, as in "ICD" for Glimsy. The order within the string does not
    // matter, since each letter is searched for by itself.
    const char* sets;     // I IP-only, C CobraNet, D Dante, S one Dante module
    // Tokens separated by single spaces and matched whole. "noDIS" works the other way round from
    // the rest: its presence means that CanBeDisabled answers false.
    const char* capabilities;
    // An empty value expects no answer at all, which differs from an answer of 0. In the table a
    // count stands exactly in the rows that carry the LOG token.
    std::optional<qint32> logicInputs; // with no Total and no expansion board
    const char* gated;                 // M Model, P PalloType1-3, O IsOutputDevice, E HasExpansion, H IsHorizontal, W WEMBOType
    const char* name;
};

// clang-format off
const CatalogueRow catalogue[] = {
    {DeviceTypes::Unknown, nullptr, "", "", {}, "", "None"},
    {DeviceTypes::StationM33, CMS, "C", "DMS", {}, "MPO", "StationM33 Graphical Paging Station"},
    {DeviceTypes::BrantisLogicIo, LRD, "I", "LOG BRG", 32, "", "BrantisLogicIo Brantis Logic/Voltage I/O"},
    {DeviceTypes::Barionet50, TPD, "IC", "LOG", 4, "", "Barionet50 Remote Logic/Relay I/O"},
    {DeviceTypes::LIR, nullptr, "I", "LOG", 8, "", "LogicInputRelayA Logic Input/Relay Output"},
    {DeviceTypes::SignGroup, SDE, "I", "noDIS", {}, "", "Display Zone Controller"},
    {DeviceTypes::BroadcastGroup, nullptr, "I", "noDIS", {}, "", "Intercom Group"},
    {DeviceTypes::BrantisAmpFrame, CAO, "C", "PAU AMP", {}, "", "BrantisAmpFrame Brantis Digital Amplifier Frame"},
    {DeviceTypes::BrantisZoneOutput, CAO, "C", "PAU", {}, "", "BrantisZoneOutput Brantis Zone Output Device"},
    {DeviceTypes::BrantisTransitFrame, nullptr, "C", "PAU AMP", {}, "", "BrantisTransitFrame Brantis Transit Digital Amplifier Frame"},
    {DeviceTypes::PCI_1, nullptr, "C", "INL", {}, "", "Internal CobraNet Soundcard"},
    {DeviceTypes::USB_1, nullptr, "DS", "INL", {}, "", "Dante Sound Card"},
    {DeviceTypes::MSG, nullptr, "", "", {}, "", "MessageServerA/MessageServerB Message Server"},
    {DeviceTypes::StationM19, CMS, "C", "DMS", {}, "", "StationM19 4-Button Paging Station"},
    {DeviceTypes::BrantisNoiseLogicRelay, LRD, "I", "LOG BRG", 16, "", "BrantisNoiseLogicRelay Brantis Noise, Logic & Relay Device"},
    {DeviceTypes::BrantisRelayB, LRD, "I", "BRG", {}, "", "BrantisRelayB Brantis Relay Device"},
    {DeviceTypes::BrantisRelayC, LRD, "I", "BRG", {}, "", "BrantisRelayC Brantis Relay Device"},
    {DeviceTypes::BrantisNoiseFrame, CAO, "C", "BRG", {}, "", "BrantisNoiseFrame Brantis Noise Sensor Device"},
    {DeviceTypes::AudioOutputA, CLL, "C", "CRV", {}, "", "AudioOutputA Audio Output Device"},
    {DeviceTypes::AudioInputA, CLL, "C", "", {}, "", "AudioInputA Audio Input Device"},
    {DeviceTypes::Annuncicom100, TPD, "I", "", {}, "", "Annuncicom 100 Device"},
    {DeviceTypes::ExtM920, CS, "I", "", {}, "", "External M920 Device"},
    {DeviceTypes::ExtBrantisZone, CAO, "C", "", {}, "", "External Brantis Zone"},
    {DeviceTypes::ExtBrantisSource, CAO, "C", "", {}, "", "External Brantis Source"},
    {DeviceTypes::Display, nullptr, "I", "DSY", {}, "", "Display"},
    {DeviceTypes::BrantisMonitorFrame, nullptr, "C", "", {}, "", "BrantisMonitorFrame Brantis Monitor Test Device"},
    {DeviceTypes::PelkoAmpA, CAO, "C", "PEL", {}, "", "PelkoAmpBCobranet Amplifier"},
    {DeviceTypes::TelephoneInterface, nullptr, "I", "DMS", {}, "", "TelephoneInterfaceA Telephone Interface"},
    {DeviceTypes::AudioInputB, nullptr, "C", "", {}, "", "AudioInputB Audio Input Device"},
    {DeviceTypes::AudioBridgeCobranet, CS, "C", "", {}, "", "AudioBridgeCobranet CobraNet Digital Audio Bridge"},
    {DeviceTypes::LogicRelayA, LRD, "I", "LOG", 2, "", "LogicRelayA Logic/Relay Module"},
    {DeviceTypes::GenericCobraNetAudioSource, TPD, "C", "", {}, "", "Generic CobraNet Audio Source"},
    {DeviceTypes::ExternalSupervisedDevice, TPD, "I", "", {}, "", "External Supervised Device"},
    {DeviceTypes::LogicInputA, LRD, "I", "LOG", 16, "E", "LogicInputA Logic Input Device"},
    {DeviceTypes::NetAmpA, CAO, "C", "CRV", {}, "", "NetAmpA Network Amplifier"},
    {DeviceTypes::NetAmpB, CAO, "C", "CRV", {}, "", "NetAmpB Network Amplifier"},
    {DeviceTypes::BackupPelkoAmpA, CAO, "C", "PEL BKP", {}, "", "Backup PelkoAmpBCobranet Amplifier"},
    {DeviceTypes::TovekSwitcher, BYCARD, "CD", "", {}, "", "TovekSwitcher Backup Amplifier Switcher"},
    {DeviceTypes::BrantisRouterA, CLL, "C", "BRG DSP", {}, "", "BrantisRouterA Zone Router"},
    {DeviceTypes::BrantisRouterB, CLL, "C", "BRG DSP", {}, "", "BrantisRouterB Zone Router"},
    {DeviceTypes::BrantisRouterC, CLL, "C", "BRG DSP", {}, "", "BrantisRouterC Zone Router"},
    {DeviceTypes::BrantisRouterD, CLL, "C", "BRG DSP", {}, "", "BrantisRouterD Zone Router"},
    {DeviceTypes::TEBRO, nullptr, "C", "", {}, "", "TEBRO"},
    {DeviceTypes::YAVIK, nullptr, "C", "", {}, "", "YAVIK"},
    {DeviceTypes::QivIPSpeaker, nullptr, "I", "IPS", {}, "M", "Qiv IP Speaker"},
    {DeviceTypes::TouchStationM61, CMS, "C", "DMS", {}, "O", "TouchStationM61/TouchStationM39 Paging Station"},
    {DeviceTypes::CobraNetGroup, SDE, "C", "noDIS", {}, "", "CobraNet Group"},
    {DeviceTypes::IPEndpointGroup, SDE, "I", "noDIS", {}, "", "IP Endpoint Group"},
    {DeviceTypes::InternalAudioDevice, nullptr, "I", "INL", {}, "", "Internal Audio Device"},
    {DeviceTypes::AudioBridgeCobranetDante, CS, "CD", "", {}, "", "AudioBridgeCobranet CobraNet/Dante Digital Audio Bridge"},
    {DeviceTypes::GenericDanteDevice, TPD, "DS", "", {}, "", "Generic Dante Device"},
    {DeviceTypes::NomraTouchStation, DMS, "D", "DMS", {}, "O", "NOMRA/M39 Dante Touch Screen Mic Station"},
    {DeviceTypes::NomraButtonStation, DMS, "DS", "DMS", {}, "", "NOMRA Dante 4-Button Mic Station"},
    {DeviceTypes::NomraPttStation, DMS, "DS", "DMS", {}, "", "NOMRA Dante PTT Mic Station"},
    {DeviceTypes::PelkoAmpB, DAO, "D", "PEL", {}, "", "PelkoAmpBDante Amplifier"},
    {DeviceTypes::BackupPelkoAmpB, DAO, "D", "PEL BKP", {}, "", "Backup PelkoAmpBDante Amplifier"},
    {DeviceTypes::CardAmpFrame, DAO, "D", "LOG AMP INL", 4, "", "CardAmpFrame"},
    {DeviceTypes::DuskoDante, DAO, "D", "LOG INL", 8, "", "M703 Dante Zone Output Processor"},
    {DeviceTypes::NetAmpADante, DAO, "DS", "", {}, "", "NetAmpADante Network Amplifier"},
    {DeviceTypes::NetAmpBDante, DAO, "DS", "", {}, "", "NetAmpBDante Network Amplifier"},
    {DeviceTypes::AudioIoDante, DAO, "DS", "", {}, "", "M703 AIO Dante Output Device"},
    {DeviceTypes::AudioIoRelay, CLL, "C", "LOG INL PHA", 4, "", "M608 AIO LR Device"},
    {DeviceTypes::QuilloBaseStation, nullptr, "", "", {}, "", "QUILLO Base Station"},
    {DeviceTypes::QuilloButton, nullptr, "", "", {}, "", "QUILLO Button"},
    {DeviceTypes::QuilloRepeater, nullptr, "", "", {}, "", "QUILLO Repeater"},
    {DeviceTypes::AudioBridgeDante, CS, "D", "", {}, "", "AudioBridgeCobranet Dante Digital Audio Bridge"},
    {DeviceTypes::BrantisAmpFrameMonPointsA, CAO, "C", "PAU AMP", {}, "", "BrantisAmpFrameMonPointsA Brantis Digital Amplifier Frame"},
    {DeviceTypes::CardAmpFrameB, CAO, "C", "LOG AMP INL", 4, "", "CardAmpFrameB"},
    {DeviceTypes::NetSpeaker, nullptr, "I", "IPS", {}, "M", "NetSpeaker Speaker"},
    {DeviceTypes::ZoneMixerA, nullptr, "", "", {}, "", "ZoneMixerA"},
    {DeviceTypes::ZoneMixerB, nullptr, "", "", {}, "", "ZoneMixerB"},
    {DeviceTypes::DuskoCobranet, CAO, "C", "LOG INL", 8, "", "M703 Cobranet Zone Output Processor"},
    {DeviceTypes::StationM36Cobranet, CMS, "C", "DMS", {}, "HO", "StationM36Cobranet Mic Station"},
    {DeviceTypes::StationM36Dante, DMS, "D", "DMS", {}, "HO", "StationM36Dante Mic Station"},
    {DeviceTypes::Glimsy, AVD, "ICD", "", {}, "", "Glimsy Display Speaker"},
    {DeviceTypes::WEMBO, SDE, "D", "WEM", {}, "W", "Halvora Series Speaker"},
    {DeviceTypes::StationM26, DMS, "D", "DMS", {}, "", "QIV M26 Paging Station"},
};
// clang-format on

bool has(const char* text, const char* token) { return QString::fromLatin1(text).split(u' ').contains(QString::fromLatin1(token)); }
// Suits the columns of one-letter codes. The capability column needs has instead, because its
// tokens share letters: a search for 'D' would hit "DMS", "DSP" and "noDIS" alike.
bool hasLetter(const char* text, char letter) { return QByteArray(text).contains(letter); }

/// The heading the row's type has with `card`.
std::optional<QString> expectedCategory(const CatalogueRow& row, SoundcardTypes card)
{
    // An IP-only type needs no sound card, so this flag alone makes it offered in all the branches
    // below.
    const bool ipOnly = hasLetter(row.sets, 'I');
    // Stays true for a card that no branch names. The number 99 used by the test therefore offers
    // all types, and their headings are then the plain ones of the row.
    bool offered = true;
    // Without a card just the IP-only types remain. Barionet50, marked "IC", keeps its heading
    // here, while StationM33, marked "C", loses it; with a Dante card StationM33 loses it too, but
    // with either CobraNet card it is shown.
    if (card == SoundcardTypes::None)
        offered = ipOnly;
    else if (card == SoundcardTypes::CobranetSoundcard8Channel || card == SoundcardTypes::CobranetSoundcard16Channel)
        offered = ipOnly || hasLetter(row.sets, 'C');
    else if (card == SoundcardTypes::DanteSoundcard8Channel || card == SoundcardTypes::DanteSoundcard16Channel ||
             card == SoundcardTypes::DanteSoundcard32Channel)
        offered = ipOnly || hasLetter(row.sets, 'D');
    // Two separate reasons lead to no heading: the card does not offer the type, or the type has
    // none to show.
    if (!offered || !row.category)
        return std::nullopt;
    // Compares pointers, not text. This works because the row holds the constant BYCARD itself; a
    // row that wrote out the words "by card" could miss this branch and have them returned as its
    // heading.
    if (row.category == BYCARD) {
        // Any card that is not Dante gives the CobraNet heading, so the unnamed card 99 does as
        // well. The case without a card never gets here for TovekSwitcher, as its "CD" has no 'I'
        // and the function has already returned.
        const bool dante = card == SoundcardTypes::DanteSoundcard8Channel || card == SoundcardTypes::DanteSoundcard16Channel ||
                           card == SoundcardTypes::DanteSoundcard32Channel;
        return QString::fromLatin1(dante ? DAO : CAO);
    }
    return QString::fromLatin1(row.category);
}

class DeviceTypeCatalogue : public DeviceFixture {};

TEST_F(DeviceTypeCatalogue, EveryTypeAnswersItsRow)
{
    // The enumeration's own metadata supplies the number of members, so a member added there
    // without a row stops the test at once. Just the counts are compared, so the table must keep
    // exactly one row per type.
    const QMetaEnum members = QMetaEnum::fromType<DeviceTypes>();
    ASSERT_EQ(std::size(catalogue), std::size_t(members.keyCount()));
    // The five sound cards, no card, and a number that belongs to no card. The last one pins down
    // what happens to an unrecognised setting.
    const SoundcardTypes cards[] = {SoundcardTypes::None,
                                    SoundcardTypes::CobranetSoundcard8Channel,
                                    SoundcardTypes::CobranetSoundcard16Channel,
                                    SoundcardTypes::DanteSoundcard8Channel,
                                    SoundcardTypes::DanteSoundcard16Channel,
                                    SoundcardTypes::DanteSoundcard32Channel,
                                    static_cast<SoundcardTypes>(99)};
    for (const auto& row : catalogue) {
        // Adds the member's name to failure messages, which would otherwise not tell which row was
        // being compared.
        SCOPED_TRACE(members.valueToKey(int(row.type)));
        // The device exists before the card is chosen and lives through all the card changes. The
        // system is not renewed between rows, so devices of earlier rows are still in it.
        const auto device = add(row.type);

        for (const SoundcardTypes card : cards) {
            // DeviceCategory takes no card and so has to read the system's current one at each
            // call. A heading worked out once at creation would fail from the second card on.
            // After this loop the setting remains at 99 for the checks that follow.
            root->Soundcard = card;
            EXPECT_EQ(device->DeviceCategory(), expectedCategory(row, card)) << "sound card " << int(card);
            // The static form answers for a type and a card without a device. It has to agree with
            // the member form for all pairs.
            EXPECT_EQ(Device::GetDeviceCategory(row.type, card), expectedCategory(row, card)) << "sound card " << int(card);
        }

        // The sets may overlap: Glimsy is in the first three at once. In the table 'S' appears
        // just beside 'D', so the single-module types are also Dante types.
        EXPECT_EQ(Device::IPOnlyDeviceTypes().contains(row.type), hasLetter(row.sets, 'I'));
        EXPECT_EQ(Device::CobranetDeviceTypes().contains(row.type), hasLetter(row.sets, 'C'));
        EXPECT_EQ(Device::DanteDeviceTypes().contains(row.type), hasLetter(row.sets, 'D'));
        EXPECT_EQ(Device::SingleDanteModuleDevices().contains(row.type), hasLetter(row.sets, 'S'));

        EXPECT_EQ(device->IsDigitalMicStation(), has(row.capabilities, "DMS"));
        EXPECT_EQ(device->IsLogicDevice(), has(row.capabilities, "LOG"));
        EXPECT_EQ(device->IsBrantisBridgeDevice(), has(row.capabilities, "BRG"));
        EXPECT_EQ(device->IsBrantisPowerAmpUnit(), has(row.capabilities, "PAU"));
        EXPECT_EQ(device->IsBrantisDsp(), has(row.capabilities, "DSP"));
        EXPECT_EQ(device->IsPelkoAmp(), has(row.capabilities, "PEL"));
        EXPECT_EQ(device->IsCrovelDerivative(), has(row.capabilities, "CRV"));
        EXPECT_EQ(device->IsIpSpeaker(), has(row.capabilities, "IPS"));
        EXPECT_EQ(device->IsWEMBOSpeaker(), has(row.capabilities, "WEM"));
        EXPECT_EQ(device->IsDisplay(), has(row.capabilities, "DSY"));
        EXPECT_EQ(device->IsBackupDevice(), has(row.capabilities, "BKP"));
        EXPECT_EQ(device->HasAmpSlots(), has(row.capabilities, "AMP"));
        EXPECT_EQ(device->HasInputLevels(), has(row.capabilities, "INL"));
        // The answer is an optional, and a type without phantom power must give a present false.
        // An empty optional would fail this comparison, unlike in the columns of optional settings
        // below.
        EXPECT_EQ(device->HasPhantomPower(), std::optional(has(row.capabilities, "PHA")));
        // The one comparison that is negated, because the token marks the exception. Three group
        // types carry it: SignGroup, BroadcastGroup and IPEndpointGroup share it with
        // CobraNetGroup, and all other types can be disabled.
        EXPECT_EQ(device->CanBeDisabled(), !has(row.capabilities, "noDIS"));
        // Reads the same token as the mic station check, so the table treats default actions and
        // being a digital mic station as one property. A type with just one of the two would need
        // a token of its own.
        EXPECT_EQ(device->HasDefaultActions(), has(row.capabilities, "DMS"));

        // The device is fresh, so the count is the one its type starts with. LogicInputA answers
        // 16 here although it can take an expansion.
        EXPECT_EQ(device->LogicInputSlotCount(), row.logicInputs);

        // For these settings the test asks whether a value is present, not what it is. An empty
        // answer means that the type does not have the setting, so a present false or 0 still
        // counts as having it.
        EXPECT_EQ(device->Model().has_value(), hasLetter(row.gated, 'M'));
        EXPECT_EQ(device->PalloType1().has_value(), hasLetter(row.gated, 'P'));
        EXPECT_EQ(device->PalloType3().has_value(), hasLetter(row.gated, 'P'));
        EXPECT_EQ(device->IsOutputDevice().has_value(), hasLetter(row.gated, 'O'));
        EXPECT_EQ(device->HasExpansion().has_value(), hasLetter(row.gated, 'E'));
        EXPECT_EQ(device->IsHorizontal().has_value(), hasLetter(row.gated, 'H'));
        EXPECT_EQ(device->WEMBOType().has_value(), hasLetter(row.gated, 'W'));

        // Read as UTF-8, while the headings and tokens are read as Latin-1, so a name may hold
        // characters beyond Latin-1.
        EXPECT_EQ(device->DeviceTypeName(), QString::fromUtf8(row.name));
    }
}

TEST_F(DeviceTypeCatalogue, ThePickerHeadingsOfTheEdgeTypes)
{
    using Cat = std::optional<QString>;
    // The same type moves between two headings with the card and vanishes without one, since it is
    // not an IP-only type.
    EXPECT_EQ(Device::GetDeviceCategory(DeviceTypes::TovekSwitcher, SoundcardTypes::DanteSoundcard16Channel), Cat(DAO));
    EXPECT_EQ(Device::GetDeviceCategory(DeviceTypes::TovekSwitcher, SoundcardTypes::CobranetSoundcard8Channel), Cat(CAO));
    EXPECT_EQ(Device::GetDeviceCategory(DeviceTypes::TovekSwitcher, SoundcardTypes::None), std::nullopt);
    // Glimsy is also in the CobraNet and Dante sets, but its place in the IP-only set is enough to
    // show it without a card.
    EXPECT_EQ(Device::GetDeviceCategory(DeviceTypes::Glimsy, SoundcardTypes::None), Cat(AVD));
    // A type that is just in the Dante set has no heading under a CobraNet card, although the
    // catalogue gives it one.
    EXPECT_EQ(Device::GetDeviceCategory(DeviceTypes::StationM36Dante, SoundcardTypes::CobranetSoundcard16Channel), std::nullopt);
}

TEST_F(DeviceTypeCatalogue, ATypeNumberWithNoMemberIsATypeInNoSet)
{
    // A number outside the enumeration, as a cast can produce. The device must keep it and answer
    // calmly instead of turning it into DeviceTypes::Unknown.
    const auto stranger = static_cast<DeviceTypes>(500);
    const auto device = add(stranger);
    EXPECT_EQ(device->Type(), stranger);
    // Not the same as the member Unknown, whose name in the table is "None". The two cases can be
    // told apart by name.
    EXPECT_EQ(device->DeviceTypeName(), QStringLiteral("Unknown"));
    EXPECT_EQ(device->DeviceCategory(), std::nullopt);
    EXPECT_EQ(Device::GetDeviceCategory(stranger, SoundcardTypes::None), std::nullopt);
    // Card 99 offers all types in the table, so the missing heading here is due to the type and
    // not to the card.
    EXPECT_EQ(Device::GetDeviceCategory(stranger, static_cast<SoundcardTypes>(99)), std::nullopt);
    EXPECT_FALSE(device->IsDigitalMicStation() || device->IsLogicDevice() || device->IsBrantisBridgeDevice() ||
                 device->IsBrantisPowerAmpUnit() || device->IsBrantisDsp() || device->IsPelkoAmp() ||
                 device->IsCrovelDerivative() || device->IsIpSpeaker() || device->IsWEMBOSpeaker() || device->IsDisplay() ||
                 device->IsBackupDevice() || device->HasAmpSlots() || device->HasInputLevels());
    // Present and false, as for the known types without phantom power, whereas the slot count and
    // the model are absent.
    EXPECT_EQ(device->HasPhantomPower(), std::optional(false));
    EXPECT_EQ(device->LogicInputSlotCount(), std::nullopt);
    EXPECT_EQ(device->Model(), std::nullopt);
    EXPECT_EQ(device->IP(), QStringLiteral("0.0.0.0"));
    // With no description set, the display text is made of the type's name and the ID, so ID 7
    // would read "Unknown 7".
    EXPECT_EQ(device->DisplayString(), QStringLiteral("Unknown %1").arg(device->ID()));
    // Find reports an unlisted type with a null pointer, so a caller has to test the result before
    // using it.
    EXPECT_EQ(ConfigurationObjects::Devices::DeviceTypeCatalogue::Find(stranger), nullptr);
}

TEST_F(DeviceTypeCatalogue, DisplayNamesAsTheAnnotationsWriteThem)
{
    using ConfigurationObjects::Devices::EnumExtensions;
    // These names come from another source than DeviceTypeName, which calls the same type "Dante
    // Sound Card". The two texts must not be swapped for each other.
    EXPECT_EQ(EnumExtensions::GetDisplayName(DeviceTypes::USB_1), QStringLiteral("UsbDanteSoundcard"));
    EXPECT_EQ(EnumExtensions::GetDisplayName(DeviceTypes::ZoneMixerA), QStringLiteral("ZoneMixerA"));
    EXPECT_EQ(EnumExtensions::GetDisplayName(DeviceTypes::Unknown), QStringLiteral("None"));
    // A value without a member falls back to its number in decimal digits, not to an empty text or
    // "Unknown".
    EXPECT_EQ(EnumExtensions::GetDisplayName(static_cast<DeviceTypes>(500)), QStringLiteral("500"));
}

} // namespace
} // namespace DeviceTests
