// The ambient-noise control of a zone: which kind its device gives it, the tuning values and their
// ranges, the mode, following another zone, the chosen sensors, and the zone's ambient record.

#include "config/devices/DeviceFixture.h"

#include "config/devices/AudioZone.h"
#include "config/devices/ambient/BrantisAmbient.h"
#include "config/devices/ambient/BrantisOneAmbient.h"
#include "config/devices/ambient/CrovelAmbient.h"
#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "config/devices/zones/IBrantisOneNoiseSensor.h"
#include "model/records/Zone.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "support/RecordCompare.h"

using namespace DeviceTests;
using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::Ambient::AmbientBase;
using ConfigurationObjects::Devices::Ambient::BrantisAmbient;
using ConfigurationObjects::Devices::Ambient::BrantisOneAmbient;
using ConfigurationObjects::Devices::Ambient::CrovelAmbient;
using Types::AmbientMode;

namespace {

class AmbientFixture : public DeviceFixture {
public:
    /// A device of `type` with `id` in the root's list.
    std::shared_ptr<Device> device(DeviceTypes type, qint32 id, const QString& ip = QStringLiteral("10.0.0.1"))
    {
        auto d = add(type);
        d->SetID(id);
        d->SetIP(ip);
        return d;
    }
    /// The device's zone with `id`.
    static std::shared_ptr<AudioZone> zone(Device& d, qint32 id)
    {
        for (const auto& z : d.Zones()) {
            if (z->ID() == id)
                return std::dynamic_pointer_cast<AudioZone>(z);
        }
        return nullptr;
    }
    template <class Kind>
    static std::shared_ptr<Kind> ambient(Device& d, qint32 zoneId)
    {
        return std::dynamic_pointer_cast<Kind>(zone(d, zoneId)->Ambient());
    }
    static QList<qint32> ids(const GUI::ReadOnlyObservableList<qint32>& list) { return list.items(); }
};

TEST_F(AmbientFixture, TheDeviceTypeDecidesTheKindAndTheZoneKeepsItsControl)
{
    const struct {
        DeviceTypes Type;
        const char* Kind;
    } rows[] = {
        {DeviceTypes::BrantisAmpFrame, "BrantisAmbient"}, {DeviceTypes::BrantisZoneOutput, "BrantisAmbient"},
        {DeviceTypes::BrantisAmpFrameMonPointsA, "BrantisAmbient"}, {DeviceTypes::PelkoAmpA, "CrovelAmbient"},
        {DeviceTypes::BackupPelkoAmpB, "CrovelAmbient"}, {DeviceTypes::DuskoDante, "CrovelAmbient"},
        {DeviceTypes::DuskoCobranet, "CrovelAmbient"}, {DeviceTypes::CardAmpFrame, "BrantisOneAmbient"},
        {DeviceTypes::CardAmpFrameB, "BrantisOneAmbient"}, {DeviceTypes::ExtM920, ""},
    };
    qint32 id = 1;
    for (const auto& row : rows) {
        auto d = device(row.Type, id++);
        // A zone of its own: a backup amplifier lists none.
        auto z = std::make_shared<AudioZone>(d.get(), 1, QStringLiteral("Hall"));
        const auto made = z->Ambient();
        const auto* object = dynamic_cast<QObject*>(made.get());
        EXPECT_EQ(QString::fromLatin1(object ? object->metaObject()->className() : ""),
                  QString::fromLatin1(row.Kind).isEmpty() ? QString() : "ConfigurationObjects::Devices::Ambient::" + QString::fromLatin1(row.Kind))
            << int(row.Type);
        EXPECT_EQ(z->HasAmbient(), made != nullptr);
        EXPECT_EQ(z->Ambient(), made) << "made once";
    }

    auto frame = device(DeviceTypes::BrantisAmpFrame, 50);
    auto z = zone(*frame, 2);
    const auto kept = z->Ambient();
    EXPECT_EQ(z->BrantisAmbient(), std::dynamic_pointer_cast<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient>(kept));
    EXPECT_EQ(z->BrantisOneAmbient(), nullptr);
    frame->SetType(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(z->Ambient(), kept) << "the kind stays the one it was made with";
    frame->SetType(DeviceTypes::StationM33);
    EXPECT_EQ(z->Ambient(), nullptr);
    frame->SetType(DeviceTypes::BrantisAmpFrame);
    EXPECT_EQ(z->Ambient(), kept);
    EXPECT_EQ(kept->DisplayString(), z->DisplayString() + " - Ambient");
}

TEST_F(AmbientFixture, TuningValuesStoreTheirDefaultsOnFirstReadAndKeepToTheirRanges)
{
    auto d = device(DeviceTypes::PelkoAmpA, 1);
    auto a = ambient<CrovelAmbient>(*d, 1);
    Model::Devices::Ambient before;
    a->ApplyToModel(before);
    EXPECT_EQ(before.ScalingConstant, 1.4);
    EXPECT_EQ(before.CalibrationConstant, 0);
    EXPECT_EQ(before.AttackSeconds, 3);
    EXPECT_EQ(before.ReleaseSeconds, 4);
    EXPECT_EQ(before.SensorThreshold, 65);
    EXPECT_EQ(before.LimitGainRange, 10);
    EXPECT_EQ(before.Mode, AmbientMode::Fixed);

    const struct {
        const char* Name;
        QVariant Written;
        QVariant Stored;
    } rows[] = {
        {"SensorThreshold", 40, 50},  {"SensorThreshold", 120, 100}, {"SensorThreshold", 75, 75},
        {"LimitGainRange", -5, 0},    {"LimitGainRange", 25, 20},    {"LimitGainRange", 7, 7},
        {"AttackSeconds", -9, -9},    {"ReleaseSeconds", 500, 500},  {"CalibrationConstant", -40, -40},
        {"ScalingConstant", QVariant::fromValue(std::optional<double>(0.5)), QVariant::fromValue(std::optional<double>(1.0))},
        {"ScalingConstant", QVariant::fromValue(std::optional<double>(3.5)), QVariant::fromValue(std::optional<double>(3.0))},
        {"ScalingConstant", QVariant::fromValue(std::optional<double>(2.2)), QVariant::fromValue(std::optional<double>(2.2))},
    };
    for (const auto& row : rows) {
        a->setProperty(row.Name, row.Written);
        EXPECT_EQ(a->property(row.Name), row.Stored) << row.Name << " = " << row.Written.toString().toStdString();
    }

    // Absent stays absent until the next read, which answers (and stores) the default.
    Model::Devices::Ambient record;
    a->ApplyToModel(record);
    record.ScalingConstant.reset();
    a->ParseModel(record);
    EXPECT_EQ(a->ScalingConstant(), 1.4);

    a->SetLimitGainRange(20);
    a->MarkClean();
    EXPECT_EQ(announced(*a, [&] {
        a->SetSensorThreshold(a->SensorThreshold());
        a->SetLimitGainRange(25); // lands on the stored 20
        a->SetScalingConstant(1.4);
        a->SetMode(AmbientMode::Fixed);
    }),
              QStringList());
    EXPECT_FALSE(a->IsDirty()) << "setting a value to what is stored is no change";
}

TEST_F(AmbientFixture, ModeRaisesTheSixValuesWithoutMakingThemChanges)
{
    auto d = device(DeviceTypes::BrantisAmpFrame, 1);
    auto a = ambient<BrantisAmbient>(*d, 1);
    a->MarkClean();
    EXPECT_EQ(announced(*a, [&] { a->SetMode(AmbientMode::Slaved); }),
              (QStringList{"Mode", "ScalingConstant", "CalibrationConstant", "SensorThreshold", "AttackSeconds", "ReleaseSeconds",
                           "LimitGainRange"}));
    EXPECT_TRUE(a->IsDirty());
}

TEST_F(AmbientFixture, ACancelledEditRestoresTheStoredValues)
{
    auto frame = device(DeviceTypes::BrantisAmpFrame, 1);
    auto a = ambient<BrantisAmbient>(*frame, 1);
    auto b = ambient<BrantisAmbient>(*frame, 2);
    b->SetAttackSeconds(12);
    a->SetSensorThreshold(70);
    a->SetSlaveDeviceID(1);
    Model::Devices::Ambient before;
    a->ApplyToModel(before);

    a->BeginEdit();
    a->SetMode(AmbientMode::Slaved);
    a->SetSlaveZoneID(2);
    a->SetSensorThreshold(90);
    a->SetScalingConstant(std::nullopt);
    a->SetLimitGainRange(3);
    a->SetNoiseSensorDeviceID(5);
    ASSERT_EQ(a->AttackSeconds(), 12) << "slaved while editing";
    a->CancelEdit();

    Model::Devices::Ambient after;
    a->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after)) << "the own values come back, not the slave's";
}

TEST_F(AmbientFixture, ASlavedBrantisControlReadsThroughItsSlaveZone)
{
    auto own = device(DeviceTypes::BrantisAmpFrame, 1);
    auto other = device(DeviceTypes::BrantisZoneOutput, 2);
    auto plain = device(DeviceTypes::ExtM920, 3);
    auto a = ambient<BrantisAmbient>(*own, 1);
    auto slave = ambient<BrantisAmbient>(*other, 2);
    a->SetAttackSeconds(7);
    a->SetSensorThreshold(80);
    a->SetScalingConstant(2.0);
    slave->SetAttackSeconds(11);
    slave->SetSensorThreshold(90);
    slave->SetScalingConstant(2.5);
    a->SetSlaveDeviceID(2);
    a->SetSlaveZoneID(2);

    EXPECT_EQ(a->SlaveDevice(), nullptr) << "only a slaved control has a slave";
    EXPECT_EQ(a->SlaveZone(), nullptr);
    EXPECT_EQ(a->AttackSeconds(), 7);

    a->SetMode(AmbientMode::Slaved);
    EXPECT_EQ(a->SlaveDevice(), std::static_pointer_cast<ConfigurationObjects::Devices::Interfaces::IDevice>(other));
    EXPECT_EQ(a->SlaveZone().get(), zone(*other, 2).get());
    EXPECT_EQ(a->AttackSeconds(), 11);
    EXPECT_EQ(a->SensorThreshold(), 90);
    EXPECT_EQ(a->ScalingConstant(), 2.5);
    a->SetAttackSeconds(8);
    EXPECT_EQ(a->AttackSeconds(), 11) << "setters write the own values";
    {
        // The record carries the control's own values, not those it shows from its slave.
        Model::Devices::Ambient record;
        a->ApplyToModel(record);
        EXPECT_EQ(record.AttackSeconds, 8);
        EXPECT_EQ(record.SensorThreshold, 80);
        EXPECT_EQ(record.ScalingConstant, 2.0);
        auto copy = ambient<BrantisAmbient>(*own, 3);
        copy->ParseModel(record);
        copy->SetMode(AmbientMode::Automatic);
        EXPECT_EQ(copy->AttackSeconds(), 8);
    }

    // A slave zone without a control: the own values, but no scaling constant to lend.
    a->SetSlaveDeviceID(3);
    a->SetSlaveZoneID(1);
    ASSERT_TRUE(a->SlaveZone());
    EXPECT_EQ(zone(*plain, 1)->Ambient(), nullptr);
    EXPECT_EQ(a->AttackSeconds(), 8);
    EXPECT_EQ(a->SensorThreshold(), 80);
    EXPECT_EQ(a->ScalingConstant(), std::nullopt);

    a->SetMode(AmbientMode::Automatic);
    EXPECT_EQ(a->ScalingConstant(), 2.0);
}

TEST_F(AmbientFixture, ZonesThatFollowEachOtherInACircleDoNotRecurse)
{
    auto frame = device(DeviceTypes::BrantisAmpFrame, 1);
    auto a = ambient<BrantisAmbient>(*frame, 1);
    auto b = ambient<BrantisAmbient>(*frame, 2);
    a->SetAttackSeconds(5);
    b->SetAttackSeconds(6);
    for (const auto& [from, to] : {std::pair{a, 2}, std::pair{b, 1}}) {
        from->SetMode(AmbientMode::Slaved);
        from->SetSlaveDeviceID(1);
        from->SetSlaveZoneID(to);
    }
    EXPECT_EQ(a->AttackSeconds(), 5) << "the circle ends on the control that started the read";
    EXPECT_EQ(b->AttackSeconds(), 6);

    auto self = ambient<BrantisAmbient>(*frame, 3);
    self->SetMode(AmbientMode::Slaved);
    self->SetSlaveDeviceID(1);
    self->SetSlaveZoneID(3);
    EXPECT_EQ(self->ReleaseSeconds(), 4);
}

TEST_F(AmbientFixture, TheChosenSensorsSurviveSlaving)
{
    auto own = device(DeviceTypes::BrantisAmpFrame, 1);
    auto other = device(DeviceTypes::BrantisAmpFrame, 2);
    auto a = ambient<BrantisAmbient>(*own, 1);
    a->SetNoiseSensorDeviceID(9);
    a->AddNoiseSensorId(5);
    a->AddNoiseSensorId(3);
    a->SetSlaveDeviceID(2);
    a->SetSlaveZoneID(1);
    a->SetMode(AmbientMode::Slaved);
    ASSERT_TRUE(a->SlaveZone());

    EXPECT_EQ(ids(a->NoiseSensorIDs()), QList<qint32>()) << "a slaved zone measures nothing of its own";
    Model::Devices::Ambient record;
    a->ApplyToModel(record);
    EXPECT_EQ(record.NoiseSensorIDs, QList<qint32>()) << "and the controller gets no sensors";
    EXPECT_EQ(record.SlaveDeviceID, 2);
    EXPECT_EQ(record.SlaveZoneID, 1);

    // The form's cancel copy keeps the choice, and merging it back keeps it too.
    const auto copy = std::dynamic_pointer_cast<BrantisAmbient>(a->Clone());
    copy->Merge(*a);
    EXPECT_EQ(ids(copy->StoredNoiseSensorIDs()), (QList<qint32>{5, 3}));
    a->ClearNoiseSensorIds();
    a->Merge(*copy);
    EXPECT_EQ(ids(a->StoredNoiseSensorIDs()), (QList<qint32>{5, 3}));

    // The copy carries the own tuning values too, not the slave's it shows.
    a->SetAttackSeconds(7);
    ambient<BrantisAmbient>(*other, 1)->SetAttackSeconds(11);
    ASSERT_EQ(a->AttackSeconds(), 11);
    copy->Merge(*a);
    a->SetAttackSeconds(8);
    a->Merge(*copy);

    a->SetMode(AmbientMode::Fixed);
    EXPECT_EQ(a->AttackSeconds(), 7);
    EXPECT_EQ(ids(a->NoiseSensorIDs()), (QList<qint32>{5, 3})) << "the choice is back once slaving ends";
    a->ApplyToModel(record);
    EXPECT_EQ(record.NoiseSensorIDs, (QList<qint32>{5, 3}));
}

TEST_F(AmbientFixture, TheSensorChoiceFollowsTheNoiseSensorDevice)
{
    auto frame = device(DeviceTypes::BrantisAmpFrame, 1);
    auto sensors = device(DeviceTypes::BrantisNoiseFrame, 4, QStringLiteral("10.0.0.4"));
    auto a = ambient<BrantisAmbient>(*frame, 1);

    a->AddNoiseSensorId(20);
    a->SetNoiseSensorDeviceID(3);
    EXPECT_EQ(ids(a->NoiseSensorIDs()), QList<qint32>{20}) << "the first device keeps the numbers";
    a->SetNoiseSensorDeviceID(4);
    EXPECT_EQ(ids(a->NoiseSensorIDs()), QList<qint32>()) << "another device empties them";

    a->MarkClean();
    a->AddNoiseSensorId(20);
    a->AddNoiseSensorId(20);
    EXPECT_EQ(ids(a->NoiseSensorIDs()), QList<qint32>{20});
    a->MarkClean();
    a->AddNoiseSensorId(20);
    EXPECT_FALSE(a->IsDirty()) << "a number already chosen is no change";
    a->AddNoiseSensorId(99);
    a->AddNoiseSensorId(3);

    QList<qint32> found;
    for (const auto& sensor : a->NoiseSensors())
        found.append(sensor->ID());
    EXPECT_EQ(found, (QList<qint32>{20, 3})) << "in the order of choice; numbers the device lacks are skipped";

    Model::Devices::Ambient record;
    a->ApplyToModel(record);
    EXPECT_EQ(record.NoiseSensorIDs, (QList<qint32>{20, 99, 3})) << "but kept and written back";
    EXPECT_EQ(record.NoiseSensorDeviceID, 4);
    EXPECT_EQ(record.NoiseSensorIpAddress, "10.0.0.4");
    EXPECT_EQ(record.NoiseSensorGroupNumber, 3) << "the group of the first chosen sensor";

    a->ClearNoiseSensorIds();
    a->MarkClean();
    a->ClearNoiseSensorIds();
    EXPECT_FALSE(a->IsDirty());
}

/// A record with a value in every field an ambient record carries.
Model::Devices::Ambient fullRecord()
{
    Model::Devices::Ambient r;
    r.NoiseSensorIDs = QList<qint32>{4, 2};
    r.NoiseSensorDeviceID = 7;
    r.SlaveZoneID = 3;
    r.SlaveDeviceID = 8;
    r.Mode = AmbientMode::Automatic;
    r.LimitGainRange = 12;
    r.SensorThreshold = 70;
    r.ReleaseSeconds = 6;
    r.AttackSeconds = 2;
    r.CalibrationConstant = -3;
    r.ScalingConstant = 2.25;
    r.NoiseSensorIpAddress = QStringLiteral("10.0.0.7");
    r.NoiseSensorGroupNumber = 1;
    r.NoiseSensorDeviceHandle = 99;
    r.ParentZoneNumber = 1;
    r.ParentZoneID = 1;
    r.IpAddress = QStringLiteral("10.0.0.1");
    r.ParentDeviceID = 1;
    r.NoiseSensorDeviceIDs = QList<qint32>{0, 0};
    r.NoiseSensorIPs = QList<QString>{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.1")};
    return r;
}

TEST_F(AmbientFixture, EachKindBringsItsRecordBackUnchanged)
{
    using R = Model::Devices::Ambient;
    // What a kind does not write is left as the record it writes into holds it: the rows copy those
    // fields over. No noise-sensor device 7 is in the system, so its address, handle and group are
    // not written either; the card frame's channel sensors point at the frame's inputs 4 and 2.
    const auto noiseDevice = [](const R& from, R& to) {
        to.NoiseSensorIpAddress = from.NoiseSensorIpAddress;
        to.NoiseSensorDeviceHandle = from.NoiseSensorDeviceHandle;
        to.NoiseSensorGroupNumber = from.NoiseSensorGroupNumber;
    };
    const struct {
        DeviceTypes Type;
        std::function<void(const R&, R&)> Kept;
    } rows[] = {
        {DeviceTypes::BrantisAmpFrame,
         [&](const R& from, R& to) {
             noiseDevice(from, to);
             to.NoiseSensorDeviceIDs = from.NoiseSensorDeviceIDs;
             to.NoiseSensorIPs = from.NoiseSensorIPs;
         }},
        {DeviceTypes::PelkoAmpA,
         [&](const R& from, R& to) {
             noiseDevice(from, to);
             to.NoiseSensorIDs = from.NoiseSensorIDs;
             to.NoiseSensorDeviceID = from.NoiseSensorDeviceID;
             to.SlaveDeviceID = from.SlaveDeviceID;
             to.NoiseSensorDeviceIDs = from.NoiseSensorDeviceIDs;
             to.NoiseSensorIPs = from.NoiseSensorIPs;
         }},
        {DeviceTypes::CardAmpFrame,
         [&](const R& from, R& to) {
             noiseDevice(from, to);
             to.NoiseSensorDeviceID = from.NoiseSensorDeviceID;
             to.SlaveZoneID = from.SlaveZoneID;
             to.SlaveDeviceID = from.SlaveDeviceID;
         }},
    };
    for (const auto& row : rows) {
        auto d = device(row.Type, 1);
        const auto z = zone(*d, 1);
        const auto a = std::dynamic_pointer_cast<AmbientBase>(z->Ambient());
        auto record = fullRecord();
        record.ParentZoneNumber = z->ZoneNumber();
        record.MacAddress = d->MACAddress();
        // The handle is the owner device's, written from it.
        if (const auto handle = d->DeviceHandle())
            record.DeviceHandle = *handle;
        a->ParseModel(record);
        R written;
        row.Kept(record, written);
        a->ApplyToModel(written);
        EXPECT_TRUE(TestSupport::RecordsEqual(record, written)) << int(row.Type);
    }
}

TEST_F(AmbientFixture, TheAmbientDocumentCarriesEachKind)
{
    qint32 id = 1;
    for (const auto type : {DeviceTypes::BrantisAmpFrame, DeviceTypes::PelkoAmpA, DeviceTypes::CardAmpFrame}) {
        auto d = device(type, id++);
        const auto a = std::dynamic_pointer_cast<AmbientBase>(zone(*d, 1)->Ambient());
        a->SetMode(AmbientMode::Automatic);
        a->SetAttackSeconds(5);
        a->SetScalingConstant(2.75);
        if (auto brantis = std::dynamic_pointer_cast<BrantisAmbient>(a)) {
            brantis->SetNoiseSensorDeviceID(9);
            brantis->AddNoiseSensorId(3);
            brantis->AddNoiseSensorId(1);
            brantis->SetSlaveZoneID(4);
        } else if (auto crovel = std::dynamic_pointer_cast<CrovelAmbient>(a)) {
            crovel->SetSlaveZoneID(2);
        } else if (auto card = std::dynamic_pointer_cast<BrantisOneAmbient>(a)) {
            card->ChannelSensors().at(1)->SetSensorId(7);
        }
        Model::Devices::Ambient record;
        a->ApplyToModel(record);
        const auto document = Model::Serialization::Devices::AmbientXmlSerializer(record).BuildXml();
        Model::Devices::Ambient back;
        Model::Serialization::Devices::AmbientXmlSerializer(back).LoadXml(document.document_element());
        const auto copy = std::dynamic_pointer_cast<AmbientBase>(a->Clone());
        copy->ParseModel(back);
        Model::Devices::Ambient again;
        copy->ApplyToModel(again);
        EXPECT_TRUE(TestSupport::RecordsEqual(record, again)) << int(type);
    }
}

TEST_F(AmbientFixture, DuplicateSensorNumbersCollapseWhenARecordIsRead)
{
    auto d = device(DeviceTypes::BrantisAmpFrame, 1);
    auto a = ambient<BrantisAmbient>(*d, 1);
    Model::Devices::Ambient record;
    record.NoiseSensorIDs = QList<qint32>{6, 2, 6, 2, 1};
    a->ParseModel(record);
    EXPECT_EQ(ids(a->NoiseSensorIDs()), (QList<qint32>{6, 2, 1}));
}

TEST_F(AmbientFixture, TheZoneRecordCarriesTheControl)
{
    auto d = device(DeviceTypes::PelkoAmpA, 1);
    auto z = zone(*d, 2);
    Model::Zone record;
    z->ApplyToModel(record);
    ASSERT_TRUE(record.Ambient);
    EXPECT_EQ(record.Ambient->ParentZoneID, 2);
    record.Ambient->AttackSeconds = 9;
    record.Ambient->Mode = AmbientMode::Slaved;
    auto fresh = zone(*device(DeviceTypes::PelkoAmpA, 2), 2);
    fresh->ParseModel(record);
    EXPECT_EQ(fresh->Ambient()->AttackSeconds(), 9);
    EXPECT_EQ(fresh->Ambient()->Mode(), AmbientMode::Slaved);

    // Owned after the sound-masking EQ and before the EQ.
    const auto owned = z->OwnedObjects();
    const auto at = owned.indexOf(std::dynamic_pointer_cast<GUI::QivViewModelBase>(z->Ambient()));
    ASSERT_GE(at, 1);
    EXPECT_EQ(owned.at(at - 1), std::dynamic_pointer_cast<GUI::QivViewModelBase>(z->SoundMaskingEQ()));
    EXPECT_EQ(owned.at(at + 1), std::dynamic_pointer_cast<GUI::QivViewModelBase>(z->EQ()));

    auto plain = zone(*device(DeviceTypes::ExtM920, 3), 1);
    Model::Zone none;
    plain->ApplyToModel(none);
    EXPECT_FALSE(none.Ambient);
}

TEST_F(AmbientFixture, ACrovelControlFollowsAZoneOfItsOwnDeviceInEveryMode)
{
    auto d = device(DeviceTypes::DuskoDante, 1);
    auto other = device(DeviceTypes::DuskoDante, 2);
    zone(*other, 1)->SetDescription(QStringLiteral("elsewhere"));
    auto a = ambient<CrovelAmbient>(*d, 1);
    a->SetSlaveZoneID(3);
    EXPECT_EQ(a->SlaveZone().get(), zone(*d, 3).get()) << "also in Fixed mode";
    a->SetSlaveZoneID(9);
    EXPECT_EQ(a->SlaveZone(), nullptr) << "a zone the device does not have";

    // Cancelling the form merges its copy back, the followed zone included.
    a->SetSlaveZoneID(2);
    const auto copy = a->Clone();
    copy->Merge(*a);
    a->SetSlaveZoneID(4);
    a->SetAttackSeconds(30);
    a->Merge(*copy);
    EXPECT_EQ(a->SlaveZoneID(), 2);
    EXPECT_EQ(a->AttackSeconds(), 3);
    EXPECT_FALSE(a->CanSlave() == false);
}

} // namespace
