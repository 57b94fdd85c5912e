/*
 * Builds the small object graph an equaliser needs: a root, a device in it, an owner on the
 * device, and the EQ under test on the owner. The links from owner to device and from EQ to owner
 * are raw pointers, so the fixture keeps devices and owners alive for the whole test. The owner
 * computes its answers when asked, which lets a test change its fields after the EQ exists and see
 * the effect at the next read.
 */
#pragma once
// An EQ owner for the equaliser tests: a zone-like owner on a device whose type the test sets.
// By default it answers like an audio zone of that device; a test may override the band count,
// the first band type or the allowed types.

#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/EQRules.h"
#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "core/QivViewModelBase.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>

#include <functional>
#include <memory>


namespace EQTests {

using ConfigurationObjects::Devices::EQ::EQBand;
using ConfigurationObjects::Devices::EQ::EQObject;
using ConfigurationObjects::Devices::EQ::EQRules;
using ConfigurationObjects::Devices::EQ::SoundMaskBand;
using ConfigurationObjects::Devices::EQ::SoundMaskEQObject;
using Types::DeviceTypes;
using Types::EQClass;
using Types::EQType;
using Types::NoiseTypes;

/// A device whose identity a test sets, for what the EQ records carry.
class EQDevice : public TestSupport::FakeDevice {
    Q_OBJECT

public:
    // The 7 is the device number, which a test later expects as the record's DeviceID.
    EQDevice(ConfigurationObjects::IMorv* system, std::optional<DeviceTypes> type) : FakeDevice(system, type, 7)
    {
        Addresses = {QStringLiteral("10.0.0.7")};
    }
    std::optional<quint16> DeviceHandle() override { return Handle; }
    std::optional<QString> MACAddress() override { return Mac; }

    // Both are open to the tests and optional, so a device without a handle or a MAC address can
    // be set up too.
    std::optional<quint16> Handle = 4660;
    std::optional<QString> Mac = QStringLiteral("00:0A:95:9D:68:16");
};

class EQOwner : public GUI::QivViewModelBase, public ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQOwner {
    Q_OBJECT

public:
    explicit EQOwner(EQDevice* device) : Device(device) {}

    // Appears as the ZoneID in a written record.
    qint32 ID() override { return 3; }
    // Null, because the EQ under test is built beside the owner and not held by it.
    std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::IEQObject> EQ() override { return nullptr; }
    // A count of 0 is an answer of its own: the test is on whether the optional is set, not on its
    // value, so 0 does not fall back to the rules.
    qint32 EQBandCount() override { return BandCount ? *BandCount : EQRules::EQBandCount(Device); }
    std::optional<EQType> FirstEQBandType() override { return FirstType ? *FirstType : EQRules::FirstEQBandType(Device); }
    ConfigurationObjects::Devices::Interfaces::IDevice* AudioOwner() override { return Device; }
    QList<EQType> GetPotentialEqTypes(qint32 bandId) override
    {
        return AllowedTypes ? AllowedTypes(bandId) : EQRules::PotentialEqTypes(Device, bandId);
    }
    std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject> SoundMaskingEQ() override { return nullptr; }
    qint32 SoundMaskingBandsPerChannel() override { return EQRules::SoundMaskingBandsPerChannel(Device); }
    QList<EQType> GetPotentialSoundMaskEqTypes(qint32 bandId) override { return EQRules::PotentialSoundMaskEqTypes(bandId); }
    QString DisplayString() override { return QStringLiteral("Lobby"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    EQDevice* Device;
    std::optional<qint32> BandCount;
    // The outer optional says whether the test has decided, the inner one is the answer.
    // FirstType.emplace(std::nullopt) makes the owner answer "no first type", while a cleared
    // outer optional leaves it to the rules.
    std::optional<std::optional<EQType>> FirstType;
    std::function<QList<EQType>(qint32)> AllowedTypes;
};

class EQFixture : public ::testing::Test {
public:
    // Number texts depend on the default locale, so it is fixed to get "-3.46" on any machine. It
    // is global to the process, and the destructor resets it so that a test which switches locale
    // does not affect the next one.
    EQFixture() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EQFixture() override { QLocale::setDefault(QLocale::c()); }

    /// An owner on a new device of `type` in the root.
    EQOwner& owner(std::optional<DeviceTypes> type)
    {
        // The vectors hold shared pointers, so growing them moves the pointers and not the
        // objects. A reference returned earlier stays valid when a test asks for a second owner.
        devices.push_back(std::make_shared<EQDevice>(root.get(), type));
        owners.push_back(std::make_shared<EQOwner>(devices.back().get()));
        return *owners.back();
    }
    std::shared_ptr<EQObject> eq(std::optional<DeviceTypes> type) { return std::make_shared<EQObject>(&owner(type)); }
    std::shared_ptr<SoundMaskEQObject> soundMask(std::optional<DeviceTypes> type, std::optional<qint32> bands = std::nullopt)
    {
        auto& o = owner(type);
        // Without an explicit count the owner's rule for its device type decides.
        return std::make_shared<SoundMaskEQObject>(&o, bands ? *bands : o.SoundMaskingBandsPerChannel());
    }
    static std::shared_ptr<EQBand> band(EQObject& eq, qsizetype index)
    {
        // The index is a position from 0, while band numbers start at 1, so index 2 is band 3. It
        // must lie within the list, and reading Bands first brings that list up to the owner's
        // count.
        return std::dynamic_pointer_cast<EQBand>(eq.Bands().at(index));
    }
    static QList<qint32> ids(EQObject& eq)
    {
        QList<qint32> result;
        for (const auto& b : eq.Bands())
            result.append(b->ID());
        return result;
    }

    // Members are destroyed in reverse order: owners first, then the devices they point to, then
    // the root. Reordering these lines would leave dangling pointers during teardown.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::vector<std::shared_ptr<EQDevice>> devices;
    std::vector<std::shared_ptr<EQOwner>> owners;
};

} // namespace EQTests
