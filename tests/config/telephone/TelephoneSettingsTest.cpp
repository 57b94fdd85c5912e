// The dial-out and advanced telephone settings forms over the dial-out actions and the telephone
// interface.

#include "TelephoneFixture.h"

#include "config/telephone/AdvancedPhoneSettingsViewModel.h"
#include "config/telephone/DialoutViewModel.h"
#include "support/FakeTake.h"

#include <QSignalSpy>

namespace TelephoneTests {
namespace {

using ConfigurationObjects::Telephone::AdvancedPhoneSettingsViewModel;
using ConfigurationObjects::Telephone::DialoutViewModel;

// Holds both forms over one root, with three chimes and a second announcement class to choose
// from. The constructor adds neither a telephone interface nor dial-out actions, because some
// tests check the forms without them; the others add what they need.
class TelephoneSettingsTest : public TelephoneFixture {
protected:
    TelephoneSettingsTest()
    {
        for (qint32 id : {21, 22, 23})
            root->ChimeStore.Append(std::make_shared<TestSupport::FakeTake>(id, QStringLiteral("Chime %1").arg(id)));
        root->AnnouncementClassStore.Append(other);
    }

    /// The three dial-out actions.
    void addDialoutActions()
    {
        // telephoneAction creates the telephone interface on first use, so a test that calls this
        // has the device too. The actions are kept so that tests can look behind the form at what
        // was written.
        intercom = telephoneAction(113, ActionTypes::Intercom);
        live = telephoneAction(114, ActionTypes::Live);
        delayed = telephoneAction(115, ActionTypes::Delayed);
    }
    // Returns the store's own object, so tests can compare takes by pointer; an unknown ID gives
    // null.
    std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> chime(qint32 id)
    {
        for (const auto& take : root->ChimeStore)
            if (take->ID() == id)
                return take;
        return nullptr;
    }

    // Its ID 2 differs from the telephone class's 1, so a change of class shows in an action's
    // AnncClassID.
    std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> other =
        std::make_shared<TestSupport::FakeAnnouncementClass>(2, 20, QStringLiteral("Paging"));
    std::shared_ptr<MorvAction> intercom;
    std::shared_ptr<MorvAction> live;
    std::shared_ptr<MorvAction> delayed;
    // Both forms are built while the root has no device and no actions, yet must work with those
    // added later, so they have to look them up on use.
    DialoutViewModel dialout{root.get()};
    AdvancedPhoneSettingsViewModel advanced{root.get()};
};

// The five numbers, each with what it reads without a telephone interface and with one that has
// stored nothing, and the device property a change marks.
struct NumberCase {
    // The form's name for the value. The prefix "Dialout" also tells the tests which form to use,
    // so a new row must follow that pattern.
    const char* Property;
    // Differs from DeviceDefault for the repeat count (5 against 3) and the noise floor (5000
    // against 2500), which shows whether the form or the device answered.
    double Fallback;
    double DeviceDefault;
    const char* DeviceProperty;
};
const NumberCase numberCases[] = {
    {"DialoutRingingTimeoutSeconds", 60, 60, "DialoutRingingTimeoutSeconds"},
    {"DialoutUserInactivityTimeoutSeconds", 5, 5, "DialoutUserInactivityTimeoutSeconds"},
    {"MenuRepeatCount", 5, 3, "PhoneMenuRepeatCount"},
    {"NoiseFloorLevel", 5000, 2500, "PhoneNoiseFloorLevel"},
    {"EchoCancellationTimeMilliseconds", 500, 500, "PhoneEchoCancellationTimeMS"},
};

TEST_F(TelephoneSettingsTest, WithoutATelephoneInterfaceTheFallbacksShowAndEditsDoNothing)
{
    for (const NumberCase& c : numberCases) {
        SCOPED_TRACE(c.Property);
        QObject& form = QByteArray(c.Property).startsWith("Dialout") ? static_cast<QObject&>(dialout) : advanced;
        EXPECT_EQ(form.property(c.Property).toDouble(), c.Fallback);
        // The form is known here only as a QObject, so the signal has to be named by its text
        // signature.
        QSignalSpy changes(&form, SIGNAL(PropertyChanged(QString)));
        // A value that would show if it were kept: the repeat count is set to 12 and must still
        // read 5.
        form.setProperty(c.Property, c.Fallback + 7);
        EXPECT_EQ(form.property(c.Property).toDouble(), c.Fallback);
        EXPECT_EQ(changes.count(), 0);
    }
}

TEST_F(TelephoneSettingsTest, AChangedValueIsStoredOnTheDeviceAndMarksItDirty)
{
    auto device = telephoneInterface();
    for (const NumberCase& c : numberCases) {
        SCOPED_TRACE(c.Property);
        QObject& form = QByteArray(c.Property).startsWith("Dialout") ? static_cast<QObject&>(dialout) : advanced;
        // The device answers its own default, not the form's fallback.
        EXPECT_EQ(form.property(c.Property).toDouble(), c.DeviceDefault);

        // Clears what creating the device or the previous row left behind, so that the dirty flag
        // reflects only the next write. Writing the value already in force must not set it.
        device->MarkClean();
        form.setProperty(c.Property, c.DeviceDefault);
        EXPECT_FALSE(device->IsDirty());

        QSignalSpy formChanges(&form, SIGNAL(PropertyChanged(QString)));
        QSignalSpy deviceChanges(device.get(), &GUI::QivViewModelBase::PropertyChanged);
        // Two above the default is a real change, so the value, the dirty flag and the
        // notifications of both objects must follow.
        form.setProperty(c.Property, c.DeviceDefault + 2);
        EXPECT_EQ(form.property(c.Property).toDouble(), c.DeviceDefault + 2);
        EXPECT_TRUE(device->IsDirty());
        // Looks for one emission with this name and allows others beside it.
        EXPECT_TRUE(deviceChanges.contains({QString::fromLatin1(c.DeviceProperty)}));
        EXPECT_TRUE(formChanges.contains({QString::fromLatin1(c.Property)}));
    }
    // The repeat count went from 3 to 5, which is also the form's fallback, so only reading the
    // device proves that it was stored.
    EXPECT_EQ(device->PhoneMenuRepeatCount(), 5);
}

TEST_F(TelephoneSettingsTest, CancelRestoresEveryDialoutValue)
{
    addDialoutActions();
    telephoneInterface();
    // These four are set before the edit and the rest left alone, so cancelling must restore
    // chosen values as well as unset ones.
    dialout.SetLiveAnnouncementClass(root->TelephoneClass);
    dialout.SetDelayedDialoutChime(chime(21));
    dialout.SetDelayedPlayCount(2);
    dialout.SetIntercomDialoutTone(chime(22));

    dialout.BeginEdit();
    dialout.SetIntercomAnnouncementClass(other);
    dialout.SetIntercomDialoutChime(chime(23));
    // Goes the opposite way to most of the edits: a chosen tone is cleared, and cancelling must
    // bring chime 22 back.
    dialout.SetIntercomDialoutTone(nullptr);
    dialout.SetIntercomDialoutMonitoringTone(chime(21));
    dialout.SetLiveAnnouncementClass(other);
    dialout.SetLiveDialoutChime(chime(22));
    dialout.SetDelayedAnnouncementClass(other);
    dialout.SetDelayedDialoutChime(chime(23));
    dialout.SetDelayedPlayCount(4);
    dialout.SetDelayedRepeatInterval(10);
    dialout.SetDialoutRingingTimeoutSeconds(90);
    dialout.SetDialoutUserInactivityTimeoutSeconds(20);
    // The edit reaches the action at once, so cancelling has to write the old values back, not
    // merely drop pending ones.
    EXPECT_EQ(live->AnncClassID(), 2);
    dialout.CancelEdit();

    // Never set in this test: an action that names no class takes the root's telephone class, and
    // must do so again after the cancel.
    EXPECT_EQ(dialout.IntercomAnnouncementClass(), root->TelephoneClass);
    EXPECT_EQ(dialout.IntercomDialoutChime(), nullptr);
    EXPECT_EQ(dialout.IntercomDialoutTone(), chime(22));
    EXPECT_EQ(dialout.IntercomDialoutMonitoringTone(), nullptr);
    EXPECT_EQ(dialout.LiveAnnouncementClass(), root->TelephoneClass);
    EXPECT_EQ(live->AnncClassID(), 1);
    EXPECT_EQ(dialout.LiveDialoutChime(), nullptr);
    EXPECT_EQ(dialout.DelayedAnnouncementClass(), root->TelephoneClass);
    EXPECT_EQ(dialout.DelayedDialoutChime(), chime(21));
    EXPECT_EQ(dialout.DelayedPlayCount(), quint8(2));
    EXPECT_EQ(dialout.DelayedRepeatInterval(), std::nullopt);
    // Nothing was stored for the two timeouts before the edit, so they return to the device's
    // defaults of 60 and 5.
    EXPECT_EQ(dialout.DialoutRingingTimeoutSeconds(), 60);
    EXPECT_EQ(dialout.DialoutUserInactivityTimeoutSeconds(), 5);
}

TEST_F(TelephoneSettingsTest, CancelRestoresTheAdvancedSettings)
{
    auto device = telephoneInterface();
    advanced.BeginEdit();
    advanced.SetMenuRepeatCount(9);
    advanced.SetNoiseFloorLevel(100);
    advanced.SetEchoCancellationTimeMilliseconds(1000);
    advanced.CancelEdit();
    // Back to the device's default of 3, not the form's fallback of 5.
    EXPECT_EQ(device->PhoneMenuRepeatCount(), 3);
    EXPECT_EQ(device->PhoneNoiseFloorLevel(), 2500);
    EXPECT_EQ(device->PhoneEchoCancellationTimeMS(), 500);
}

TEST_F(TelephoneSettingsTest, TheFormsWriteThroughToTheActions)
{
    addDialoutActions();
    dialout.SetIntercomDialoutTone(chime(22));
    EXPECT_EQ(intercom->DialoutToneID(), 22);
    dialout.SetIntercomDialoutTone(nullptr);
    // A null take clears the stored ID to nullopt instead of leaving 22 or writing a zero.
    EXPECT_EQ(intercom->DialoutToneID(), std::nullopt);
    EXPECT_EQ(dialout.IntercomDialoutTone(), nullptr);

    // The tone edits above have already changed this action, so it is cleaned to let the chime
    // alone account for the dirty flag.
    intercom->MarkClean();
    dialout.SetIntercomDialoutChime(chime(21));
    // The chime is stored in the action's chime slot, whereas the tone has an ID property of its
    // own.
    EXPECT_EQ(intercom->ChimeSlot()->ItemID(), 21);
    EXPECT_TRUE(intercom->IsDirty());

    // A delayed dial-out action that plays live answers no play count and no repeat interval.
    delayed->SetType(ActionTypes::Live);
    EXPECT_EQ(dialout.DelayedPlayCount(), std::nullopt);
    EXPECT_EQ(dialout.DelayedRepeatInterval(), std::nullopt);
}

TEST_F(TelephoneSettingsTest, WithoutTheActionsTheFieldsAreEmptyAndEditsDoNothing)
{
    // With no action to write to, a setter must neither keep the value nor announce a change.
    QSignalSpy changes(&dialout, &GUI::QivViewModelBase::PropertyChanged);
    dialout.SetIntercomAnnouncementClass(other);
    dialout.SetLiveDialoutChime(chime(21));
    dialout.SetDelayedPlayCount(3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(dialout.IntercomAnnouncementClass(), nullptr);
    EXPECT_EQ(dialout.LiveDialoutChime(), nullptr);
    EXPECT_EQ(dialout.DelayedPlayCount(), std::nullopt);
    // The titles depend on neither the device nor the actions.
    EXPECT_EQ(dialout.DisplayString(), QStringLiteral("Dialout"));
    EXPECT_EQ(advanced.DisplayString(), QStringLiteral("Advanced Phone Settings"));
}

} // namespace
} // namespace TelephoneTests
