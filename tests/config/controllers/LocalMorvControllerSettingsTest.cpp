// The local controller's own settings: the stored defaults, the network addresses it derives, the
// front-panel password, the address change it tells the root about and the checks of its form.
#include "ControllerFixture.h"

#include "core/annotations/AnnotationValidator.h"
#include "strings/ApplicationStrings.h"
#include "support/TestViewModel.h"

using ConfigurationObjects::Controllers::LocalMorvController;
using GUI::DataAnnotations::AnnotationValidator;

namespace {

using ControllerFixtures::ControllerTest;

using LocalSettingsTest = ControllerTest;

/// The messages the validator files under `member`.
QStringList failuresOf(LocalMorvController& controller, const QString& member)
{
    // One failure can name several members, as the DHCP order check does, so it is looked up by
    // containment and may turn up under more than one name.
    QStringList texts;
    for (const auto& failure : AnnotationValidator::Validate(controller)) {
        if (failure->MemberNames().contains(member))
            texts.append(failure->ErrorMessage());
    }
    return texts;
}

// The defaults are filled in by the getters on first read. That must neither mark the controller
// nor raise an event, or merely showing it in a form would ask for a save.
TEST_F(LocalSettingsTest, ANewControllerReadsItsDefaultsAndStoresThemSilently)
{
    local->MarkClean();
    TestSupport::NotificationRecorder changes(*local);
    EXPECT_EQ(local->SystemNumber(), 1);
    EXPECT_EQ(local->SmtpPort(), 25);
    EXPECT_EQ(local->WCFPort(), 80);
    EXPECT_EQ(local->CalibrationTake(), 7770);
    EXPECT_EQ(local->Netmask(), QStringLiteral("0.0.0.0"));
    // The unset address and netmask are both four zeros. With no network bits in the mask, each
    // byte of the broadcast address becomes 255.
    EXPECT_EQ(local->Broadcast(), QStringLiteral("255.255.255.255"));
    EXPECT_EQ(local->LCDPassword(), QStringLiteral("6284"));
    EXPECT_EQ(local->Transmitters().View().size(), 8);
    EXPECT_EQ(local->DhcpLowRange(), std::nullopt) << "the DHCP server is off";
    EXPECT_FALSE(local->GetIsDirty());
    EXPECT_TRUE(changes.Events.isEmpty()) << changes.Events.join(u',').toStdString();

    // The defaults are real values by now and go into the record, although no setter was called.
    Model::MorvController record;
    local->ApplyToModel(record);
    EXPECT_EQ(record.Netmask, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(record.SystemNumber, 1);
    EXPECT_EQ(record.LCDPassword, QStringLiteral("6284"));
}

// Each broadcast byte is the address byte with the bits outside the netmask set: 16 with mask 240
// gives 16 + 15 = 31. The high end is the broadcast address with 254 as its last byte. The low end
// adds half the host part in the first byte that has one, and zeros follow: 16 + 7 = 23, so
// 172.23.0.0.
TEST_F(LocalSettingsTest, BroadcastAndDhcpRangeFollowTheAddressAndNetmaskByteByByte)
{
    struct Case {
        std::optional<QString> Ip;
        std::optional<QString> Netmask;
        QString Broadcast;
        std::optional<QString> Low;
        std::optional<QString> High;
    };
    // Stands for no value. The range has no default when the address or the netmask is four zeros
    // or can't be read, while the broadcast address still has a fallback.
    const std::optional<QString> blank;
    const QList<Case> cases{
        {"10.1.2.3", "255.255.255.0", "10.1.2.255", "10.1.2.127", "10.1.2.254"},
        {"192.168.1.10", "255.255.0.0", "192.168.255.255", "192.168.127.0", "192.168.255.254"},
        {"172.16.5.9", "255.240.0.0", "172.31.255.255", "172.23.0.0", "172.31.255.254"},
        {"0.0.0.0", "255.255.255.0", "0.0.0.255", blank, blank},
        {"10.1.2.3", "0.0.0.0", "255.255.255.255", blank, blank},
        {"10.1.2.3", std::nullopt, "255.255.255.255", blank, blank},
        {"10.1.2.3", "", "255.255.255.255", blank, blank},
        {"controller", "255.255.255.0", "255.255.255.255", blank, blank},
        {"10.1.2.3", "255.255.255.0.1", "255.255.255.255", blank, blank},
    };
    for (const auto& c : cases) {
        auto controller = std::make_shared<LocalMorvController>(root.get());
        controller->SetIP(c.Ip);
        controller->SetNetmask(c.Netmask);
        // The range ends read as none while the server is off, so it has to run for the two range
        // columns to mean anything.
        controller->SetEnableDhcpServer(true);
        const auto name = (c.Ip.value_or("none") + " / " + c.Netmask.value_or("none")).toStdString();
        EXPECT_EQ(controller->Broadcast(), c.Broadcast) << name;
        EXPECT_EQ(controller->DhcpLowRange(), c.Low) << name;
        EXPECT_EQ(controller->DhcpHighRange(), c.High) << name;
    }
}

TEST_F(LocalSettingsTest, TheDhcpRangeDefaultsAreStoredOnceAndOnlyWhileTheServerRuns)
{
    local->SetIP(QStringLiteral("10.1.2.3"));
    local->SetNetmask(QStringLiteral("255.255.255.0"));
    local->MarkClean();
    TestSupport::NotificationRecorder changes(*local);
    local->SetEnableDhcpServer(true);
    // The controller was clean, so the dirty mark is announced first, then the switch and the two
    // ends whose defaults depend on it.
    EXPECT_EQ(changes.Events, (QStringList{"IsDirty", "EnableDhcpServer", "DhcpLowRange", "DhcpHighRange"}));
    // This read works out the low end and stores it, which is why the address change that follows
    // no longer moves it.
    EXPECT_EQ(local->DhcpLowRange(), QStringLiteral("10.1.2.127"));
    local->SetIP(QStringLiteral("10.9.9.9"));
    EXPECT_EQ(local->DhcpLowRange(), QStringLiteral("10.1.2.127")) << "not worked out again";
    // Blank text counts as no value, so the next read works out the end afresh, now from the
    // address 10.9.9.9.
    local->SetDhcpHighRange(QStringLiteral("  "));
    EXPECT_EQ(local->DhcpHighRange(), QStringLiteral("10.9.9.254")) << "a blank end takes the default again";

    local->SetEnableDhcpServer(false);
    Model::MorvController record;
    local->ApplyToModel(record);
    EXPECT_TRUE(record.DisableDhcpServer);
    EXPECT_EQ(record.DhcpLowRange, std::nullopt);
    EXPECT_EQ(record.DhcpHighRange, std::nullopt);
}

// The checks run in order and stop at the first failure: a missing start, then a missing end, then
// the order. Equal ends are a range of one address and pass, and a stopped server isn't checked at
// all.
TEST_F(LocalSettingsTest, ARunningDhcpServerNeedsBothEndsInOrder)
{
    const QString start = Types::ApplicationStrings::Error_MustProvideStartRange();
    const QString end = Types::ApplicationStrings::Error_MustProvideDhcpEndRange();
    const QString order = Types::ApplicationStrings::Error_DhcpRangeOutOfOrder();
    struct Case {
        bool Enabled;
        std::optional<QString> Low;
        std::optional<QString> High;
        QString Message;
        QStringList Members;
    };
    const QList<Case> cases{
        {false, "10.0.0.9", "10.0.0.5", {}, {}},
        {false, std::nullopt, std::nullopt, {}, {}},
        {true, std::nullopt, std::nullopt, start, {"DhcpLowRange"}},
        {true, "10.0.0.1", std::nullopt, end, {"DhcpHighRange"}},
        {true, " ", "10.0.0.1", start, {"DhcpLowRange"}},
        {true, "10.0.0.5", "10.0.0.5", {}, {}},
        {true, "10.0.0.9", "10.0.0.5", order, {"DhcpLowRange", "DhcpHighRange"}},
        {true, "10.0.0.1", "200.0.0.1", {}, {}},
        {true, "10.0.1.0", "10.0.0.255", order, {"DhcpLowRange", "DhcpHighRange"}},
        {true, "ten", "10.0.0.1", {}, {}},
    };
    for (const auto& c : cases) {
        // With the address never set no default range applies.
        auto controller = std::make_shared<LocalMorvController>(root.get());
        controller->SetEnableDhcpServer(c.Enabled);
        controller->SetDhcpLowRange(c.Low);
        controller->SetDhcpHighRange(c.High);
        const auto result = LocalMorvController::ValidateLocalController(*controller);
        const auto name = (c.Low.value_or("none") + " to " + c.High.value_or("none")).toStdString();
        // A null result means the form passed, so it is turned into an empty message and an empty
        // member list for comparing.
        EXPECT_EQ(result ? result->ErrorMessage() : QString(), c.Message) << name;
        EXPECT_EQ(result ? result->MemberNames() : QStringList(), c.Members) << name;
    }
}

// One to four digits are filled up with zeros on the left, as 42 becomes 0042. Blank input brings
// back the default. Anything else is refused: the password stays as it was and the refusal is
// remembered for the form to report.
TEST_F(LocalSettingsTest, TheFrontPanelPasswordTakesOneToFourDigitsAndRefusesTheRest)
{
    struct Case {
        std::optional<QString> Given;
        QString Stored;
        bool Refused;
    };
    const QList<Case> cases{
        {"7", "0007", false},
        {"42", "0042", false},
        {"0012", "0012", false},
        {"0000", "0000", false},
        {"9876", "9876", false},
        {"", "6284", false},
        {"   ", "6284", false},
        {"12345", "1111", true},
        {"123456", "1111", true},
        {"12a4", "1111", true},
        {"-1", "1111", true},
        {"1 2", "1111", true},
        {QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92"), "1111", true},
    };
    for (const auto& c : cases) {
        auto controller = std::make_shared<LocalMorvController>(root.get());
        // A known password other than the default, so that a refused input, which keeps it, can be
        // told from a blank one, which replaces it by the default.
        controller->SetLCDPassword(QStringLiteral("1111"));
        controller->MarkClean();
        controller->SetLCDPassword(c.Given);
        const auto name = c.Given.value_or("none").toStdString();
        EXPECT_EQ(controller->LCDPassword(), c.Stored) << name;
        // A refused input leaves the stored password alone, so it must not mark the controller
        // either.
        EXPECT_EQ(controller->IsDirty(), c.Stored != QStringLiteral("1111")) << name << ": a new password is saved";
        EXPECT_EQ(controller->RefusedLcdPassword().has_value(), c.Refused) << name;
        EXPECT_EQ(controller->GetErrors(QStringLiteral("LCDPassword")),
                  c.Refused ? QStringList{QStringLiteral("Must be 1 to 4 digits")} : QStringList())
            << name;
        // The same message has to arrive by both routes, the controller's own error list and the
        // validator.
        EXPECT_EQ(failuresOf(*controller, QStringLiteral("LCDPassword")),
                  c.Refused ? QStringList{QStringLiteral("Must be 1 to 4 digits")} : QStringList())
            << name;
    }
}

// A record goes through the same check as typed input. Its five digits are refused, the default is
// read in their place, and the refusal stays on record until a usable password is given.
TEST_F(LocalSettingsTest, ARefusedPasswordIsReportedUntilAUsableOneIsSet)
{
    Model::MorvController record;
    record.Type = Types::AnnouncementControllerType::Morv;
    record.LCDPassword = QStringLiteral("62841");
    local->ParseModel(record);
    EXPECT_EQ(local->LCDPassword(), QStringLiteral("6284"));
    EXPECT_EQ(failuresOf(*local, QStringLiteral("LCDPassword")), QStringList{QStringLiteral("Must be 1 to 4 digits")});

    // This equals the password already in force. The setter still has to clear the refusal, so it
    // may not return early when the value is unchanged.
    local->SetLCDPassword(QStringLiteral("6284"));
    EXPECT_EQ(local->RefusedLcdPassword(), std::nullopt) << "the password kept is confirmed";
    EXPECT_TRUE(failuresOf(*local, QStringLiteral("LCDPassword")).isEmpty());
    EXPECT_TRUE(local->GetErrors(QStringLiteral("LCDPassword")).isEmpty());
}

TEST_F(LocalSettingsTest, TheDefaultPasswordIsAnInstallationSetting)
{
    // Set before the controller is made, because the default is stored on first read.
    settings.Settings->SetDefaultLcdPassword(QStringLiteral("0427"));
    auto controller = std::make_shared<LocalMorvController>(root.get());
    EXPECT_EQ(controller->LCDPassword(), QStringLiteral("0427"));
    controller->SetLCDPassword(QStringLiteral("1"));
    controller->SetLCDPassword(QStringLiteral(" "));
    EXPECT_EQ(controller->LCDPassword(), QStringLiteral("0427"));
    // The installation setting is held to the same four digits, but it throws where the controller
    // would remember a refusal.
    EXPECT_THROW(settings.Settings->SetDefaultLcdPassword(QStringLiteral("62845")), std::invalid_argument);
}

TEST_F(LocalSettingsTest, TheRootMovesTheOldAddressOnlyBetweenTwoValidAddresses)
{
    using Moves = QList<std::pair<QString, QString>>;
    local->SetIP(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(root->AddressChanges, Moves()) << "the first address only records itself";
    local->SetIP(QStringLiteral("10.0.0.2"));
    EXPECT_EQ(root->AddressChanges, (Moves{{"10.0.0.1", "10.0.0.2"}}));
    local->SetIP(QStringLiteral("10.0.0.2"));
    local->SetIP(QStringLiteral("not an address"));
    local->SetIP(std::nullopt);
    local->SetIP(QStringLiteral("10.0.0.3"));
    EXPECT_EQ(root->AddressChanges, (Moves{{"10.0.0.1", "10.0.0.2"}, {"10.0.0.2", "10.0.0.3"}}));

    Model::MorvController record;
    record.Type = Types::AnnouncementControllerType::Morv;
    record.IP = QStringLiteral("10.0.0.4");
    local->ParseModel(record);
    EXPECT_EQ(root->AddressChanges.size(), 2) << "reading a record is no change of address";
    local->SetIP(QStringLiteral("10.0.0.5"));
    EXPECT_EQ(root->AddressChanges.last(), (std::pair<QString, QString>{"10.0.0.4", "10.0.0.5"}));
}

TEST_F(LocalSettingsTest, AnAddressChangeAnnouncesTheNetmaskAndBroadcast)
{
    local->MarkClean();
    TestSupport::NotificationRecorder changes(*local);
    local->SetIP(QStringLiteral("10.0.0.1"));
    // The netmask and the broadcast address are announced along with the address, so bound views
    // read them again.
    EXPECT_EQ(changes.Events, (QStringList{"IsDirty", "IP", "Netmask", "Broadcast"}));
    changes.Events.clear();
    local->SetNetmask(QStringLiteral("255.0.0.0"));
    // No IsDirty this time, since the controller is already dirty from the address change.
    EXPECT_EQ(changes.Events, (QStringList{"Netmask", "Broadcast"}));
}

TEST_F(LocalSettingsTest, AStoredSystemNumberZeroReadsOneAndAChangeMovesTheTransmitterDefaults)
{
    Model::MorvController record;
    record.Type = Types::AnnouncementControllerType::Morv;
    record.SystemNumber = 0;
    local->ParseModel(record);
    EXPECT_EQ(local->SystemNumber(), 1);

    const auto transmitter = local->Transmitters().View().at(2);
    transmitter->MarkClean();
    TestSupport::NotificationRecorder changes(*transmitter);
    // A transmitter without an address or port of its own works them out from the controller's
    // system number. The change makes it announce both, but nothing is stored in it, so it stays
    // clean.
    local->SetSystemNumber(2);
    EXPECT_EQ(changes.Events, (QStringList{"AudioIP", "AudioPort"}));
    EXPECT_FALSE(transmitter->IsDirty());
    EXPECT_EQ(transmitter->AudioIP(), QStringLiteral("239.192.0.2"));
}

TEST_F(LocalSettingsTest, TheSystemNumberIsOneToThirtyTwoAndUniqueUnlessTheRootWaivesIt)
{
    auto other = std::make_shared<LocalMorvController>(root.get());
    root->ControllerList.append(other);
    other->SetSystemNumber(3);
    const QString range = QStringLiteral("The field System Number must be between 1 and 32.");
    const QString unique = QStringLiteral("System Number must be unique among parent's objects");
    // The setter takes any number and leaves complaints to the validator, so 33 and -1 stay as
    // given. Zero counts as not set and reads as 1, which is why it passes the range check.
    for (const auto& [number, expected] : QList<std::pair<qint32, QStringList>>{
             {1, {}}, {32, {}}, {0, {}}, {33, {range}}, {-1, {range}}, {3, {unique}}}) {
        local->SetSystemNumber(number);
        EXPECT_EQ(failuresOf(*local, QStringLiteral("SystemNumber")), expected) << number;
        EXPECT_EQ(local->SystemNumber(), number == 0 ? 1 : number) << "kept as given";
    }
    // The root can waive uniqueness for the whole system. The number 3 is still held by the other
    // controller, but it no longer fails.
    root->RequireUniqueSystemNumbers = false;
    local->SetSystemNumber(3);
    EXPECT_TRUE(local->IgnoreUniquenessCheck());
    EXPECT_TRUE(failuresOf(*local, QStringLiteral("SystemNumber")).isEmpty());
}

TEST_F(LocalSettingsTest, TheControllerPortIsAPortNumber)
{
    // The values on both sides of each limit: 1 and 65535 pass, 0 and 65536 fail. A zero is not
    // replaced by a default here, unlike the system number.
    for (const auto& [port, failing] : QList<std::pair<qint32, bool>>{{1, false}, {65535, false}, {0, true}, {65536, true}}) {
        local->SetWCFPort(port);
        EXPECT_EQ(failuresOf(*local, QStringLiteral("WCFPort")).size(), failing ? 1 : 0) << port;
    }
}

} // namespace
