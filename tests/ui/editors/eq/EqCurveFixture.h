/*
 * Builds an EQ on a fake device and turns it into a display list, so that curves and editing can
 * be tested without a widget. Tests shape bands through peak() and pass() and then call draw(),
 * which returns a new scene for the EQ as it stands at that moment, including which band is
 * selected. A scene already drawn does not follow later changes. Messages sent to the error
 * handler gather in `errors`.
 */
#pragma once
// An EQ of five bands on a device of a type the test picks, drawn on a 660 × 320 canvas: 200 px
// per decade, 10 px per dB, 0 dB at y 155.

#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "core/Messages.h"
#include "support/FakeMorv.h"
#include "ui/editors/eq/CurveOwner.h"
#include "ui/editors/eq/EqEditing.h"
#include "ui/editors/eq/EqScene.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>

namespace EqCurveTests {

using ConfigurationObjects::Devices::EQ::EQBand;
using ConfigurationObjects::Devices::EQ::EQObject;
using Types::EQClass;

class EqCurveFixture : public ::testing::Test {
public:
    static constexpr double W = 660;
    static constexpr double H = 320;

    explicit EqCurveFixture(Types::DeviceTypes type = Types::DeviceTypes::PCI_1)
        : device(std::make_shared<TestSupport::FakeDevice>(root.get(), type, 7)),
          owner(std::make_shared<CurveOwner>(device.get())), eq(std::make_shared<EQObject>(owner.get()))
    {
        GUI::Messages::RegisterErrorHandler(&errorTarget, [this](const QString& error) { errors << error; });
    }

    // `index` counts from 0, while scenes key their points by band ID, so the band at 0 is found
    // under 1.
    std::shared_ptr<EQBand> band(qsizetype index) { return std::dynamic_pointer_cast<EQBand>(eq->Bands().at(index)); }

    /// Band `index` as a peak of `gain` dB and `octaves` at `hz`.
    std::shared_ptr<EQBand> peak(qsizetype index, qint32 hz, double gain, double octaves = 1)
    {
        auto b = band(index);
        b->SetType(EQType::Peaking);
        b->SetCenterFrequency(hz);
        b->SetGain(gain);
        b->SetBandwidth(octaves);
        b->SetIsEnabled(true);
        return b;
    }
    std::shared_ptr<EQBand> pass(qsizetype index, EQType type, EQClass eqClass, qint32 slope, qint32 hz)
    {
        auto b = band(index);
        b->SetType(type);
        b->SetClass(eqClass);
        b->SetSlope(slope);
        b->SetCenterFrequency(hz);
        b->SetIsEnabled(true);
        return b;
    }

    Controls::Devices::EQ::EqScene draw(bool showPhase = false, double w = W, double h = H)
    {
        return Controls::Devices::EQ::EqScene::DrawEQ(
            *eq, {w, h, showPhase, Controls::Devices::EQ::EqEditing::SelectedBand(*eq)});
    }

    // The order matters: each member is built from a bare pointer to the one before it, and
    // CurveOwner keeps its device pointer. Built downwards and destroyed upwards, none outlives
    // what it points to.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeDevice> device;
    std::shared_ptr<CurveOwner> owner;
    std::shared_ptr<EQObject> eq;
    QObject errorTarget;
    QStringList errors;
};

} // namespace EqCurveTests
