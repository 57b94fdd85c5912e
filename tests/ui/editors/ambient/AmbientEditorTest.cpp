// The ambient editor over real devices: what it shows for each device and mode, what the operator's
// choices write, and that showing an ambient writes nothing.

#include "config/devices/ambient/BrantisAmbient.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbient.h"
#include "config/devices/ambient/interfaces/ICrovelAmbient.h"
#include "core/Messages.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/ScriptedDialogHost.h"
#include "support/Screenshots.h"
#include "ui/editors/ambient/AmbientEditor.h"
#include "ui/editors/ambient/BrantisNoiseSensorPicker.h"
#include "ui/editors/ambient/BrantisOneNoiseSensorPicker.h"
#include "ui/editors/ambient/SensorSite.h"
#include "ui/editors/zones/LevelSlider.h"
#include "ui/editors/zones/VUMeter.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::AmbientEditor;
using Controls::Devices::CalibrateStartEventArgs;
using Controls::Devices::LevelSlider;
using Controls::Devices::VUMeter;
using ConfigurationObjects::Devices::Device;
namespace AI = ConfigurationObjects::Devices::Ambient::Interfaces;
namespace DI = ConfigurationObjects::Devices::Interfaces;
using Types::AmbientMode;
using Types::DeviceTypes;

// Shows ambients of a real device tree in an AmbientEditor and checks both directions: what its
// named child controls display, and what a click or choice writes back to the ambient. The site
// part supplies the devices, the fixture adds the editor and lookups by object name, and the
// dialog fixture further down adds a context and a scripted dialog host. Tests usually put the
// ambient into a mode first, then hand it to the editor, then read or operate the controls. Where
// a test changes the ambient behind a filled editor, it calls MatchControls before looking again.
struct AmbientSite : TestSupport::SensorSite {
    std::shared_ptr<Device> pelko = site.Devices[4];
    std::shared_ptr<Device> card = site.Devices[5];
    std::shared_ptr<Device> dusko = site.Devices[6];

    // The zone must implement IAmbientOwner, because the cast result is used without a check, and
    // index must be below the device's zone count. The ambient itself may be of any kind, so
    // callers cast further when they need slave or sensor members.
    AmbientEditor::AmbientPtr ambientOf(const std::shared_ptr<Device>& device, int index = 0) const
    {
        return std::dynamic_pointer_cast<AI::IAmbientOwner>(device->Zones().at(index))->Ambient();
    }
};

// The site is a base class and the editor a member, so the site is built first and destroyed last.
// The devices therefore outlive the editor that shows them. Each test gets a new fixture and with
// it a new site.
struct AmbientEditorTest : ::testing::Test, AmbientSite {
    AmbientEditor editor;

    template <class W>
    W* named(const char* name) const
    {
        // A name that no child of type W carries gives null, and the callers use the result
        // directly, so renaming a control in the editor means renaming it here.
        return editor.findChild<W*>(QString::fromLatin1(name));
    }
    bool shown(const char* name) const { return named<QWidget>(name)->isVisibleTo(&editor); }
    // Entries in list order, so a test can check the sequence of the offered zones as well as
    // their presence.
    QStringList slaveTexts() const
    {
        QStringList texts;
        auto* slaves = named<QComboBox>("CmbSlaves");
        for (int i = 0; i < slaves->count(); ++i)
            texts << slaves->itemText(i);
        return texts;
    }
    // The slave list shows zones by this text, which lets a test find an entry without knowing its
    // position.
    static QString zoneText(const std::shared_ptr<Device>& device, int index)
    {
        return std::dynamic_pointer_cast<GUI::IQivViewModelBase>(device->Zones().at(index))->DisplayString();
    }
};

// One row per kind of device. Visibility and enabling are separate columns because the sensor
// button can be shown and still be disabled when the mode is not Automatic.
TEST_F(AmbientEditorTest, TheDeviceDecidesTheSensorButtonMeterAndSlider)
{
    struct Case {
        const char* Name;
        std::shared_ptr<Device> Of;
        bool SensorButton, GainScale, Slider, SensorsInAutomatic;
    };
    const Case cases[] = {
        {"Brantis frame", amp, true, false, true, true},
        {"network amplifier", pelko, false, true, true, false},
        {"card frame (a Dante type)", card, true, true, false, true},
        {"Dusko Dante", dusko, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new editor for each row, so nothing shown for the previous device can carry over.
        AmbientEditor fresh;
        auto ambient = ambientOf(c.Of);
        ASSERT_NE(ambient, nullptr);
        ambient->SetMode(AmbientMode::Automatic);
        fresh.SetEditAmbient(ambient);
        auto* meter = fresh.findChild<VUMeter*>(QStringLiteral("VuAmbientOut"));
        auto* button = fresh.findChild<QPushButton*>(QStringLiteral("BtnAssignSensors"));
        // isHidden looks at the widget's own flag. The editor is never shown here, so isVisible
        // would be false for every control and tell nothing.
        EXPECT_EQ(!button->isHidden(), c.SensorButton);
        EXPECT_EQ(!fresh.findChild<LevelSlider*>(QStringLiteral("SldOverall"))->isHidden(), c.Slider) << "shown or collapsed, whether its group shows or not";
        // All five properties together make up the gain scale. For a row that expects false it is
        // enough that one of them differs.
        EXPECT_EQ(meter->UpperBound() == 20 && meter->LowerBound() == 0 && meter->GreenCutoff() == 10 &&
                      meter->YellowCutoff() == 15 && meter->Caption1() == QStringLiteral("Gain"),
                  c.GainScale);
        EXPECT_EQ(button->isEnabled(), c.SensorsInAutomatic);
        // The mode is set on the ambient, not through the radio buttons, so MatchControls has to
        // run before the button is read again.
        for (AmbientMode other : {AmbientMode::Fixed, AmbientMode::Slaved}) {
            ambient->SetMode(other);
            fresh.MatchControls();
            EXPECT_FALSE(button->isEnabled()) << "only an automatic zone picks sensors";
        }
        EXPECT_EQ(fresh.EditDevice(), static_cast<DI::IDevice*>(c.Of.get()));
        EXPECT_EQ(fresh.ParentSystem(), site.Root.get());
    }
}

// Runs on two kinds that store the slave differently: the Brantis ambient keeps a zone ID and a
// device ID, the network amplifier's ambient a zone ID alone.
TEST_F(AmbientEditorTest, TheSlaveListOffersOtherAutomaticZonesOnly)
{
    for (const auto& device : {amp, pelko}) {
        SCOPED_TRACE(device->DisplayString().toStdString());
        ASSERT_GE(device->Zones().size(), 4);
        // Zones 0, 1 and 3 become automatic and zone 2 fixed; zone 0 then turns into the slaved
        // zone being edited. That leaves 1 and 3 as candidates among the first four.
        for (int i = 0; i < 4; ++i)
            ambientOf(device, i)->SetMode(i == 2 ? AmbientMode::Fixed : AmbientMode::Automatic);
        auto edited = ambientOf(device, 0);
        edited->SetMode(AmbientMode::Slaved);
        if (auto* brantis = dynamic_cast<AI::IBrantisAmbient*>(edited.get())) {
            brantis->SetSlaveZoneID(device->Zones().at(3)->ID());
            brantis->SetSlaveDeviceID(device->ID());
        } else {
            dynamic_cast<AI::ICrovelAmbient*>(edited.get())->SetSlaveZoneID(device->Zones().at(3)->ID());
        }
        // The slave is stored before the ambient is shown, so the selection checked below comes
        // from the stored IDs and not from a choice in the list.
        editor.SetEditAmbient(edited);
        const QStringList offered = slaveTexts();
        EXPECT_FALSE(offered.contains(zoneText(device, 0))) << "never the zone itself";
        EXPECT_FALSE(offered.contains(zoneText(device, 2))) << "never a zone that is not automatic";
        // Only the first two entries are compared, since the loop above sets no mode for zones
        // past index 3 and a device may have more of them.
        EXPECT_EQ(offered.mid(0, 2), (QStringList{zoneText(device, 1), zoneText(device, 3)}));
        EXPECT_EQ(named<QComboBox>("CmbSlaves")->currentText(), zoneText(device, 3));
        EXPECT_TRUE(named<QComboBox>("CmbSlaves")->isEnabled());
        EXPECT_TRUE(named<QRadioButton>("RdoSlave")->isChecked());
        EXPECT_FALSE(named<QRadioButton>("RdoAutomatic")->isChecked());

        // The stored slave stops being automatic: nothing is selected.
        ambientOf(device, 3)->SetMode(AmbientMode::Fixed);
        // Zone 3 drops out of the candidates, so the stored ID matches no entry. A combo box
        // reports an empty selection as index -1.
        editor.MatchControls();
        EXPECT_EQ(named<QComboBox>("CmbSlaves")->currentIndex(), -1);
        ambientOf(device, 3)->SetMode(AmbientMode::Automatic);
    }
}

// The choice is made by setting the combo box's index, and the result is read from the ambient.
// What can be stored depends on the interface the ambient implements.
TEST_F(AmbientEditorTest, ChoosingASlaveStoresWhatTheKindKeeps)
{
    struct Case {
        const char* Name;
        std::shared_ptr<Device> Of;
    };
    for (const Case& c : {Case{"Brantis", amp}, Case{"network amplifier", pelko}, Case{"card frame", card}}) {
        SCOPED_TRACE(c.Name);
        // Zone 1 has to be automatic before the editor fills its list, or the text search further
        // down finds nothing.
        ambientOf(c.Of, 1)->SetMode(AmbientMode::Automatic);
        auto edited = ambientOf(c.Of, 0);
        edited->SetMode(AmbientMode::Slaved);
        AmbientEditor fresh;
        fresh.SetEditAmbient(edited);
        // Clears the marks left by the mode changes above. Whatever is dirty afterwards comes from
        // the choice in the list, which the card frame's branch relies on.
        site.Root->MarkClean();
        auto* slaves = fresh.findChild<QComboBox*>(QStringLiteral("CmbSlaves"));
        const int index = slaves->findText(zoneText(c.Of, 1));
        // findText gives -1 for a missing text, and setting that index would clear the selection
        // instead of choosing the zone.
        ASSERT_GE(index, 0);
        // A combo box signals a change only when the index differs from the current one, so the
        // zone must not be selected already.
        slaves->setCurrentIndex(index);
        const qint32 zoneId = c.Of->Zones().at(1)->ID();
        if (auto* brantis = dynamic_cast<AI::IBrantisAmbient*>(edited.get())) {
            EXPECT_EQ(brantis->SlaveZoneID(), zoneId);
            EXPECT_EQ(brantis->SlaveDeviceID(), c.Of->ID());
        } else if (auto* crovel = dynamic_cast<AI::ICrovelAmbient*>(edited.get())) {
            EXPECT_EQ(crovel->SlaveZoneID(), zoneId);
        } else {
            EXPECT_TRUE(site.Root->GetDirtyObjects().isEmpty()) << "a card frame's ambient has no slave to store";
        }
    }
}

TEST_F(AmbientEditorTest, FilterPresetsSetAttackAndRelease)
{
    struct Case {
        const char* Button;
        qint32 Attack, Release;
    };
    auto edited = ambientOf(amp);
    editor.SetEditAmbient(edited);
    // The presets run one after another on the same ambient, so each has to overwrite both values
    // of the one before: 7 and 10 become 3 and 4, then 1 and 2.
    for (const Case& c : {Case{"BtnFilterSlow", 7, 10}, Case{"BtnFilterMedium", 3, 4}, Case{"BtnFilterFast", 1, 2}}) {
        SCOPED_TRACE(c.Button);
        named<QPushButton>(c.Button)->click();
        EXPECT_EQ(edited->AttackSeconds(), c.Attack);
        EXPECT_EQ(edited->ReleaseSeconds(), c.Release);
    }
}

// Filling the radio buttons from an ambient must not count as the operator choosing a mode. The
// first half proves that with sensors still stored, the second half makes the real choice.
TEST_F(AmbientEditorTest, ShowingAnAmbientChangesNothingAndChoosingFixedReleases)
{
    for (AmbientMode mode : {AmbientMode::Fixed, AmbientMode::Slaved}) {
        SCOPED_TRACE(int(mode));
        // A separate site for each mode, because the second half releases the sensors and the next
        // pass needs them held again.
        AmbientSite s;
        // The link has two sides: assign sets the sensor's zone and the group's owner,
        // storedAmbient the IDs in the ambient. Both are needed for the release to be visible on
        // both.
        s.assign(s.amp, 0, 1);
        s.assign(s.amp, 0, 2);
        auto edited = s.storedAmbient({1, 2});
        // Has to follow storedAmbient, which sets the mode to Automatic. SetMode leaves the sensor
        // IDs in place, so the ambient now is fixed or slaved and still holds sensors 1 and 2.
        edited->SetMode(mode);
        // Without this the setup's own changes would show up in the check for dirty objects.
        s.site.Root->MarkClean();
        AmbientEditor fresh;
        fresh.SetEditAmbient(edited);
        EXPECT_TRUE(fresh.findChild<QRadioButton*>(mode == AmbientMode::Fixed ? QStringLiteral("RdoFixed") : QStringLiteral("RdoSlave"))
                        ->isChecked());
        EXPECT_EQ(edited->Mode(), mode);
        EXPECT_EQ(std::dynamic_pointer_cast<AI::IBrantisAmbient>(edited)->NoiseSensorIDs().items(), (QList<qint32>{1, 2}));
        EXPECT_EQ(s.sensor(1)->SensorZone(), s.zone(s.amp, 0));
        EXPECT_TRUE(s.site.Root->GetDirtyObjects().isEmpty()) << "opening the form marks nothing unsaved";

        // The operator's choice releases the sensors.
        fresh.findChild<QRadioButton*>(QStringLiteral("RdoAutomatic"))->click();
        EXPECT_EQ(edited->Mode(), AmbientMode::Automatic);
        // This button was checked from the start, and clicking a checked radio button does not
        // toggle it. Going through Automatic first makes this click a real change of mode, and
        // that releases both sensors.
        fresh.findChild<QRadioButton*>(mode == AmbientMode::Fixed ? QStringLiteral("RdoFixed") : QStringLiteral("RdoSlave"))->click();
        EXPECT_EQ(edited->Mode(), mode);
        EXPECT_TRUE(std::dynamic_pointer_cast<AI::IBrantisAmbient>(edited)->NoiseSensorIDs().isEmpty());
        EXPECT_EQ(s.sensor(1)->SensorZone(), nullptr);
        EXPECT_EQ(s.sensor(2)->SensorZone(), nullptr);
    }
}

// Both buttons raise a signal with the take and the zone number as they stand at the click. The
// test collects them in one list, which also proves their order.
TEST_F(AmbientEditorTest, CalibrateAndTestCarryTheStoredTakeAndTheZone)
{
    // Must come before SetEditAmbient, which is when the editor reads the take.
    site.Local->SetCalibrationTake(17);
    auto edited = ambientOf(amp);
    editor.SetEditAmbient(edited);
    EXPECT_EQ(editor.CalibrationTake(), 17) << "read from the local controller when the ambient is shown";
    QList<std::pair<QString, CalibrateStartEventArgs>> raised;
    // The lambdas hold the local list by reference while the connections last as long as the
    // editor, so the editor must not raise these signals once the test body has ended.
    QObject::connect(&editor, &AmbientEditor::CalibrateStart, &editor, [&](AmbientEditor* sender, const CalibrateStartEventArgs& a) {
        EXPECT_EQ(sender, &editor);
        raised.append({QStringLiteral("calibrate"), a});
    });
    QObject::connect(&editor, &AmbientEditor::TestStart, &editor,
                     [&](AmbientEditor*, const CalibrateStartEventArgs& a) { raised.append({QStringLiteral("test"), a}); });
    named<QPushButton>("BtnCalibrate")->click();
    // Changes the editor's take between the clicks. The arguments already raised keep 17, and only
    // the next ones carry 18.
    editor.SetCalibrationTake(18);
    named<QPushButton>("BtnTest")->click();
    ASSERT_EQ(raised.size(), 2);
    EXPECT_EQ(raised[0].first, QStringLiteral("calibrate"));
    EXPECT_EQ(raised[0].second.CalibrationTake(), 17);
    EXPECT_EQ(raised[0].second.ZoneNumber(), amp->Zones().at(0)->ZoneNumber());
    EXPECT_EQ(raised[1].first, QStringLiteral("test"));
    EXPECT_EQ(raised[1].second.CalibrationTake(), 18);

    // An ambient without a zone raises nothing; neither does an editor nobody listens to.
    ConfigurationObjects::Devices::Ambient::BrantisAmbient orphan(nullptr);
    // The orphan lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a local object.
    editor.SetEditAmbient(std::shared_ptr<AI::IAmbient>(&orphan, [](AI::IAmbient*) {}));
    EXPECT_EQ(editor.EditZone(), nullptr);
    EXPECT_EQ(editor.EditDevice(), nullptr);
    named<QPushButton>("BtnCalibrate")->click();
    // Still the two signals from before, so the click on the orphan added none.
    EXPECT_EQ(raised.size(), 2);
    // Takes the orphan out of the editor, which belongs to the fixture and outlives this local.
    editor.SetEditAmbient(nullptr);
    AmbientEditor unheard;
    unheard.SetEditAmbient(edited);
    // Calls the handler with nothing connected. There is no value to check; the point is that it
    // returns.
    unheard.btnCalibrate_Click();
}

// The group depends on the kind of context alone: hidden without one, hidden for the in-memory
// one, shown for the connected one and hidden again on the way back.
TEST_F(AmbientEditorTest, TheOnlineGroupFollowsTheContext)
{
    auto* group = named<QWidget>("GrpOnline");
    // The editor is not on screen, so isVisibleTo asks whether the group would show if the editor
    // did.
    EXPECT_FALSE(group->isVisibleTo(&editor)) << "no context yet";
    Repositories::InMemoryMorvContext offline(site.Root);
    editor.SetContext(&offline);
    EXPECT_FALSE(group->isVisibleTo(&editor));
    // An online context that has loaded nothing and talks to nobody.
    Repositories::ConnectedMorvContext online(site.Root);
    editor.SetContext(&online);
    EXPECT_TRUE(group->isVisibleTo(&editor));
    EXPECT_EQ(editor.ConnectedContext(), online.Connected());
    editor.SetContext(&offline);
    EXPECT_FALSE(group->isVisibleTo(&editor));
    // The editor was given plain pointers to contexts that are local to this test, so it lets go
    // of them before they are destroyed.
    editor.SetContext(nullptr);
}

// Adds what the sensor dialogs need: a context to open them with, and a scripted host in place of
// the shared dialog host, so messages are recorded there.
struct AmbientSensorDialogs : AmbientEditorTest {
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Read while the fixture is constructed, before SetUp installs the scripted host. Reading it
    // later would save the scripted host as the one to restore.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    TestSupport::FakeConnectedMorvContext context{site.Root};

    void SetUp() override { GUI::Messages::SetDialogHost(host); }
    // The host is shared by the whole process, so later tests would otherwise keep getting this
    // one. TearDown also runs after a failed ASSERT.
    void TearDown() override { GUI::Messages::SetDialogHost(previousHost); }

    // The dialog of class D once it shows; each dialog is named after its class.
    template <class D>
    D* openDialog()
    {
        // The class name includes its namespaces; the part after the last colon is the object
        // name, so Controls::Devices::BrantisNoiseSensorPicker gives BrantisNoiseSensorPicker.
        const QString name = QString::fromLatin1(D::staticMetaObject.className()).section(u':', -1);
        // The dialog may need several rounds of events to appear. After 50 rounds the answer is
        // null, which a test can also use to show that nothing opened.
        for (int i = 0; i < 50; ++i) {
            QCoreApplication::processEvents();
            if (D* dialog = TestSupport::findTopLevel<D>(name))
                return dialog;
        }
        return nullptr;
    }
    // Lets a closed dialog disappear. processEvents alone does not carry out deleteLater requests
    // made outside a running event loop, so they are sent explicitly.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// The handler is called directly instead of through a click, so it can also be tried for the
// network amplifier, whose button is hidden.
TEST_F(AmbientSensorDialogs, TheSensorButtonOpensTheKindsDialog)
{
    auto brantis = ambientOf(amp);
    brantis->SetMode(AmbientMode::Automatic);
    editor.SetEditAmbient(brantis);
    editor.btnAssignSensors_Click();
    EXPECT_EQ(openDialog<Controls::Devices::BrantisNoiseSensorPicker>(), nullptr) << "nothing without a context";

    editor.SetContext(&context);
    editor.btnAssignSensors_Click();
    // A QPointer turns null when its object is destroyed, so the check after settle can tell that
    // the dialog was deleted and not just closed.
    const QPointer<Controls::Devices::BrantisNoiseSensorPicker> picker = openDialog<Controls::Devices::BrantisNoiseSensorPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->EditAmbient(), brantis);
    EXPECT_EQ(picker->Context(), &context);
    picker->SecondaryButton()->click();
    settle();
    EXPECT_EQ(picker, nullptr) << "the dialog is gone once it closed";

    // The local name hides the fixture's device of the same name, hence the explicit this.
    auto card = ambientOf(this->card);
    editor.SetEditAmbient(card);
    editor.btnAssignSensors_Click();
    const QPointer<Controls::Devices::BrantisOneNoiseSensorPicker> cardPicker =
        openDialog<Controls::Devices::BrantisOneNoiseSensorPicker>();
    ASSERT_NE(cardPicker, nullptr);
    EXPECT_EQ(cardPicker->EditAmbient(), card);
    cardPicker->resize(760, 420);
    TestSupport::saveScreenshot(*cardPicker, QStringLiteral("card-frame-sensor-picker"));
    cardPicker->PrimaryButton()->click();
    settle();
    EXPECT_EQ(cardPicker, nullptr);

    editor.SetEditAmbient(ambientOf(pelko));
    editor.btnAssignSensors_Click();
    settle();
    // Covers the whole test: neither the two pickers nor the network amplifier's click put
    // anything on the scripted host.
    EXPECT_TRUE(host->Shown.isEmpty());
}

// Has no expectations; its result is the saved image. The levels and the status text are set so
// that the meters and the online group have something to show.
TEST_F(AmbientSensorDialogs, Picture)
{
    // Gives the edited zone another automatic zone, so the slave list is not empty.
    ambientOf(amp, 1)->SetMode(AmbientMode::Automatic);
    auto edited = ambientOf(amp);
    edited->SetMode(AmbientMode::Automatic);
    editor.SetContext(&context);
    editor.SetEditAmbient(edited);
    editor.SetProgramLevel(-20);
    editor.SetSensorLevel(62);
    editor.SetAmbientOutLevel(-12);
    editor.SetCalibrationStatus(QStringLiteral("Calibrating zone 1..."));
    editor.resize(640, 520);
    editor.show();
    TestSupport::saveScreenshot(editor, QStringLiteral("ambient-editor"));
}

} // namespace
