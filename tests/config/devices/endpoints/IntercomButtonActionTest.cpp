/*
 * Checks an intercom button's action: its dial string, the global action and event it refers to,
 * its record and its copy. The button belongs to a real Device, not a fake one, because some of
 * the written settings come from there. Values go in through setters or ParseModel and come back
 * through getters or ApplyToModel. The two sides can differ, since dial text is filtered and
 * global action fields are hidden while the action type does not use them.
 */
#include "config/devices/Device.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "strings/ApplicationStrings.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::IntercomButtonAction;
using Types::IntercomButtonActionType;

class IntercomButtons : public ::testing::Test {
protected:
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<ConfigurationObjects::Devices::Device> device =
        std::make_shared<ConfigurationObjects::Devices::Device>(root.get(), Types::DeviceTypes::IPEndpointGroup);
    // Declared last since it is built from device, which in turn is built from root. The 3 is its
    // button number.
    IntercomButtonAction button{device.get(), 3};
};

TEST_F(IntercomButtons, NumbersToDialKeepOnlyDialCharacters)
{
    // ASCII digits and the signs | , # * are kept. Spaces, hyphens, brackets and letters go, as do
    // the digits of another script. An absent text reads back as an empty one.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QStringLiteral("101|102,103"), QStringLiteral("101|102,103")},
        {QStringLiteral(" 1-0 (1) a#*"), QStringLiteral("101#*")},
        {QStringLiteral("١٢"), QString()},
        {std::nullopt, QString()},
    };
    for (const auto& [text, kept] : cases) {
        // Clears what the previous case left, as "x" filters to nothing, so old digits cannot be
        // mistaken for the result of the next call.
        button.SetNumbersToDial(QStringLiteral("x"));
        button.SetNumbersToDial(text);
        EXPECT_EQ(button.NumbersToDial(), kept) << text.value_or("none").toStdString();
    }
    button.SetNumbersToDial(QStringLiteral("12"));
    button.MarkClean();
    // "1-2" differs from the stored "12", so the button becomes dirty although the filtered result
    // is the same.
    button.SetNumbersToDial(QStringLiteral("1-2"));
    EXPECT_TRUE(button.IsDirty()) << "compared before filtering";
}

TEST_F(IntercomButtons, GlobalActionCountsOnlyWhileTheButtonSwitchesOne)
{
    Model::IntercomButtonAction record;
    record.ActionType = IntercomButtonActionType::NormalRequest;
    record.GlobalActionID = 4;
    record.ActiveState = Types::LogicStates::On;
    button.ParseModel(record);
    EXPECT_EQ(button.GlobalActionID(), std::nullopt);
    EXPECT_EQ(button.ActiveState(), std::nullopt);
    Model::IntercomButtonAction written;
    button.ApplyToModel(written);
    EXPECT_EQ(written.GlobalActionID, std::nullopt);
    EXPECT_EQ(written.ActiveState, std::nullopt);

    // The change of type alone brings 4 and On into view, so parsing had kept them while the
    // getters and the written record showed nothing.
    button.SetActionType(IntercomButtonActionType::ActivateDeactivateGlobalAction);
    EXPECT_EQ(button.GlobalActionID(), 4);
    EXPECT_EQ(button.ActiveState(), Types::LogicStates::On);
    auto global = std::make_shared<TestSupport::FakeGlobalAction>(root.get());
    root->GlobalActionStore.Append(global);
    button.SetGlobalAction(global);
    EXPECT_EQ(button.GlobalAction(), global);
}

TEST_F(IntercomButtons, AChangedEventIsAnEditOfTheButton)
{
    auto event = std::make_shared<TestSupport::FakeEvent>(root.get(), 12, QStringLiteral("Fire"));
    // The button stores the event's number, 12, so the event has to be in the root's list for
    // EventToStart to find it.
    root->EventList.append(event);
    button.MarkClean();
    button.SetEventToStart(event);
    EXPECT_EQ(button.EventIDToStart(), 12);
    EXPECT_TRUE(button.IsDirty());
    EXPECT_EQ(button.EventToStart(), event);
    button.SetEventToStart(nullptr);
    EXPECT_EQ(button.EventIDToStart(), 0) << "none stores 0";
    EXPECT_EQ(button.EventToStart(), nullptr);
}

TEST_F(IntercomButtons, RecordsCarryTheDeviceIntercomSettings)
{
    device->SetIntercomAnnouncementClassID(5);
    device->SetIntercomRequestAcknowledgementToneID(6);
    Model::IntercomButtonAction record;
    record.ActionType = IntercomButtonActionType::DialNumber;
    // The record's 2 replaces the 3 from the constructor, as the display text shows.
    record.ButtonNumber = 2;
    record.EventIDToStart = 8;
    record.NumbersToDial = QStringLiteral("1a2");
    record.IntercomAnnouncementClassID = 77;
    button.ParseModel(record);
    EXPECT_EQ(button.NumbersToDial(), "12");
    Model::IntercomButtonAction written;
    button.ApplyToModel(written);
    EXPECT_EQ(written.ButtonNumber, 2);
    EXPECT_EQ(written.ActionType, IntercomButtonActionType::DialNumber);
    EXPECT_EQ(written.EventIDToStart, 8);
    EXPECT_EQ(written.IntercomAnnouncementClassID, 5) << "the device's, not the record's";
    // The record that was read never set this one; the 6 comes from the device.
    EXPECT_EQ(written.IntercomRequestAcknowledgementToneID, 6);
    EXPECT_EQ(button.DisplayString(), device->DisplayString() + ": Button 2");
}

TEST_F(IntercomButtons, DialNumberChecks)
{
    using Strings = Types::ApplicationStrings;
    using Mode = Types::SipConfigurationModes;
    const auto isExtension = [](const QString& number) { return number == QStringLiteral("200"); };
    struct Case {
        const char* numbers;
        Mode mode;
        std::optional<QString> expected;
    };
    // The numbers pass through the setter first, so two spaces arrive as an empty text. A star is
    // refused for internal calls but allowed through trunking. "101|200" fails on its second
    // number, while "101,102|103" contains nothing the predicate reports.
    const Case cases[] = {
        {"  ", Mode::InternalOnly, Strings::Error_MustProvideNumberToDial()},
        {"*5550123", Mode::InternalOnly, Strings::Error_NoStarInNumbersToDial()},
        {"*5550123", Mode::ExternalViaTrunking, std::nullopt},
        {"101|200", Mode::InternalOnly, Strings::Error_CannotDialDirectOrPromptingExtensions()},
        {"101,102|103", Mode::InternalOnly, std::nullopt},
    };
    button.SetActionType(IntercomButtonActionType::DialNumber);
    for (const auto& c : cases) {
        button.SetNumbersToDial(QString::fromLatin1(c.numbers));
        EXPECT_EQ(IntercomButtonAction::ValidateDialNumbers(button, c.mode, isExtension), c.expected) << c.numbers;
    }
    // An empty number is accepted here because the check applies to buttons that dial.
    button.SetActionType(IntercomButtonActionType::StartEvent);
    button.SetNumbersToDial(QString());
    EXPECT_EQ(IntercomButtonAction::ValidateDialNumbers(button, Mode::InternalOnly, isExtension), std::nullopt);
}

TEST_F(IntercomButtons, CloneBelongsToTheNewDevice)
{
    auto other = std::make_shared<ConfigurationObjects::Devices::Device>(root.get(), Types::DeviceTypes::IPEndpointGroup);
    button.SetActionType(IntercomButtonActionType::DialNumber);
    button.SetNumbersToDial(QStringLiteral("42"));
    auto copy = button.Clone(other.get());
    EXPECT_EQ(copy->ParentDevice(), other.get());
    // The button number is copied, while the owner comes from the argument and not from the
    // original.
    EXPECT_EQ(copy->ButtonNumber(), 3);
    EXPECT_EQ(copy->NumbersToDial(), "42");
}

} // namespace
