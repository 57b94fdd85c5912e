// The zone side of the equalisers: which zones own which EQs, and how they travel in the zone's
// record and its XML element.

#include "config/devices/DeviceFixture.h"

#include "config/devices/AudioZone.h"
#include "config/devices/ambient/interfaces/IAmbient.h"
#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/devices/ZoneXmlSerializer.h"
#include "support/RecordCompare.h"

using namespace DeviceTests;
using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::EQ::EQBand;
using ConfigurationObjects::Devices::EQ::EQObject;
using ConfigurationObjects::Devices::EQ::SoundMaskEQObject;
using Types::EQType;

namespace {

// Zones here sit on a device that the fixture adds first. A zone receives the bare device pointer,
// so the device has to outlive it.
class ZoneEQFixture : public DeviceFixture {
public:
    std::shared_ptr<AudioZone> zone(DeviceTypes type)
    {
        auto device = add(type);
        // The addresses are the same for any device made here, so records of two zones differ in
        // their device number but not in IP or MAC address. The round trips below rely on that.
        device->SetIP(QStringLiteral("10.1.2.3"));
        device->SetMACAddress(QStringLiteral("00:11:22:33:44:55"));
        auto z = std::make_shared<AudioZone>(device.get(), 2, QStringLiteral("Lobby"));
        zones.append(z);
        return z;
    }
    // Keeps the zones alive until the fixture goes, even when a test drops its own pointer inside
    // a loop.
    QList<std::shared_ptr<AudioZone>> zones;
};

TEST_F(ZoneEQFixture, TheDeviceTypeDecidesWhichEqualisersAZoneOwns)
{
    // One row per device type, with a flag for each of the three getters. PelkoAmpA is the row
    // with a sound mask and TEBRO the one with a line-out EQ, while PCI_1 and StationM33 own no EQ
    // at all.
    const struct {
        DeviceTypes Type;
        bool Eq, SoundMask, LineOut;
    } rows[] = {
        {DeviceTypes::BrantisZoneOutput, true, false, false}, {DeviceTypes::PelkoAmpA, true, true, false},
        {DeviceTypes::BackupPelkoAmpB, true, false, false},   {DeviceTypes::NetAmpA, true, false, false},
        {DeviceTypes::TEBRO, true, false, true},              {DeviceTypes::YAVIK, true, false, false},
        {DeviceTypes::CardAmpFrameB, true, false, false},     {DeviceTypes::DuskoCobranet, true, false, false},
        {DeviceTypes::PCI_1, false, false, false},            {DeviceTypes::StationM33, false, false, false},
    };
    for (const auto& row : rows) {
        auto z = zone(row.Type);
        // Presence is compared with the flag, so an EQ that appears where none belongs fails just
        // as a missing one does. The streamed number tells which row it was.
        EXPECT_EQ(z->EQ() != nullptr, row.Eq) << int(row.Type);
        EXPECT_EQ(z->SoundMaskingEQ() != nullptr, row.SoundMask) << int(row.Type);
        EXPECT_EQ(z->LineOutEQ() != nullptr, row.LineOut) << int(row.Type);
    }
}

TEST_F(ZoneEQFixture, EqualisersAreMadeOnceAndKept)
{
    auto z = zone(DeviceTypes::PelkoAmpA);
    // These pointers are held for identity checks: a getter that built a new EQ per call would
    // fail the comparison two lines down.
    const auto eq = z->EQ();
    const auto mask = z->SoundMaskingEQ();
    EXPECT_EQ(z->EQ(), eq);
    EXPECT_EQ(eq->Bands().size(), 9);
    EXPECT_EQ(eq->EqOwner(), z.get());
    EXPECT_EQ(eq->ZoneOwner(), z.get());
    EXPECT_EQ(mask->NumberOfParametricBands(), 18);
    EXPECT_EQ(mask->Gain(), -40.0);
    EXPECT_EQ(mask->Bands().size(), 18);

    // The owner comes back as a more general type, and SetType is needed from the concrete device.
    auto* device = dynamic_cast<Device*>(z->Owner());
    // The getter looks at the device type on each call. On StationM33 it answers null, but the
    // zone still holds the EQ, and returning to PelkoAmpA yields the same pointer. Band values and
    // outside references therefore survive a change of type and back.
    device->SetType(DeviceTypes::StationM33);
    EXPECT_EQ(z->EQ(), nullptr);
    device->SetType(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(z->EQ(), eq) << "the kept EQ comes back";

    auto tebro = zone(DeviceTypes::TEBRO);
    EXPECT_EQ(tebro->LineOutEQ()->Tag(), "LineOut");
    EXPECT_EQ(tebro->EQ()->Tag(), std::nullopt);
    // Both EQs exist at once on this type, so they must be two objects. The tag is what tells them
    // apart.
    EXPECT_NE(tebro->LineOutEQ(), tebro->EQ());
}

TEST_F(ZoneEQFixture, TheZoneOwnsItsLevelsThenItsEqualisers)
{
    auto z = zone(DeviceTypes::PelkoAmpA);
    const auto owned = z->OwnedObjects();
    // The ambient control sits between the two equalisers.
    ASSERT_EQ(owned.size(), z->Levels().size() + 3);
    // Positions are counted from the end, so the number of levels before them does not matter. The
    // getters return interface pointers, and the cast brings both sides to the base class that the
    // owned list holds.
    EXPECT_EQ(owned.at(owned.size() - 3), std::dynamic_pointer_cast<GUI::QivViewModelBase>(z->SoundMaskingEQ()));
    EXPECT_EQ(owned.at(owned.size() - 2), std::dynamic_pointer_cast<GUI::QivViewModelBase>(z->Ambient()));
    EXPECT_EQ(owned.last(), std::dynamic_pointer_cast<GUI::QivViewModelBase>(z->EQ()));

    // Cleared first, so that whatever building the zone marked cannot pass for the band's change.
    // The gain is then set two levels down, and the zone must report it through its EQ.
    z->MarkClean();
    z->EQ()->Bands().at(2)->SetGain(4.0);
    EXPECT_TRUE(z->GetIsDirty()) << "a band's change shows on the zone";
}

/// Sets a recognisable value on every band and the generator.
void fill(AudioZone& z)
{
    // The zone must own an EQ, since the pointer is used without a test. The sound mask further
    // down is optional and is tested.
    auto eq = z.EQ();
    eq->SetGain(-3.5);
    eq->SetBypass(true);
    qint32 k = 0;
    for (const auto& band : eq->Bands()) {
        ++k;
        // The type has to be one the band allows, because a type outside the list reads back as
        // another one. Notch is taken where it is listed, otherwise the last allowed type.
        band->SetType(band->Types().contains(EQType::Notch) ? EQType::Notch : band->Types().last());
        // Values grow with the band's position, so exchanged or shifted bands show up in a
        // comparison. The third band gets frequency 300, gain -1.5 and bandwidth 0.75.
        band->SetCenterFrequency(100 * k);
        band->SetGain(-double(k) / 2);
        band->SetBandwidth(0.25 * k);
        band->SetSlope(12);
    }
    if (auto mask = z.SoundMaskingEQ()) {
        mask->SetDescription(QStringLiteral("Open office"));
        mask->SetIsEnabled(false);
        mask->SetGainRampEnd(QDateTime(QDate(2026, 1, 5), QTime(17, 30)));
        for (const auto& band : mask->Bands())
            band->SetGain(-1.5);
    }
}

TEST_F(ZoneEQFixture, EqualisersTravelInTheZoneRecordAndItsElement)
{
    // The three types cover a zone with a plain EQ, one with a sound mask and one with a second,
    // tagged EQ.
    for (const auto type : {DeviceTypes::CardAmpFrame, DeviceTypes::PelkoAmpA, DeviceTypes::TEBRO}) {
        auto original = zone(type);
        // Without distinct values a round trip that lost everything would still compare equal,
        // default against default.
        fill(*original);
        Model::Zone record;
        original->ApplyToModel(record);
        ASSERT_TRUE(record.Eq) << int(type);
        EXPECT_EQ(record.Eq->Tag, std::nullopt) << "the line-out EQ is not part of the record";
        EXPECT_EQ(record.SoundMaskEq.has_value(), type == DeviceTypes::PelkoAmpA);

        // Through the zone element and into a zone of another device of the type.
        Model::Serialization::ZoneXmlSerializer writer(record);
        const pugi::xml_document document = writer.BuildXml(true);
        // The serializer works on the record it is given: the writer reads from it, and this
        // reader fills the empty one.
        Model::Zone read;
        Model::Serialization::ZoneXmlSerializer reader(read);
        reader.LoadXml(document.document_element());
        auto copy = zone(type);
        // Going on through a second zone tests ParseModel and ApplyToModel as well as the XML,
        // since a value lost at any of these steps is missing from the last record.
        copy->ParseModel(read);
        Model::Zone again;
        copy->ApplyToModel(again);

        // The copy lives on another device, so its number differs by design. It is levelled here
        // to let the comparison cover the other fields.
        again.Eq->DeviceID = record.Eq->DeviceID;
        EXPECT_TRUE(TestSupport::RecordsEqual(*record.Eq, *again.Eq)) << int(type);
        if (record.SoundMaskEq) {
            again.SoundMaskEq->DeviceID = record.SoundMaskEq->DeviceID;
            EXPECT_TRUE(TestSupport::RecordsEqual(*record.SoundMaskEq, *again.SoundMaskEq));
            // Asked of the object itself: fill turned the generator off, and that must have
            // reached the live EQ.
            EXPECT_FALSE(copy->SoundMaskingEQ()->IsEnabled());
        }
    }
}

TEST_F(ZoneEQFixture, TheSideDocumentsRoundTripTheRecords)
{
    for (const auto type : {DeviceTypes::CardAmpFrame, DeviceTypes::PelkoAmpA}) {
        auto original = zone(type);
        fill(*original);
        Model::EQ eq;
        // The getter returns the interface, while ApplyToModel is called on the concrete class.
        std::dynamic_pointer_cast<EQObject>(original->EQ())->ApplyToModel(eq);
        const auto eqDocument = Model::Serialization::EQXmlSerializer(eq).BuildXml();
        Model::EQ eqBack;
        Model::Serialization::EQXmlSerializer(eqBack).LoadXml(eqDocument.document_element());
        // No device number needs levelling here, because the record is compared straight after
        // reading and has not passed through a second zone.
        EXPECT_TRUE(TestSupport::RecordsEqual(eq, eqBack)) << int(type);

        // On the card frame there is no sound mask, the cast gives null and the block is skipped.
        if (auto mask = std::dynamic_pointer_cast<SoundMaskEQObject>(original->SoundMaskingEQ())) {
            Model::SoundMaskEQ record;
            mask->ApplyToModel(record);
            const auto document = Model::Serialization::SoundMaskEQXmlSerializer(record).BuildXml();
            Model::SoundMaskEQ back;
            Model::Serialization::SoundMaskEQXmlSerializer(back).LoadXml(document.document_element());
            auto copy = zone(type);
            auto copyMask = std::dynamic_pointer_cast<SoundMaskEQObject>(copy->SoundMaskingEQ());
            copyMask->ParseModel(back);
            Model::SoundMaskEQ again;
            copyMask->ApplyToModel(again);
            // This record was written by a mask on a second device, so the number is levelled
            // before comparing.
            again.DeviceID = record.DeviceID;
            EXPECT_EQ(again, record);
            EXPECT_TRUE(TestSupport::RecordsEqual(*record.Bands, *again.Bands));
        }
    }
}

} // namespace
