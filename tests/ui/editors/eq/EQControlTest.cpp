// The EQ control over real zones of network amplifiers: the renderer's life cycle, set flat through
// the dialog host, copy and paste by position and never across EQ kinds, end now, band selection
// from the band editors, the phase switch, the band groups, and the picture.

#include "config/devices/AudioZone.h"
#include "config/devices/eq/EQBand.h"
#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "core/Messages.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "support/TaskWait.h"
#include "ui/editors/eq/CurveOwner.h"
#include "ui/editors/eq/EQBandStrip.h"
#include "ui/editors/eq/EQControl.h"
#include "ui/editors/eq/EqCanvas.h"
#include "ui/editors/eq/Renderer.h"
#include "ui/editors/zones/LevelSlider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace Types;
using Controls::Devices::EQ::EQBandStrip;
using Controls::Devices::EQ::EQClipboard;
using Controls::Devices::EQ::EQControl;
using Controls::Devices::EQ::Renderer;
using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::EQ::EQBand;
using ConfigurationObjects::Devices::EQ::SoundMaskBand;
using ConfigurationObjects::Devices::EQ::SoundMaskEQObject;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQObject;
using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject;
using Platform::ContentDialogResult;

// Setting an EQ only posts the building of its renderer, so a test that needs the renderer must
// run the posted work first. Band editors and button states do not wait for it.
void settle() { TestSupport::deliverPosted(); }

// Site devices 0 and 1 are two amplifiers of one type, so copies between `first` and `second` join
// matching EQs; device 2 is the card frame that the gain range test needs. `site` must stay
// declared above `first` and `second`, because their initialisers call zone(), which reads it.
struct EQControls : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::PelkoAmpA, std::nullopt, std::nullopt},
                                                             {DeviceTypes::CardAmpFrame, std::nullopt, std::nullopt}});
    std::shared_ptr<AudioZone> first = zone(0);
    std::shared_ptr<AudioZone> second = zone(1);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    EQControl control;
    QObject errorTarget;
    QStringList errors;

    EQControls()
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&errorTarget, [this](const QString& error) { errors << error; });
    }
    // The host is set through a static call and would outlast this fixture, so it is taken back
    // here. Otherwise the next test would start with this test's scripted answers.
    ~EQControls() override { GUI::Messages::SetDialogHost(nullptr); }

    std::shared_ptr<AudioZone> zone(int device, int index = 0) const
    {
        // The cast gives null when the zone is of another class, and the tests use the result
        // unchecked; an index past the zones fails in at().
        return std::dynamic_pointer_cast<AudioZone>(site.Devices[device]->Zones().at(index));
    }
    // Both getters return the common IEQObject, so that values(), shapeGains() and edit() take
    // either kind of EQ.
    static std::shared_ptr<IEQObject> soundMask(const std::shared_ptr<AudioZone>& z) { return z->SoundMaskingEQ(); }
    static std::shared_ptr<IEQObject> parametric(const std::shared_ptr<AudioZone>& z) { return z->EQ(); }
    static QPushButton* button(const EQControl& c, const char* name)
    {
        // The lookup is by object name and gives null for an unknown one, which the callers
        // dereference. Renaming a button in the control therefore means renaming it here.
        return c.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    /// Every band's values as its getters show them, by position.
    static QList<EQBand::Values> values(IEQObject& eq)
    {
        // The EQ's own gain and bypass are not part of this list; tests that care about them
        // compare them separately.
        QList<EQBand::Values> all;
        for (const auto& b : eq.Bands()) {
            EQBand::Values shown;
            shown.ID = b->ID();
            shown.Type = b->Type();
            shown.Bandwidth = b->Bandwidth();
            shown.CenterFrequency = b->CenterFrequency();
            shown.Class = b->Class();
            shown.Gain = b->Gain();
            shown.Slope = b->Slope();
            all.append(shown);
        }
        return all;
    }
    /// Gives every band of `eq` a gain of its own.
    static void shapeGains(IEQObject& eq, double from)
    {
        // The gain grows for every band, including those that have none, so it depends on position
        // alone: from -6, the bands at 0, 1 and 2 get -6, -5.5 and -5.
        double gain = from;
        for (const auto& band : eq.Bands()) {
            if (band->HasGain())
                band->SetGain(gain);
            gain += 0.5;
        }
    }
    void edit(EQControl& c, std::shared_ptr<IEQObject> eq)
    {
        // The pointer is moved on into the control, and settling afterwards means that callers
        // find the renderer in place, or none for a null EQ.
        c.SetEditEQ(std::move(eq));
        settle();
    }
};

TEST_F(EQControls, TheRendererIsBuiltAfterTheDispatchAndReplacedWithTheEQ)
{
    // A control that was never given an EQ has no renderer, so callers of Renderer() must expect
    // null.
    EXPECT_FALSE(control.Renderer());
    const auto eq = parametric(first);
    control.SetEditEQ(eq);
    EXPECT_FALSE(control.Renderer()) << "built once whoever set the EQ has finished";
    EXPECT_EQ(control.BandStrips().size(), eq->Bands().size()) << "the band editors come at once";
    settle();
    ASSERT_TRUE(control.Renderer());
    EXPECT_EQ(&control.Renderer()->EQ(), eq.get());
    EXPECT_EQ(control.Renderer()->Canvas(), control.findChild<Controls::Devices::EQ::EqCanvas*>(QStringLiteral("CnvEq")));

    // Two changes within one dispatch build one renderer, for the last EQ.
    QPointer<Renderer> before = control.Renderer();
    control.SetEditEQ(soundMask(first));
    control.SetEditEQ(parametric(second));
    settle();
    // A QPointer clears itself when its object is deleted, so this shows that the old renderer is
    // really gone and not merely replaced.
    EXPECT_FALSE(before);
    EXPECT_EQ(&control.Renderer()->EQ(), parametric(second).get());

    // Stopping takes effect at once, without a dispatch in between.
    control.StopRenderer();
    EXPECT_FALSE(control.Renderer());

    // No EQ: no renderer, no band editors, and the buttons do nothing.
    edit(control, nullptr);
    EXPECT_FALSE(control.Renderer());
    EXPECT_TRUE(control.BandStrips().isEmpty());
    for (const char* name : {"BtnSetFlat", "BtnCopy", "BtnPaste"})
        EXPECT_FALSE(button(control, name)->isEnabled()) << name;
    // A disabled button ignores click(), so the methods are called directly to reach their own
    // handling of a missing EQ.
    control.SetFlat();
    control.Copy();
    control.Paste();
    control.EndNow();
    // SetFlat asks its question later than the call, so the posted work has to run before the
    // empty list of dialogs proves anything.
    settle();
    EXPECT_TRUE(host->Shown.isEmpty());
}

TEST_F(EQControls, SetFlatAsksAndResetsEveryBandOnYes)
{
    const auto eq = parametric(first);
    // Gains start at -6 and the band at 7 becomes a high-pass, so the reset has both gains and a
    // filter type to undo.
    shapeGains(*eq, -6);
    eq->Bands().at(7)->SetType(EQType::HiPass);
    edit(control, eq);
    // Taken after the EQ is on show, so the comparison below covers only what the dialog's answer
    // does.
    const auto shaped = values(*eq);

    // The answer is scripted before the click, since the host needs it as soon as the question
    // comes. Secondary is the No button.
    host->Answers = {ContentDialogResult::Secondary};
    button(control, "BtnSetFlat")->click();
    EXPECT_TRUE(host->Shown.isEmpty()) << "asked after the click returns";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return host->Shown.size() == 1; }));
    // The dialog counts as shown before its answer has been acted on. Without this step a change
    // that came late would escape the comparison.
    settle();
    const auto& asked = host->Shown.first();
    EXPECT_EQ(asked.Title, QStringLiteral("Verify"));
    EXPECT_EQ(asked.Content, QStringLiteral("Are you sure you wish to set EQ curve to flat?"));
    EXPECT_EQ(asked.DefaultButton, Platform::ContentDialogButton::Primary) << "no default named: Yes";
    EXPECT_EQ(values(*eq), shaped) << "No changes nothing";

    host->Answers = {ContentDialogResult::Primary};
    button(control, "BtnSetFlat")->click();
    // The host keeps the earlier question in its list, so the second one brings the count to 2.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return host->Shown.size() == 2; }));
    settle();
    for (const auto& band : eq->Bands()) {
        SCOPED_TRACE(band->ID());
        // Flat has two forms: a band that offers Disabled is switched to it, and one that does not
        // keeps a gain of exactly 0 dB. An empty gain would not equal 0.0, so a band without a
        // gain passes only by way of Disabled.
        if (band->Types().contains(EQType::Disabled)) {
            EXPECT_EQ(band->Type(), EQType::Disabled);
        } else {
            EXPECT_EQ(band->Gain(), 0.0);
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(EQControls, WithoutADialogHostSetFlatReportsItsError)
{
    // The fixture's host is withdrawn, so there is nobody to put the question to. The failure has
    // to reach the error handler and not end in silence.
    GUI::Messages::SetDialogHost(nullptr);
    edit(control, parametric(first));
    control.SetFlat();
    // The message comes some time after SetFlat() has returned. The list is then compared whole,
    // so a second message in it would fail the test too.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error setting EQ curve to flat")});
}

TEST_F(EQControls, CopyAndPasteBetweenTwoZonesSoundMaskingByPosition)
{
    auto from = soundMask(first);
    auto to = soundMask(second);
    // Bypass, level and band gains are all set, because a copy carries the EQ's own settings as
    // well as its bands.
    from->SetBypass(true);
    from->SetGain(-22);
    shapeGains(*from, -9);
    edit(control, from);
    // This relies on the clipboard, which is reached through a static function and not through the
    // control, being empty at this point.
    EXPECT_FALSE(button(control, "BtnPaste")->isEnabled()) << "nothing copied yet";
    button(control, "BtnCopy")->click();
    EXPECT_TRUE(button(control, "BtnPaste")->isEnabled());
    // The expected values are taken now, because `from` is released below.
    const auto copied = values(*from);

    // The copy is a value: the zone it came from may go.
    site.Root->RemoveDevice(site.Devices[0]);
    // The test gives up its own references to the source: the EQ, the zone and the entry in the
    // device list.
    from.reset();
    first.reset();
    // The list moves up by one, so from here on zone(1) would name the card frame. `to` and
    // `second` were fetched earlier and still mean the second amplifier.
    site.Devices.removeFirst();

    EQControl later;
    edit(later, to);
    later.show();
    EXPECT_TRUE(button(later, "BtnPaste")->isEnabled()) << "a control made after the copy may paste";
    QSignalSpy drawn(later.Renderer(), &Renderer::Drawn);
    button(later, "BtnPaste")->click();
    // Pasting works within the click, so the results can be read without settling.
    EXPECT_TRUE(to->Bypass());
    EXPECT_EQ(to->Gain(), -22.0);
    const auto pasted = values(*to);
    ASSERT_EQ(pasted.size(), copied.size());
    // Bands are matched by position, as the paste does it. The ID is left out of the comparison,
    // for it names a band within its own EQ.
    for (qsizetype i = 0; i < pasted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pasted[i].Gain, copied[i].Gain);
        EXPECT_EQ(pasted[i].Type, copied[i].Type);
        EXPECT_EQ(pasted[i].CenterFrequency, copied[i].CenterFrequency);
    }
    EXPECT_TRUE(later.Renderer()) << "a new renderer draws the pasted curve";
    EXPECT_EQ(&later.Renderer()->EQ(), to.get());
}

TEST_F(EQControls, PasteNeverCrossesEQKinds)
{
    // A sound-masking copy does not fit a zone's output EQ, whose gain would become the masking
    // level, nor the other way round.
    const auto output = parametric(second);
    const auto masking = soundMask(second);
    shapeGains(*output, 3);
    // The level of 4 dB is a marker: it must survive the refused paste and give way to the copied
    // level in the allowed one.
    output->SetGain(4);
    const auto outputBefore = values(*output);
    const auto maskingBefore = values(*masking);
    // values() does not cover the EQ's own gain, here the masking level, so it is remembered on
    // its own.
    const double maskingGain = masking->Gain();

    edit(control, soundMask(first));
    control.Copy();
    // The copy remembers which kind of EQ it came from, and that is what later pastes are judged
    // by.
    EXPECT_EQ(EQControl::Clipboard()->EQKind(), EQClipboard::Kind::SoundMasking);
    EQControl target;
    edit(target, output);
    EXPECT_FALSE(button(target, "BtnPaste")->isEnabled());
    // click() on a disabled button would do nothing, so Paste() is called directly to show that
    // the method refuses as well as the button.
    target.Paste();
    EXPECT_EQ(values(*output), outputBefore);
    EXPECT_EQ(output->Gain(), 4.0);

    // Copied from a parametric EQ: paste into any parametric EQ, never into sound masking.
    edit(control, parametric(first));
    control.Copy();
    // `target` still shows the output EQ and was set up before this second copy, so a new control
    // is used for the masking side.
    EQControl masked;
    edit(masked, masking);
    EXPECT_FALSE(button(masked, "BtnPaste")->isEnabled());
    masked.Paste();
    EXPECT_EQ(values(*masking), maskingBefore);
    EXPECT_EQ(masking->Gain(), maskingGain);
    target.show(); // a control shown again sees the new copy
    EXPECT_TRUE(button(target, "BtnPaste")->isEnabled());
    // Now both sides are parametric, so the level of 4 dB is replaced by that of the first zone.
    target.Paste();
    EXPECT_EQ(output->Gain(), parametric(first)->Gain());

    // The value itself refuses too.
    EXPECT_FALSE(EQControl::Clipboard()->PasteInto(*masking));
    // PasteInto() reports the refusal by returning false and must not have written some bands
    // before it did.
    EXPECT_EQ(values(*masking), maskingBefore);
}

TEST_F(EQControls, EndNowTakesTheSystemTimeOrClearsWithoutADevice)
{
    // The two times differ so that the test can tell which one is used: the EQ is shown at 8:00
    // and the button pressed at 9:30, and the end must be 9:30.
    const QDateTime shown(QDate(2024, 5, 1), QTime(8, 0));
    const QDateTime now(QDate(2024, 5, 1), QTime(9, 30));
    site.Root->SetCurrentSystemTime(shown);
    // The end of the gain ramp belongs to the sound-masking interface only, hence the cast from
    // IEQObject.
    auto masking = std::dynamic_pointer_cast<ISoundMaskEQObject>(soundMask(first));
    edit(control, soundMask(first));
    site.Root->SetCurrentSystemTime(now);
    button(control, "BtnEndNow")->click();
    EXPECT_EQ(masking->GainRampEnd(), now);

    // On a parametric EQ the button is not shown and does nothing.
    const auto output = parametric(first);
    edit(control, output);
    // This control is never shown, so isVisible() would be false whatever happened. isHidden() is
    // true only for a widget that was itself hidden.
    EXPECT_TRUE(control.findChild<QWidget*>(QStringLiteral("pnlRampEnd"))->isHidden());
    // Showing the EQ may have touched it. Cleaned here, it can only be dirty below if EndNow()
    // wrote something.
    output->MarkClean();
    control.EndNow();
    EXPECT_FALSE(dynamic_cast<GUI::QivViewModelBase*>(output.get())->IsDirty());

    // A sound-masking EQ without a device has no system time: the end is cleared.
    EqCurveTests::CurveOwner owner(nullptr);
    auto alone = std::make_shared<SoundMaskEQObject>(&owner, 0);
    // The end is filled in first, as otherwise an empty end would not show that EndNow() cleared
    // it.
    alone->SetGainRampEnd(now);
    edit(control, alone);
    control.EndNow();
    EXPECT_FALSE(alone->GainRampEnd());
}

TEST_F(EQControls, PointingAtABandsSliderSelectsItsHandle)
{
    const auto eq = parametric(first);
    shapeGains(*eq, -4);
    edit(control, eq);
    // The size gives the canvas room for the plot; a canvas that is too small draws no handles to
    // select.
    control.resize(1000, 700);
    control.show();
    settle();
    ASSERT_TRUE(control.Renderer());
    // A draw is put off by this delay, so a short one keeps the waits below far inside their
    // second.
    control.Renderer()->SetDrawDelay(std::chrono::milliseconds(5));
    const auto& strips = control.BandStrips();
    ASSERT_GE(strips.size(), 3);
    // The third band comes before the first, so the second pass has to take the selection away
    // from another band.
    for (qsizetype index : {2, 0}) {
        SCOPED_TRACE(index);
        // The spy has to exist before the event is sent, or a drawing that comes early would be
        // missed.
        QSignalSpy drawn(control.Renderer(), &Renderer::Drawn);
        QEvent enter(QEvent::Enter);
        // A synthetic Enter event stands in for the mouse, so the test does not depend on where
        // the pointer is. The band is selected at once, while the drawing follows later.
        QCoreApplication::sendEvent(strips[index]->GainSlider(), &enter);
        EXPECT_TRUE(strips[index]->Band()->IsSelected());
        ASSERT_TRUE(drawn.wait(1000));
        const auto& scene = control.Renderer()->Scene();
        ASSERT_TRUE(scene.SelBandPoint);
        // Handles are looked up by band ID and not by position in the list.
        EXPECT_EQ(*scene.SelBandPoint, scene.BandPoints.at(strips[index]->Band()->ID()));
    }
    EXPECT_FALSE(strips[2]->Band()->IsSelected()) << "its sibling gave up the selection";
}

TEST_F(EQControls, ThePhaseSwitch)
{
    edit(control, parametric(first));
    control.resize(1000, 700);
    control.show();
    settle();
    control.Renderer()->SetDrawDelay(std::chrono::milliseconds(5));
    auto* phase = control.findChild<QCheckBox*>(QStringLiteral("ChkPhase"));
    // The phase curve is recognised by its stroke colour. The scene is fetched anew on each call,
    // so the answer belongs to the latest drawing.
    const auto phaseDrawn = [this] {
        for (const auto& item : control.Renderer()->Scene().Items)
            if (const auto* path = std::get_if<Controls::Devices::EQ::ScenePath>(&item))
                if (path->Stroke == QColor::fromRgba(Controls::Devices::EQ::EqScene::BrushPhase))
                    return true;
        return false;
    };
    QSignalSpy drawn(control.Renderer(), &Renderer::Drawn);
    phase->click();
    // The renderer's flag changes within the click, but the scene still holds the old picture
    // until Drawn arrives.
    EXPECT_TRUE(control.Renderer()->ShowPhase());
    ASSERT_TRUE(drawn.wait(1000));
    EXPECT_TRUE(phaseDrawn());
    phase->click();
    // wait() needs a further signal after the earlier one, so this is the drawing made without the
    // phase.
    ASSERT_TRUE(drawn.wait(1000));
    EXPECT_FALSE(phaseDrawn());
    // A new renderer takes the switch as it stands.
    phase->click();
    control.RefreshRenderer();
    // The renderer is asked for again because the refresh has replaced it; `drawn` belongs to the
    // earlier one.
    EXPECT_TRUE(control.Renderer()->ShowPhase());
}

TEST_F(EQControls, SoundMaskingBandsAreGroupedAroundTheirFilters)
{
    const auto masking = soundMask(first);
    const auto groups = EQControl::BandGroups(*masking);
    qsizetype total = 0;
    for (const auto& group : groups)
        total += group.size();
    EXPECT_EQ(total, masking->Bands().size()) << "each band once";
    ASSERT_FALSE(groups.isEmpty());
    // A group never mixes bands with a fixed filter and others, so its first band speaks for the
    // whole group. This also needs each group to have at least one band.
    for (const auto& group : groups) {
        const bool fixed = EQControl::SoundMaskFilters(group.first());
        for (const auto& band : group)
            EXPECT_EQ(EQControl::SoundMaskFilters(band), fixed);
    }
    // The first group of fixed bands divides the list: what stands before it must be high-pass,
    // and what stands after it low-pass.
    const auto fixed = std::find_if(groups.begin(), groups.end(),
                                    [](const auto& group) { return EQControl::SoundMaskFilters(group.first()); });
    // This has to end the test on failure, since the loop below starts one past `fixed` and would
    // run beyond the end.
    ASSERT_NE(fixed, groups.end());
    for (auto group = groups.begin(); group != fixed; ++group)
        EXPECT_TRUE(EQControl::HiPassFilters(group->first()));
    for (auto group = fixed + 1; group != groups.end(); ++group)
        EXPECT_TRUE(EQControl::LoPassFilters(group->first()));

    // A parametric EQ's bands stay in one group, in order.
    const auto output = parametric(first);
    const auto one = EQControl::BandGroups(*output);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().size(), output->Bands().size());
    // No type was set here, so the places themselves count: the band at 7 is a high-pass place and
    // not a low-pass one, and the band at 8 is a low-pass place.
    EXPECT_TRUE(EQControl::HiPassFilters(output->Bands().at(7)));
    EXPECT_FALSE(EQControl::LoPassFilters(output->Bands().at(7)));
    EXPECT_TRUE(EQControl::LoPassFilters(output->Bands().at(8)));
    EXPECT_FALSE(EQControl::SoundMaskFilters(output->Bands().at(0)));
}

TEST_F(EQControls, TheGainSliderHoldsTheBandsGainUnchanged)
{
    // A card frame limits its gains; elsewhere the slider widens to hold a gain beyond ±12 dB, so
    // that showing it never writes it back clamped.
    const auto limited = zone(2)->EQ()->Bands().at(1);
    // The type is set first so that the limited band is one with a gain to show.
    limited->SetType(EQType::Peaking);
    EXPECT_EQ(EQBandStrip::GainRange(*limited), (std::pair<qint32, qint32>{-12, 12}));
    const auto output = parametric(first);
    const auto free = output->Bands().at(0);
    free->SetGain(15.5);
    // Only the end that is exceeded moves, and it goes outwards to a whole decibel: 15.5 gives 16,
    // while the lower end stays at -12.
    EXPECT_EQ(EQBandStrip::GainRange(*free), (std::pair<qint32, qint32>{-12, 16}));
    free->SetGain(-20);
    EXPECT_EQ(EQBandStrip::GainRange(*free), (std::pair<qint32, qint32>{-20, 12}));
    free->SetGain(4.3);
    // The range follows the present gain and does not stay wide: at 4.3 dB it is back to ±12.
    EXPECT_EQ(EQBandStrip::GainRange(*free), (std::pair<qint32, qint32>{-12, 12}));

    free->SetGain(15.5);
    // 15.5 lies beyond the usual range, so a slider stopping at 12 would write 12 back. Cleaned
    // now, the band shows any such write as dirty.
    dynamic_cast<GUI::QivViewModelBase*>(free.get())->MarkClean();
    edit(control, output);
    settle();
    EXPECT_EQ(free->Gain(), 15.5);
    EXPECT_FALSE(dynamic_cast<GUI::QivViewModelBase*>(free.get())->IsDirty());
    EXPECT_EQ(control.BandStrips().first()->GainSlider()->Value(), 15.5);
}

TEST_F(EQControls, Picture)
{
    const auto eq = parametric(first);
    // One row for each band by position. A frequency of 0 leaves the band's own frequency alone,
    // and gain and width count only where the band has a gain.
    const struct {
        EQType type;
        qint32 hz;
        double gain;
        double octaves;
    } shape[] = {{EQType::Peaking, 120, 4, 1.2},   {EQType::Peaking, 400, -3, 1},  {EQType::Peaking, 1000, 2, 0.8},
                 {EQType::Peaking, 2500, -5, 0.5}, {EQType::Peaking, 6000, 3, 1.5}, {EQType::Disabled, 0, 0, 0},
                 {EQType::Disabled, 0, 0, 0},      {EQType::HiPass, 60, 0, 0},      {EQType::LoPass, 14000, 0, 0}};
    // The loop ends with the shorter of the two lists, so an EQ with another number of bands is
    // neither overrun nor a failure.
    for (qsizetype i = 0; i < eq->Bands().size() && i < qsizetype(std::size(shape)); ++i) {
        const auto& band = eq->Bands().at(i);
        band->SetType(shape[i].type);
        if (shape[i].hz)
            band->SetCenterFrequency(shape[i].hz);
        // Asked only after the type is set, because whether a band has a gain depends on its type.
        if (band->HasGain()) {
            band->SetGain(shape[i].gain);
            band->SetBandwidth(shape[i].octaves);
        }
    }
    eq->Bands().at(2)->SetIsSelected(true);
    edit(control, eq);
    control.resize(1180, 760);
    control.show();
    settle();
    // Draws at once without waiting for the delay, so the screenshot has the finished curve.
    control.Renderer()->DrawEQ();
    TestSupport::saveScreenshot(control, QStringLiteral("eq-control"));

    // The same amplifier's sound masking: a gain column per fixed band.
    const auto masking = soundMask(first);
    // Each band gets a different gain, -6, -5.5, -5 and so on, so that the columns can be told
    // apart in the picture.
    shapeGains(*masking, -6);
    edit(control, masking);
    control.Renderer()->DrawEQ();
    TestSupport::saveScreenshot(control, QStringLiteral("eq-control-sound-masking"));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
