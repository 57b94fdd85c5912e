#pragma once
// The owner of the EQ the curve tests and the curve benchmark draw: a zone on a device of the
// caller's type whose bands may each be any type.

#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "core/QivViewModelBase.h"
#include "support/FakeDevice.h"

#include <memory>

namespace EqCurveTests {

using Types::EQType;

/// Every band may be every type; the band count is the test's.
class CurveOwner : public GUI::QivViewModelBase, public ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQOwner {
public:
    explicit CurveOwner(TestSupport::FakeDevice* device) : m_device(device) {}
    qint32 ID() override { return 1; }
    std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::IEQObject> EQ() override { return nullptr; }
    qint32 EQBandCount() override { return BandCount; }
    std::optional<EQType> FirstEQBandType() override { return std::nullopt; }
    ConfigurationObjects::Devices::Interfaces::IDevice* AudioOwner() override { return m_device; }
    QList<EQType> GetPotentialEqTypes(qint32) override
    {
        return {EQType::Peaking, EQType::Notch, EQType::HiPass, EQType::LoPass, EQType::AllPass, EQType::Disabled};
    }
    std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject> SoundMaskingEQ() override
    {
        return nullptr;
    }
    qint32 SoundMaskingBandsPerChannel() override { return BandCount; }
    QList<EQType> GetPotentialSoundMaskEqTypes(qint32 id) override { return GetPotentialEqTypes(id); }
    QString DisplayString() override { return QStringLiteral("Foyer"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    qint32 BandCount = 5;

private:
    TestSupport::FakeDevice* m_device;
};

} // namespace EqCurveTests
