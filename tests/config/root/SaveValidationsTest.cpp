// The checks before a save, as tables over small real roots: what each finds, with its text whole.
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/controllers/RtpTransmitter.h"
#include "config/root/SaveValidations.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/stations/MicM33Template.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/TelephoneTemplate.h"
#include "logging/LocatedException.h"
#include "support/RealRoot.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ConfigurationObjects::SaveValidations;
using ConfigurationObjects::Tools::IPv4Address;
using Types::DeviceTypes;
using Finding = SaveValidations::Finding;
using Effect = Finding::Effect;
using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;

// These three helpers build an expected finding from its effect and its whole text, so that a test
// can compare complete lists and check number, order, effect and wording in one step.
Finding ask(const QString& text) { return {Effect::Ask, text}; }
Finding block(const QString& text) { return {Effect::Block, text}; }
Finding report(const QString& text) { return {Effect::Report, text}; }

// Makes the findings readable in a failure message: the effect as its number, then the text. The
// texts contain line breaks themselves, so a line of dashes separates one finding from the next.
// An empty list gives an empty string.
std::string show(const SaveValidations::Findings& findings)
{
    QStringList lines;
    for (const Finding& f : findings)
        lines.append(QString::number(int(f.Kind)) + QStringLiteral(": ") + f.Text);
    return lines.join(QStringLiteral("\n---\n")).toStdString();
}

/// A site whose controller is at 192.168.1.10/24.
TestSupport::RealSite site(std::initializer_list<TestSupport::RealDevice> devices = {}, const QString& mask = QStringLiteral("255.255.255.0"))
{
    auto built = TestSupport::BuildRealRoot(devices);
    built.Local->SetIP(QStringLiteral("192.168.1.10"));
    built.Local->SetNetmask(mask);
    built.Local->SetGateway(QStringLiteral("192.168.1.1"));
    return built;
}

// All address errors share one question, so the lines are joined with a blank line between them.
// The space before the first line and the one after the last belong to the text, and the
// comparison is exact.
QString ipQuestion(const QStringList& lines)
{
    return QStringLiteral("The following IP errors are present in the system: \n\n ") + lines.join(QStringLiteral("\n\n")) +
           QStringLiteral(" \n\n Continue?");
}

// The address is passed in rather than read from the device, because one device can have several
// addresses examined, and a bridge's CobraNet address is held apart from its IP.
QString outOfRange(const DevicePtr& device, const QString& address)
{
    return QStringLiteral("Device (") + device->DisplayString() + QStringLiteral(") IP: ") + address + QStringLiteral(" is not in the system IP range.");
}

TEST(SaveValidations, RangesMatchComparesTheNetworkPartsUnderTheMask)
{
    struct Row {
        const char* a;
        const char* b;
        const char* mask;
        bool match;
    };
    const Row rows[] = {
        {"192.168.1.10", "192.168.200.5", "255.255.0.0", true},
        {"192.168.1.10", "192.168.200.5", "255.255.255.0", false},
        {"10.0.0.1", "10.0.0.254", "255.255.255.0", true},
        {"10.0.0.1", "10.0.1.1", "255.255.254.0", true},
        {"10.0.0.1", "10.0.2.1", "255.255.254.0", false},
        {"1.2.3.4", "9.8.7.6", "0.0.0.0", true},
        {"1.2.3.4", "1.2.3.5", "255.255.255.255", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " " + row.b + " " + row.mask);
        // RangesMatch takes the bytes of the addresses, not their text, so the address pair and
        // the mask all go through the same parser first.
        const auto bytes = [](const char* text) { return IPv4Address::Parse(QString::fromLatin1(text)).GetAddressBytes(); };
        EXPECT_EQ(SaveValidations::RangesMatch(bytes(row.a), bytes(row.b), bytes(row.mask)), row.match);
    }
}

TEST(SaveValidations, IpRangeAsksOnceAboutEveryAddressOutsideTheSubnet)
{
    // A case describes one change to an otherwise consistent site. Both functions receive the
    // site, because the expected lines contain display strings that are known only once the
    // devices exist.
    struct Case {
        const char* name;
        /// Null: 255.255.255.0.
        QString mask;
        std::function<void(TestSupport::RealSite&)> arrange;
        /// The lines of the question; none: no question.
        std::function<QStringList(TestSupport::RealSite&)> lines;
    };
    const Case cases[] = {
        {"a gateway 0.0.0.0 gives no line", {}, [](auto& s) { s.Local->SetGateway(QStringLiteral("0.0.0.0")); }, {}},
        {"a gateway elsewhere", {}, [](auto& s) { s.Local->SetGateway(QStringLiteral("10.0.0.1")); },
         [](auto&) { return QStringList{QStringLiteral("Gateway and System IP not in the same subnet.")}; }},
        {"the DHCP range elsewhere", {},
         [](auto& s) {
             s.Local->SetEnableDhcpServer(true);
             s.Local->SetDhcpLowRange(QStringLiteral("192.168.2.100"));
             s.Local->SetDhcpHighRange(QStringLiteral("192.168.2.200"));
         },
         [](auto&) {
             return QStringList{QStringLiteral("DHCP Low Range and System IP not in the same subnet."),
                                QStringLiteral("DHCP High Range and System IP not in the same subnet.")};
         }},
        {"a device in a /16", QStringLiteral("255.255.0.0"), [](auto& s) { s.Devices[0]->SetIP(QStringLiteral("192.168.200.5")); }, {}},
        {"a device outside a /24", {}, [](auto& s) { s.Devices[0]->SetIP(QStringLiteral("192.168.200.5")); },
         [](auto& s) { return QStringList{outOfRange(s.Devices[0], QStringLiteral("192.168.200.5"))}; }},
        {"a device at 0.0.0.0 or blank", {},
         [](auto& s) {
             // The two devices cover two ways of having no address, the zero address and an empty
             // text. Neither may add a line to the question.
             s.Devices[0]->SetIP(QStringLiteral("0.0.0.0"));
             s.Devices[1]->SetIP(QString());
         },
         {}},
        {"a blank mask looks no further", QStringLiteral(" "), [](auto& s) { s.Devices[0]->SetIP(QStringLiteral("10.9.9.9")); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null mask in the table stands for the default. The blank mask of the last case is a
        // single space, which is not null, so it reaches the controller as it is.
        auto s = site({{DeviceTypes::StationM33, 5, std::nullopt}, {DeviceTypes::StationM33, 6, std::nullopt}},
                      c.mask.isNull() ? QStringLiteral("255.255.255.0") : c.mask);
        c.arrange(s);
        const auto found = SaveValidations::ValidateIpRange(*s.Root);
        // A case whose last entry is {} holds an empty function, which tests as false and means
        // that no finding is expected. Otherwise the lines are made here, after arrange, so the
        // display strings are those the validation saw.
        if (!c.lines)
            EXPECT_TRUE(found.isEmpty()) << show(found);
        else
            EXPECT_EQ(found, SaveValidations::Findings{ask(ipQuestion(c.lines(s)))}) << show(found);
    }
}

TEST(SaveValidations, IpRangeExaminesTheRightAddressesOfEachDevice)
{
    auto s = site({{DeviceTypes::SignGroup, std::nullopt, std::nullopt},
                   {DeviceTypes::AudioBridgeCobranet, std::nullopt, std::nullopt},
                   {DeviceTypes::WEMBO, std::nullopt, std::nullopt}});
    const DevicePtr sign = s.Devices[0];
    const DevicePtr bridge = s.Devices[1];
    const DevicePtr wembo = s.Devices[2];
    sign->SetIP(QStringLiteral("10.1.1.1"));                  // never examined
    bridge->SetIP(QStringLiteral("10.2.2.2"));                // not one of a bridge's addresses
    bridge->SetLocalCobraNetIP(QStringLiteral("10.3.3.3"));   // its backup is missing: "0.0.0.0", skipped
    bridge->SetBackupLocalCobraNetIP(std::nullopt);
    wembo->SetIP(QStringLiteral("10.4.4.4"));
    // The speaker is asked for its addresses only after SetIP, so the list holds them as the
    // validation will find them, and the test need not know how many there are.
    const QStringList wemboAddresses = wembo->AllIpAddresses();

    // The findings follow the order of the devices: nothing for the sign group, then the bridge,
    // then the speaker.
    QStringList lines{outOfRange(bridge, QStringLiteral("10.3.3.3"))};
    for (const QString& address : wemboAddresses) {
        // The expected text leaves out zero and blank addresses just as the validation does, for a
        // speaker may list addresses that are not set.
        if (address == QLatin1String("0.0.0.0") || address.trimmed().isEmpty())
            continue;
        // Each examined address of this device type gives two entries in a row, the range error
        // and then the advice, so two addresses would give four lines.
        lines.append(outOfRange(wembo, address));
        lines.append(QStringLiteral("Device (") + wembo->DisplayString() +
                     QStringLiteral("): In order to return it to the WQR subnet, you must use Halvora Software."));
    }
    // One line from the bridge and two from at least one speaker address make three. Without this
    // check a speaker with no usable address would leave the loop empty, and the comparison would
    // show nothing about it.
    ASSERT_GE(lines.size(), 3) << "the speaker's own address is examined";
    const auto found = SaveValidations::ValidateIpRange(*s.Root);
    EXPECT_EQ(found, SaveValidations::Findings{ask(ipQuestion(lines))}) << show(found);
}

TEST(SaveValidations, IpRangeStopsAtAnAddressThatIsNoneAndFailsOnTheControllersOwn)
{
    // A device's own addresses are IPv4 addresses by construction; a bridge's CobraNet address is text.
    auto s = site({{DeviceTypes::StationM33, 5, std::nullopt}, {DeviceTypes::AudioBridgeCobranet, std::nullopt, std::nullopt}});
    // This address alone would lead to a question. It is there to show that the line already
    // gathered is dropped once a later address cannot be parsed.
    s.Devices[0]->SetIP(QStringLiteral("10.9.9.9"));
    // Three parts instead of four make this text no IPv4 address. The expected result is a single
    // finding that blocks and quotes the text as it was entered.
    s.Devices[1]->SetLocalCobraNetIP(QStringLiteral("192.168.1"));
    const auto found = SaveValidations::ValidateIpRange(*s.Root);
    EXPECT_EQ(found, SaveValidations::Findings{block(QStringLiteral("Error parsing Device (") + s.Devices[1]->DisplayString() +
                                                     QStringLiteral(") IP: 192.168.1"))})
        << show(found) << "no question";

    // The second site has no devices, so the exception can come only from the controller's own
    // settings. A bad device address becomes a finding, while a bad mask of the controller ends
    // the check with an exception.
    auto bad = site();
    bad.Local->SetNetmask(QStringLiteral("255.255.0"));
    EXPECT_THROW(SaveValidations::ValidateIpRange(*bad.Root), Logging::LocatedException);
}

TEST(SaveValidations, ActionsOfDeviceTypesNoDeviceHasAreNotValidated)
{
    auto s = site({{DeviceTypes::StationM33, 5, std::nullopt}});
    // A repeated message without an interval is invalid wherever it is.
    const auto invalid = [&](std::optional<DeviceTypes> inputType) {
        // Each call adds one more invalid action to the same root and returns it, so that the
        // expected text can use its display string.
        auto action = std::make_shared<ConfigurationObjects::MorvAction>(s.Root.get(), s.Root.get());
        action->SetType(Types::ActionTypes::TTS);
        action->SetPlayCount(quint8(0));
        action->SetInputType(inputType);
        s.Root->AddAction(action);
        return action;
    };
    // This action stays in the root for the rest of the test. The second validation therefore sees
    // both actions and still has to pass over this one.
    invalid(DeviceTypes::StationM19);
    EXPECT_TRUE(SaveValidations::ValidateActions(*s.Root).isEmpty()) << "no StationM19 is configured";

    // An action without an input type is tied to no device type, so the filter does not apply and
    // its error is found.
    const auto action = invalid(std::nullopt);
    const auto found = SaveValidations::ValidateActions(*s.Root);
    // The assertion ends the test here if the list is empty, since found[0] is read next.
    ASSERT_EQ(found.size(), 1) << show(found);
    EXPECT_EQ(found[0].Kind, Effect::Ask);
    EXPECT_EQ(found[0].Text, QStringLiteral("The following action errors were detected: \n") + s.Root->DisplayString() + QStringLiteral(": <") +
                                 action->DisplayString() + QStringLiteral(">\n Must provide a repeat interval.\n Continue?"));
}

TEST(SaveValidations, DevicesAreValidatedUnlessDisabled)
{
    auto s = site({{DeviceTypes::StationM33, 5, std::nullopt}, {DeviceTypes::StationM33, 6, std::nullopt}});
    // An octet ends at 255, so 300 makes both addresses invalid in the same way. Only the disabled
    // flag tells the two devices apart, and it must account for the single finding.
    s.Devices[0]->SetIP(QStringLiteral("300.1.1.1"));
    s.Devices[1]->SetIP(QStringLiteral("300.1.1.2"));
    s.Devices[1]->SetDisabled(true);
    const auto found = SaveValidations::ValidateDevices(*s.Root);
    ASSERT_EQ(found.size(), 1) << show(found);
    EXPECT_EQ(found[0].Kind, Effect::Ask);
    // Only the start and the end of the text are compared; the wording of the device's own errors
    // in between is left open.
    const QString head = QStringLiteral("The following device errors were detected: \n<") + s.Devices[0]->DisplayString() + QStringLiteral(">\n ");
    EXPECT_TRUE(found[0].Text.startsWith(head)) << show(found);
    EXPECT_TRUE(found[0].Text.endsWith(QStringLiteral(" Continue?"))) << show(found);
    EXPECT_FALSE(found[0].Text.contains(QStringLiteral("\n Continue?"))) << "no line break before the question";
    // The angle brackets are part of the search because they mark the heading of a device's entry
    // in the text.
    EXPECT_FALSE(found[0].Text.contains(u'<' + s.Devices[1]->DisplayString() + u'>')) << "the disabled device";
}

TEST(SaveValidations, LoginsAndTelephoneTemplatesBlockWithTheirErrors)
{
    auto s = site();
    auto login = std::make_shared<ConfigurationObjects::MicPassword>(s.Root.get());
    login->SetPassword(QStringLiteral("12"));
    s.Root->AddMicPassword(login);
    const auto logins = SaveValidations::ValidateMicPasswords(*s.Root);
    // An invalid login blocks the save, where invalid devices and actions only ask whether to
    // continue.
    ASSERT_EQ(logins.size(), 1) << show(logins);
    EXPECT_EQ(logins[0].Kind, Effect::Block);
    EXPECT_TRUE(logins[0].Text.startsWith(QStringLiteral("The following mic password errors were detected: \n") + login->DisplayString() +
                                          QStringLiteral(":\n ")))
        << show(logins);
    EXPECT_TRUE(logins[0].Text.endsWith(QStringLiteral("\n Please fix these errors before proceeding."))) << show(logins);

    // Without a telephone interface the SIP settings are not the save's business.
    ASSERT_EQ(s.Root->SipConfiguration()->LocalTelDevice(), nullptr);
    // No template has been added yet, so the empty result speaks for the SIP settings alone.
    EXPECT_TRUE(SaveValidations::ValidateTelData(*s.Root).isEmpty());

    // Only the first invalid template is reported.
    auto first = std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(s.Root.get());
    auto second = std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(s.Root.get());
    // Both templates are made invalid in the same way, so each would be reported if it stood
    // alone. The single finding below shows that the check ends with the first.
    first->SetDescription(std::nullopt);
    second->SetDescription(std::nullopt);
    s.Root->AddTelephoneTemplate(first);
    s.Root->AddTelephoneTemplate(second);
    const auto telephone = SaveValidations::ValidateTelData(*s.Root);
    ASSERT_EQ(telephone.size(), 1) << show(telephone);
    EXPECT_EQ(telephone[0].Kind, Effect::Block);
    const QString head = QStringLiteral("Error(s) in Telephone Template (") + first->DisplayString() + QStringLiteral(")\n\nDescription: ");
    EXPECT_TRUE(telephone[0].Text.startsWith(head)) << show(telephone);
    EXPECT_TRUE(telephone[0].Text.endsWith(QStringLiteral("\n\nPlease fix these errors before saving."))) << show(telephone);
}

TEST(SaveValidations, RtpTransmittersEndpointGroupsNeed)
{
    auto s = site({{DeviceTypes::IPEndpointGroup, std::nullopt, std::nullopt}});
    // Removes whatever transmitters the built controller came with, so the first check sees none
    // regardless of the defaults.
    s.Local->Transmitters().Clear();
    const QString text = QStringLiteral("IP Endpoint Group is defined, but no QIVNet+ Transmitters are defined. QIVNet+ Audio will not be "
                                        "available to these devices.");
    EXPECT_EQ(SaveValidations::ValidateRtpSetup(*s.Root), SaveValidations::Findings{report(text)});
    // A transmitter with nothing configured is enough to end the report, since the check asks
    // whether there are any.
    s.Local->Transmitters().Add(std::make_shared<ConfigurationObjects::RtpTransmitter>(s.Local.get()));
    EXPECT_TRUE(SaveValidations::ValidateRtpSetup(*s.Root).isEmpty()) << "a transmitter serves the group";
}

TEST(SaveValidations, SoundcardsWithoutAnAddressAreReported)
{
    // The owner -1 places the card under the local controller. The next line confirms this,
    // because a card missing from that list would make the later empty result meaningless.
    auto s = site({{DeviceTypes::PCI_1, std::nullopt, -1}});
    ASSERT_EQ(s.Local->DeviceList().size(), 1);
    s.Devices[0]->SetIP(QStringLiteral("0.0.0.0"));
    const QString name = s.Devices[0]->DisplayString();
    EXPECT_EQ(SaveValidations::ValidateSoundcardAddresses(*s.Root),
              SaveValidations::Findings{report(name + QStringLiteral(" has an improperly defined IP address.  Please define an IP address for ") + name)});
    // The same card with an address gives no finding, so the report above came from the zero
    // address and not from the card's type.
    s.Devices[0]->SetIP(QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(SaveValidations::ValidateSoundcardAddresses(*s.Root).isEmpty());
}

TEST(SaveValidations, StationTemplateButtonsNeedAFunction)
{
    using namespace ConfigurationObjects::MicTemplates::StationM33;
    struct Case {
        const char* name;
        std::function<void(MicM33Button&)> arrange;
        /// The reason; empty: the template passes.
        QString reason;
    };
    // Each reason begins with the bracket that closes the template's name, because the expected
    // text is put together from the opening words, the display string and the reason. For the
    // first case it ends as "<name>. Must provide an action, scrollbox, entry code or logout."
    const Case cases[] = {
        {"nothing at all", [](MicM33Button&) {}, QStringLiteral(">. Must provide an action, scrollbox, entry code or logout.")},
        {"logout only", [](MicM33Button& b) { b.SetIsLogout(true); }, {}},
        {"an entry code", [](MicM33Button& b) { b.SetEntryCode(12); }, {}},
        {"a scroll box without items",
         [](MicM33Button& b) {
             auto box = std::make_shared<MicM33ScrollBox>(&b);
             box->SetTitle(QStringLiteral("Floors"));
             b.SetScrollBox(box);
         },
         QStringLiteral(">. All Scroll Boxes must have at least one action defined.")},
        {"an item without code or action",
         [](MicM33Button& b) {
             auto box = std::make_shared<MicM33ScrollBox>(&b);
             box->SetTitle(QStringLiteral("Floors"));
             // The item is left as constructed, with neither code nor action. The box now has an
             // item, so the reason moves on from the missing action of the case before to the item
             // itself.
             box->AddScrollItem(std::make_shared<MicM33ScrollItem>(box.get()));
             b.SetScrollBox(box);
         },
         QStringLiteral(">. All Scroll Items must define either an entry code or an action.")},
        {"an item with an entry code",
         [](MicM33Button& b) {
             auto box = std::make_shared<MicM33ScrollBox>(&b);
             box->SetTitle(QStringLiteral("Floors"));
             // The two failing box cases leave the width unset, and their expected reasons still
             // speak only of the items.
             box->SetWidth(200);
             auto item = std::make_shared<MicM33ScrollItem>(box.get());
             item->SetEntryCode(40);
             box->AddScrollItem(item);
             b.SetScrollBox(box);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = site();
        auto stationTemplate = std::make_shared<ConfigurationObjects::MicTemplates::StationM33::MicM33Template>(s.Root.get());
        stationTemplate->SetDescription(QStringLiteral("Lobby"));
        auto sound = std::make_shared<MicM33Button>(stationTemplate.get());
        // A logout button passes by itself, as the second case shows. Placed first, it makes the
        // validation go on to the second button, and any finding must come from the tested one.
        sound->SetIsLogout(true);
        auto tested = std::make_shared<MicM33Button>(stationTemplate.get());
        stationTemplate->AddButton(sound);
        stationTemplate->AddButton(tested);
        // The button is changed after it was added to the template. Both refer to the same object,
        // so the validation sees the change.
        c.arrange(*tested);
        s.Root->AddMicM33Template(stationTemplate);
        const auto found = SaveValidations::ValidateStationTemplates(*s.Root);
        if (c.reason.isEmpty())
            EXPECT_TRUE(found.isEmpty()) << show(found);
        else
            EXPECT_EQ(found, SaveValidations::Findings{block(QStringLiteral("Invalid item in mic template <") + stationTemplate->DisplayString() + c.reason)})
                << show(found);
    }
}

TEST(SaveValidations, TheSoundcardIsOfferedAFreeAddressInsideTheSubnet)
{
    struct Case {
        const char* name;
        const char* controller;
        const char* mask;
        QStringList taken;
        std::optional<QString> proposed;
    };
    const Case cases[] = {
        {"the next free after the controller", "192.168.1.10", "255.255.255.0", {"192.168.1.11", "192.168.1.12"}, "192.168.1.13"},
        {"round to the start, never the broadcast", "192.168.1.253", "255.255.255.0", {"192.168.1.254"}, "192.168.1.1"},
        {"never out of the subnet", "10.0.0.1", "255.255.255.252", {"10.0.0.2"}, std::nullopt},
        {"a subnet of one", "10.0.0.1", "255.255.255.255", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = site();
        for (const QString& address : c.taken) {
            auto device = std::make_shared<ConfigurationObjects::Devices::Device>(s.Root.get(), DeviceTypes::StationM33);
            s.Root->AddDevice(device);
            // The address is set after the device has joined the root, so the search has to go by
            // the addresses as they are when it is called.
            device->SetIP(address);
        }
        const auto proposed = SaveValidations::FreeSoundcardAddress(*s.Root, IPv4Address::Parse(QString::fromLatin1(c.controller)),
                                                                    IPv4Address::Parse(QString::fromLatin1(c.mask)));
        // A missing proposal is compared as an empty optional, equal to the table's nullopt. The
        // explicit optional is needed because a QString and nullopt have no common type for the
        // conditional.
        EXPECT_EQ(proposed ? std::optional<QString>(proposed->ToString()) : std::nullopt, c.proposed);
    }

    // Another controller's address is taken too; a mask with a gap names no subnet.
    auto s = site();
    auto remote = std::make_shared<ConfigurationObjects::Controllers::RemoteMorvController>(s.Root.get());
    remote->SetIP(QStringLiteral("192.168.1.11"));
    s.Root->AddController(remote);
    EXPECT_EQ(SaveValidations::FreeSoundcardAddress(*s.Root, IPv4Address(192, 168, 1, 10), IPv4Address(255, 255, 255, 0)),
              IPv4Address(192, 168, 1, 12));
    EXPECT_THROW(SaveValidations::FreeSoundcardAddress(*s.Root, IPv4Address(192, 168, 1, 10), IPv4Address(255, 0, 255, 0)),
                 Logging::LocatedException);
}

} // namespace
