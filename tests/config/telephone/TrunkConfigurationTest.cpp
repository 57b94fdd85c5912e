// The trunk settings: defaults, the inbound address and port rules, the inbound extension text, the
// outbound fallbacks and proxy text, validation, and what a cancelled edit brings back.

#include "SipFixture.h"

#include <gtest/gtest.h>

namespace SipTests {
namespace {

using ConfigurationObjects::Telephone::Trunks::InboundTrunkConfiguration;
using ConfigurationObjects::Telephone::Trunks::OutboundTrunkConfiguration;
using ConfigurationObjects::Telephone::Trunks::TrunkConfiguration;
using GUI::Tools::IpLocation;
using Types::TrunkAuthenticationChallengeRealmTypes;

// Each accessor dereferences what the fixture's sip object hands out, so a test edits the one
// trunk that the fixture's configuration holds. The parts are reached through trunk(), so a change
// to a part can be observed on the whole.
class Trunks : public SipFixture {
protected:
    TrunkConfiguration& trunk() { return *sip->TrunkConfiguration(); }
    InboundTrunkConfiguration& inbound() { return *trunk().Inbound(); }
    OutboundTrunkConfiguration& outbound() { return *trunk().Outbound(); }
};

TEST_F(Trunks, ANewTrunkWritesItsDefaults)
{
    Model::Trunk m;
    trunk().ApplyToModel(m);
    // Common.
    EXPECT_EQ(m.TcpKeepAlive, 30000);
    EXPECT_EQ(m.InboundCodecPreferences, QStringLiteral("G722,G711U,G711A"));
    EXPECT_EQ(m.OutboundCodecPreferences, QStringLiteral("G722,G711U,G711A"));
    EXPECT_EQ(m.InboundCodecNegotiationStrategy, Types::TrunkCodecNegotiationStrategies::Greedy);
    EXPECT_EQ(m.InboundBypassMedia, true);
    EXPECT_EQ(m.InboundProxyMedia, false);
    EXPECT_EQ(m.NonceTtlSeconds, 60);
    EXPECT_FALSE(m.OptionsPing);
    EXPECT_EQ(m.OptionsPingIntervalSeconds, 60);
    EXPECT_EQ(m.RegistrationThreadFrequency, 30);
    EXPECT_FALSE(m.EnableSipSessionTimers);
    EXPECT_EQ(m.SessionTimeoutSeconds, 1800);
    EXPECT_TRUE(m.Enable100Rel);
    EXPECT_EQ(m.MinimumSipSessionExpiresSeconds, 120);
    EXPECT_FALSE(m.Respond503OnBusy);
    EXPECT_TRUE(m.DisableTransfer);
    // Inbound, on a controller at 10.0.0.5 without discovered addresses.
    EXPECT_EQ(m.SipIpAddress, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(m.SipPort, 5080);
    EXPECT_EQ(m.RtpIpAddress, QStringLiteral("10.0.0.5"));
    EXPECT_TRUE(m.DisableRegister);
    EXPECT_EQ(m.ForceExpiresSeconds, 1800);
    EXPECT_EQ(m.ExpiresMaxDeviationSeconds, 600);
    EXPECT_EQ(m.InboundExtension, QString());
    // Outbound.
    EXPECT_FALSE(m.Register);
    EXPECT_EQ(m.OutboundExpireSeconds, 3600);
    EXPECT_EQ(m.RetrySeconds, 5);
    EXPECT_EQ(m.CallerIdType, Types::CallerIdTypes::Rpid);
    EXPECT_TRUE(m.PassCalleeId);
    EXPECT_TRUE(m.ManualRedirect);
    EXPECT_FALSE(m.OutboundSendDisplayUpdate);
    // Unset differs from empty text: the proxy text test reads an unset field as no proxy object,
    // and an empty one as a proxy with an empty host. A trunk without a proxy must therefore write
    // no text at all.
    EXPECT_EQ(m.OutboundProxy, std::nullopt);
}

TEST_F(Trunks, MediaFlagsTheRecordLeavesUnsetTakeTheirDefaults)
{
    Model::Trunk m;
    // Both flags are first moved to the opposite of their defaults. Without that, a ParseModel()
    // that ignored unset fields would pass too; here it must actively put back true and false.
    trunk().Common()->SetInboundBypassMedia(false);
    trunk().Common()->SetInboundProxyMedia(true);
    trunk().Common()->ParseModel(m);
    EXPECT_EQ(trunk().Common()->InboundBypassMedia(), true);
    EXPECT_EQ(trunk().Common()->InboundProxyMedia(), false);
}

TEST_F(Trunks, TheInboundSipPortIsNeverAnExtensionsOrAPrivilegedOne)
{
    // Each pair is the entered port and the port then read. 5060 and 80 are refused, 70000 lies
    // above the highest port 65535, and all three read as 5080. Only the first element names
    // std::pair; the braced ones take their type from it.
    for (const auto& [entered, read] : {std::pair{5060, 5080}, {80, 5080}, {70000, 5080}, {5070, 5070}}) {
        inbound().Sip()->SetPort(entered);
        EXPECT_EQ(inbound().Sip()->Port(), read) << entered;
    }
}

TEST_F(Trunks, InboundAddressesFollowTheController)
{
    inbound().SetRtpIpAddress(QStringLiteral("10.0.0.5"));
    inbound().MarkClean();
    EXPECT_EQ(inbound().RtpIpAddress(), QStringLiteral("10.0.0.5"));
    local->SetIP(QStringLiteral("10.0.0.50"));
    EXPECT_EQ(inbound().RtpIpAddress(), QStringLiteral("10.0.0.50")) << "the controller's own address was kept as none";
    EXPECT_EQ(inbound().Sip()->HostName(), QStringLiteral("10.0.0.50"));
}

TEST_F(Trunks, AnAddressOutsideTheDiscoveredOnesIsKeptAndReported)
{
    Model::Trunk m;
    m.SipIpAddress = QStringLiteral("192.168.1.20");
    m.SipPort = 5090;
    m.RtpIpAddress = QStringLiteral("192.168.1.21");
    inbound().ParseModel(m);
    // Validates afresh on each call, so the same check can follow every edit below. message()
    // gives an empty text for a valid result, otherwise the error, a bar and the member it belongs
    // to.
    const auto check = [&] { return message(InboundTrunkConfiguration::ValidateAddresses(inbound())); };
    EXPECT_EQ(check(), QString()) << "no discovered addresses: nothing to compare with";

    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.6"));
    EXPECT_EQ(inbound().Sip()->HostName(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(inbound().RtpIpAddress(), QStringLiteral("192.168.1.21"));
    Model::Trunk back;
    inbound().ApplyToModel(back);
    EXPECT_EQ(back.SipIpAddress, QStringLiteral("192.168.1.20")) << "incomplete discovery must not lose the address";
    EXPECT_EQ(back.RtpIpAddress, QStringLiteral("192.168.1.21"));
    EXPECT_EQ(check(), QStringLiteral("Must be one of the controller's addresses|Sip"));

    // Both addresses were wrong, yet only Sip was reported, since the check names one member at a
    // time. Correcting the host lets the RTP address surface as the next failure.
    inbound().Sip()->SetHostName(QStringLiteral("10.0.0.6"));
    EXPECT_EQ(check(), QStringLiteral("Must be one of the controller's addresses|RtpIpAddress"));
    inbound().SetRtpIpAddress(std::nullopt);
    EXPECT_EQ(check(), QString()) << "none follows the controller";
}

TEST_F(Trunks, TheInboundExtensionText)
{
    // Extension and AutoToUser are the state expected after reading Text into settings that
    // already hold 17. The keyword clears the number and sets the flag, 2040 replaces the number,
    // and both empty text and 12a leave 17 in place to be written back.
    const struct {
        const char* Text;
        std::optional<qint64> Extension;
        bool AutoToUser;
        const char* WrittenBack;
    } rows[] = {
        {"auto_to_user", std::nullopt, true, "auto_to_user"},
        {"", 17, false, "17"},
        {"2040", 2040, false, "2040"},
        {"12a", 17, false, "17"},
    };
    for (const auto& row : rows) {
        // A new object for each row keeps the flag and the errors of one row out of the next.
        auto settings = std::make_shared<InboundTrunkConfiguration>(&trunk());
        settings->SetExtension(17);
        Model::Trunk m;
        m.InboundExtension = QString::fromLatin1(row.Text);
        m.InboundUsername = QStringLiteral("trunkuser");
        settings->ParseModel(m);
        EXPECT_EQ(settings->Extension(), row.Extension) << row.Text;
        EXPECT_EQ(settings->ExtensionAutoToUser(), row.AutoToUser) << row.Text;
        EXPECT_EQ(settings->Username(), QStringLiteral("trunkuser")) << "the rest of the record is read: " << row.Text;
        Model::Trunk back;
        settings->ApplyToModel(back);
        EXPECT_EQ(back.InboundExtension, QString::fromLatin1(row.WrittenBack)) << row.Text;
        const QStringList errors = settings->GetErrors(QStringLiteral("Extension"));
        // Only 12a counts as an error; empty text keeps the old number silently. The QLatin1String
        // wrappers compare characters, where == on two const char pointers would compare
        // addresses.
        EXPECT_EQ(errors.size(), QLatin1String(row.Text) == QLatin1String("12a") ? 1 : 0) << row.Text;
        if (!errors.isEmpty()) {
            EXPECT_TRUE(errors.at(0).contains(QStringLiteral("'12a'"))) << "the report names the text";
        }
    }
}

TEST_F(Trunks, InboundValidation)
{
    // Runs both validators and joins their messages, user and password on the left of the
    // semicolon, challenge realm on the right. A lone semicolon therefore means that both passed.
    const auto check = [&] {
        QStringList failures;
        for (auto result : {InboundTrunkConfiguration::ValidateUserAndPassword(inbound()),
                            InboundTrunkConfiguration::ValidateChallengeRealm(inbound())})
            failures.append(message(result));
        return failures.join(u';');
    };
    EXPECT_EQ(check(), QStringLiteral(";"));
    inbound().SetAuthenticateCalls(true);
    EXPECT_EQ(check(), QStringLiteral("Must provide Username|Username;"));
    inbound().SetUsername(QStringLiteral("trunkuser"));
    EXPECT_EQ(check(), QStringLiteral("Must provide Password|Password;"));
    inbound().SetPassword(QStringLiteral("secret"));
    inbound().SetChallengeRealmType(TrunkAuthenticationChallengeRealmTypes::Custom);
    EXPECT_EQ(check(), QStringLiteral(";Must provide Challenge Realm|ChallengeRealm"));

    inbound().SetChallengeRealm(QStringLiteral("realm.example"));
    EXPECT_EQ(check(), QStringLiteral(";"));
    // The text entered for Custom must not leak into AutoTo: the getter reports none and
    // ApplyToModel() writes none, although realm.example was set a moment ago.
    inbound().SetChallengeRealmType(TrunkAuthenticationChallengeRealmTypes::AutoTo);
    EXPECT_FALSE(inbound().CanSetChallengeRealm());
    EXPECT_EQ(inbound().ChallengeRealm(), std::nullopt);
    Model::Trunk m;
    inbound().ApplyToModel(m);
    EXPECT_EQ(m.ChallengeRealm, std::nullopt);
}

TEST_F(Trunks, OutboundFallbacksFillTheRecordAndReadBackExplicitly)
{
    outbound().SetUsername(QStringLiteral("trunkuser"));
    outbound().SetRealm(QStringLiteral("realm.example"));
    Model::Trunk m;
    outbound().ApplyToModel(m);
    EXPECT_EQ(m.OutboundAuthenticationUsername, QStringLiteral("trunkuser"));
    EXPECT_EQ(m.FromUser, QStringLiteral("trunkuser"));
    EXPECT_EQ(m.FromDomain, QStringLiteral("realm.example"));

    auto read = std::make_shared<OutboundTrunkConfiguration>(&trunk());
    read->ParseModel(m);
    // The record stores the derived names as ordinary text, so a reader cannot tell them from
    // entered ones. Changing the user name after ParseModel() must not drag them along.
    read->SetUsername(QStringLiteral("changed"));
    EXPECT_EQ(read->AuthenticationUsername(), QStringLiteral("trunkuser")) << "stored explicitly once read";
    EXPECT_EQ(read->FromUsername(), QStringLiteral("trunkuser"));
}

TEST_F(Trunks, OutboundValidationOrder)
{
    const auto check = [&] { return message(OutboundTrunkConfiguration::ValidateAuthenticationCredentials(outbound())); };
    // Registering needs three values, asked for in the order authentication user name, user name,
    // password. Each step fills just the one reported, which proves the order as well as the need.
    outbound().SetRegister(true);
    EXPECT_EQ(check(), QStringLiteral("Must provide Authentication Username|AuthenticationUsername"));
    outbound().SetAuthenticationUsername(QStringLiteral("auth"));
    EXPECT_EQ(check(), QStringLiteral("Must provide Username|Username"));
    outbound().SetUsername(QStringLiteral("trunkuser"));
    EXPECT_EQ(check(), QStringLiteral("Must provide Password|Password"));
    outbound().SetPassword(QStringLiteral("secret"));
    EXPECT_EQ(check(), QString());

    // Through a trunk with extensions, a proxy is needed whether or not the system registers.
    outbound().SetRegister(false);
    // An extension alone asks for nothing; the proxy becomes mandatory when the mode is
    // ExternalViaTrunking as well. The credentials from above stay set, so they cannot mask the
    // proxy message.
    auto phone = addPhone(QStringLiteral("10.0.0.5"));
    addExtension(*phone);
    EXPECT_EQ(check(), QString());
    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaTrunking);
    EXPECT_EQ(check(), QStringLiteral("Must provide proxy|Proxy"));
    outbound().SetProxy(QStringLiteral("sip.provider.example"));
    EXPECT_EQ(check(), QString());
}

TEST_F(Trunks, TheOutboundProxyText)
{
    const struct {
        const char* Text;
        const char* Host;
        std::optional<qint32> Port;
        const char* Written;
        bool Reported;
    } rows[] = {
        {"192.0.2.10:5070", "192.0.2.10", 5070, "192.0.2.10:5070", false},
        {"192.0.2.10", "192.0.2.10", std::nullopt, "192.0.2.10", false},
        {"192.0.2.10:http", "192.0.2.10", std::nullopt, "192.0.2.10", true},
        {"192.0.2.10:70000", "192.0.2.10", std::nullopt, "192.0.2.10", true},
        {"", "", std::nullopt, "", false},
    };
    for (const auto& row : rows) {
        Model::Trunk m;
        m.OutboundProxy = QString::fromLatin1(row.Text);
        // The rows share one settings object, so every parse has to replace the errors of the one
        // before: the http and 70000 rows expect one error each, and the empty row expects none
        // again.
        outbound().ParseModel(m);
        // Must be an ASSERT, because the following lines dereference the proxy.
        ASSERT_TRUE(outbound().OutboundProxy()) << row.Text;
        EXPECT_EQ(outbound().OutboundProxy()->HostName(), QString::fromLatin1(row.Host)) << row.Text;
        EXPECT_EQ(outbound().OutboundProxy()->Port(), row.Port) << row.Text;
        Model::Trunk back;
        outbound().ApplyToModel(back);
        EXPECT_EQ(back.OutboundProxy, QString::fromLatin1(row.Written)) << row.Text;
        EXPECT_EQ(outbound().GetErrors(QStringLiteral("OutboundProxy")).size(), row.Reported ? 1 : 0) << row.Text;
    }
    Model::Trunk none;
    outbound().ParseModel(none);
    EXPECT_EQ(outbound().OutboundProxy(), nullptr) << "no text, no proxy: the record comes back as it was";
}

TEST_F(Trunks, CancelRestoresEveryEditedValue)
{
    Model::Trunk m;
    m.OutboundProxy = QStringLiteral("192.0.2.10:5070");
    m.OutboundUsername = QStringLiteral("trunkuser");
    m.SipIpAddress = QStringLiteral("10.0.0.5");
    m.SipPort = 5090;
    m.OptionsPingIntervalSeconds = 45;
    trunk().ParseModel(m);
    // Held across the edit to show that CancelEdit() restores the values inside the same proxy
    // object; a holder of the pointer would otherwise be left with a detached one.
    const auto proxy = outbound().OutboundProxy();

    trunk().BeginEdit();
    EXPECT_TRUE(trunk().IsEditing());
    // Only the trunk was told to begin, while the edits go to nested parts. BeginEdit() and
    // CancelEdit() therefore have to reach the proxy, the SIP endpoint and the common settings by
    // themselves.
    proxy->SetHostName(QStringLiteral("198.51.100.1"));
    proxy->SetPort(5999);
    outbound().SetAuthenticationUsername(QStringLiteral("edited"));
    inbound().Sip()->SetHostName(QStringLiteral("10.0.0.77"));
    inbound().Sip()->SetPort(5091);
    trunk().Common()->SetOptionPingIntervalSeconds(5);
    trunk().CancelEdit();

    EXPECT_FALSE(trunk().IsEditing());
    EXPECT_EQ(outbound().OutboundProxy(), proxy);
    EXPECT_EQ(proxy->ToString(), QStringLiteral("192.0.2.10:5070"));
    EXPECT_EQ(outbound().AuthenticationUsername(), QStringLiteral("trunkuser")) << "the fallback, as before the edit";
    // Reading trunkuser above would also succeed if the cancel had stored the fallback as text. A
    // second change of the user name tells the two apart, since only a live fallback follows it.
    outbound().SetUsername(QStringLiteral("later"));
    EXPECT_EQ(outbound().AuthenticationUsername(), QStringLiteral("later")) << "an empty stored text stays empty";
    EXPECT_EQ(inbound().Sip()->ToString(), QStringLiteral("10.0.0.5:5090"));
    EXPECT_EQ(trunk().Common()->OptionPingIntervalSeconds(), 45);
}

TEST_F(Trunks, TheTrunkIsEditingWhileAPartIs)
{
    EXPECT_FALSE(trunk().IsEditing());
    // The edit begins on the inbound part alone, so the trunk's answer has to take its parts into
    // account.
    inbound().BeginEdit();
    EXPECT_TRUE(trunk().IsEditing());
    inbound().EndEdit();
    EXPECT_FALSE(trunk().IsEditing());
}

} // namespace
} // namespace SipTests
