// The SIP configuration: what each mode answers (and leaves stored), the local SIP address, the
// external-proxy rule and the trunk record as a whole.

#include "SipFixture.h"

#include "config/devices/endpoints/IntercomButtonAction.h"
#include "core/annotations/AnnotationValidator.h"

#include <gtest/gtest.h>

namespace SipTests {
namespace {

using GUI::Tools::IpLocation;

QString text(const std::shared_ptr<IpLocation>& location)
{
    return location->HostName().value_or(QStringLiteral("<none>")) + u'|' +
           (location->Port() ? QString::number(*location->Port()) : QStringLiteral("<none>"));
}

class SipModes : public SipFixture {
protected:
    SipModes()
    {
        local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.7"));
        phone = addPhone(QStringLiteral("10.0.0.7"));
        sip->Proxy()->SetHostName(QStringLiteral("pbx.example"));
        sip->Proxy()->SetPort(5070);
        sip->BackupProxy()->SetHostName(QStringLiteral("10.1.1.2"));
        sip->OutboundProxy()->SetHostName(QStringLiteral("10.1.1.3"));
        sip->OutboundProxy()->SetPort(5090);
        sip->StunServer()->SetHostName(QStringLiteral("stun.example"));
        sip->SetUserDomain(QStringLiteral("corp"));
        sip->SetDtmfType(Types::DtmfTypes::Info);
        sip->SetSipTransportType(Types::SipTransportTypes::Tcp);
    }

    /// Everything the mode decides, as one line.
    QString answered()
    {
        return QStringList{text(sip->Proxy()), text(sip->BackupProxy()), text(sip->OutboundProxy()), text(sip->StunServer()),
                           sip->UserDomain().value_or(QStringLiteral("<none>")),
                           QString::number(int(sip->DtmfType())), QString::number(int(sip->SipTransportType()))}
            .join(QStringLiteral(" / "));
    }

    std::shared_ptr<Device> phone;
};

TEST_F(SipModes, EachModeAnswersItsValuesAndKeepsTheStoredOnes)
{
    const QString stored = QStringLiteral("pbx.example|5070 / 10.1.1.2|5060 / 10.1.1.3|5090 / stun.example|3478 / corp / 1 / 1");
    const struct {
        SipConfigurationModes Mode;
        const char* Answer;
    } rows[] = {
        {SipConfigurationModes::ExternalViaExtensions, "pbx.example|5070 / 10.1.1.2|5060 / 10.1.1.3|5090 / stun.example|3478 / corp / 1 / 1"},
        // The proxy is the telephone interface itself; an explicit port stays.
        {SipConfigurationModes::InternalOnly, "10.0.0.7|5070 / 10.1.1.2|5060 / 10.1.1.3|5090 / stun.example|3478 / <none> / 1 / 1"},
        // Through a trunk: the proxy on 5060 at the interface, no other servers, RFC 2833 over UDP.
        {SipConfigurationModes::ExternalViaTrunking, "10.0.0.7|5060 / <none>|<none> / <none>|<none> / <none>|<none> / <none> / 0 / 0"},
    };
    for (const auto& row : rows) {
        sip->SetSipConfigurationMode(row.Mode);
        EXPECT_EQ(answered(), QString::fromLatin1(row.Answer)) << int(row.Mode);
        sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaExtensions);
        EXPECT_EQ(answered(), stored) << "stored values after mode " << int(row.Mode);
    }

    // The record of a trunk carries the answered values; the stored ones come back on leaving it.
    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaTrunking);
    const auto record = sip->GenerateModel();
    EXPECT_EQ(record.PbxIpAddress, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(record.PbxPort, 5060);
    EXPECT_EQ(record.BackupPbxIpAddress, std::nullopt);
    EXPECT_EQ(record.BackupPbxPort, std::nullopt);
    EXPECT_EQ(record.StunServerIpAddress, std::nullopt);
    EXPECT_EQ(record.DtmfType, Types::DtmfTypes::Rfc2833);
    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaExtensions);
    EXPECT_EQ(answered(), stored);
}

TEST_F(SipFixture, TheProxyFallsBackToLoopbackAndAnEmptyProxyIsWrittenOn5060)
{
    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaTrunking);
    EXPECT_EQ(text(sip->Proxy()), QStringLiteral("127.0.0.1|5060")) << "no telephone interface";

    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaExtensions);
    const auto record = sip->GenerateModel();
    EXPECT_EQ(record.PbxIpAddress, std::nullopt);
    EXPECT_EQ(record.PbxPort, 5060);
    EXPECT_EQ(record.UserDomain, QString()) << "a never-set domain is written as the empty text";
    EXPECT_EQ(record.RegistrationTimeoutSeconds, 240);

    Model::Trunk without = record;
    without.RegistrationTimeoutSeconds = std::nullopt;
    auto other = std::make_shared<SipConfiguration>(root.get());
    other->SetRegistrationTimeoutSeconds(600);
    other->ParseModel(without);
    EXPECT_EQ(other->RegistrationTimeoutSeconds(), 600) << "a record without a time-out keeps the current one";
}

/// A record's field names and values as texts, in declaration order.
struct FieldTexts {
    QStringList Names;
    QStringList Values;
    template <class T>
    static QString textOf(const T& value)
    {
        if constexpr (requires { value.has_value(); })
            return value ? textOf(*value) : QStringLiteral("<none>");
        else if constexpr (std::is_same_v<T, QString>)
            return value;
        else
            return QString::number(qint64(value));
    }
    template <class T>
    void operator()(const char* name, T& value)
    {
        Names.append(QString::fromLatin1(name));
        Values.append(textOf(value));
    }
};

TEST_F(SipFixture, TheRecordComesBackUnchangedInEachMode)
{
    auto phone = addPhone(QStringLiteral("10.0.0.5"));
    for (auto mode : {SipConfigurationModes::InternalOnly, SipConfigurationModes::ExternalViaExtensions,
                      SipConfigurationModes::ExternalViaTrunking}) {
        auto first = std::make_shared<SipConfiguration>(root.get());
        first->SetSipConfigurationMode(mode);
        first->Proxy()->SetHostName(QStringLiteral("10.9.9.9"));
        first->BackupProxy()->SetHostName(QStringLiteral("10.9.9.8"));
        first->StunServer()->SetHostName(QStringLiteral("stun.example"));
        first->SetUserDomain(QStringLiteral("corp"));
        first->TrunkConfiguration()->Outbound()->SetUsername(QStringLiteral("trunkuser"));
        auto written = first->GenerateModel();

        auto second = std::make_shared<SipConfiguration>(root.get());
        second->ParseModel(written);
        auto back = second->GenerateModel();
        FieldTexts before;
        FieldTexts after;
        written.Fields(before);
        back.Fields(after);
        EXPECT_EQ(after.Values, before.Values) << int(mode);
    }
}

// Which object writes which field: a field is written by an object when, applied over two records
// that differ in every field, the object leaves them equal there.
struct Salt {
    template <class T>
    void operator()(const char*, T& value)
    {
        if constexpr (requires { value.has_value(); }) {
            typename T::value_type inner{};
            (*this)("", inner);
            value = inner;
        } else if constexpr (std::is_same_v<T, QString>) {
            value = QStringLiteral("salt");
        } else if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else {
            value = T(77);
        }
    }
};

template <class Apply>
QStringList writtenFields(Apply apply)
{
    Model::Trunk plain;
    Model::Trunk salted;
    Salt salt;
    salted.Fields(salt);
    apply(plain);
    apply(salted);
    FieldTexts a;
    FieldTexts b;
    plain.Fields(a);
    salted.Fields(b);
    QStringList written;
    for (qsizetype i = 0; i < a.Names.size(); ++i) {
        if (a.Values[i] == b.Values[i])
            written.append(a.Names[i]);
    }
    return written;
}

TEST_F(SipFixture, EachTrunkFieldIsWrittenByExactlyOneObject)
{
    addPhone(QStringLiteral("10.0.0.5"));
    auto* trunk = sip->TrunkConfiguration();
    const QStringList common = writtenFields([&](Model::Trunk& m) { trunk->Common()->ApplyToModel(m); });
    const QStringList inbound = writtenFields([&](Model::Trunk& m) { trunk->Inbound()->ApplyToModel(m); });
    const QStringList outbound = writtenFields([&](Model::Trunk& m) { trunk->Outbound()->ApplyToModel(m); });
    const QStringList all = writtenFields([&](Model::Trunk& m) { sip->ApplyToModel(m); });

    QStringList own = all;
    for (const auto& part : {common, inbound, outbound}) {
        for (const auto& field : part) {
            EXPECT_EQ(common.count(field) + inbound.count(field) + outbound.count(field), 1) << field.toStdString();
            own.removeAll(field);
        }
    }
    EXPECT_EQ(own, (QStringList{"RegistrationTimeoutSeconds", "DtmfType", "PbxIpAddress", "PbxPort", "SipTransportType",
                                "ConfigurationMode", "BackupPbxIpAddress", "BackupPbxPort", "StunServerIpAddress",
                                "StunServerPort", "OutboundServerIpAddress", "OutboundServerPort", "UserDomain"}));
    FieldTexts names;
    Model::Trunk record;
    record.Fields(names);
    QStringList unwritten = names.Names;
    for (const auto& field : all)
        unwritten.removeAll(field);
    EXPECT_EQ(unwritten, QStringList{"Name"});
}

TEST_F(SipFixture, TheLocalSipAddressMovesToTheControllerWhenItIsNoneOfItsAddresses)
{
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.6"));
    const struct {
        const char* Stored;
        const char* Read;
    } rows[] = {{"10.0.0.99", "10.0.0.5"}, {"10.0.0.6", "10.0.0.6"}, {"10.0.0.5", "10.0.0.5"}, {nullptr, "10.0.0.5"}};
    auto phone = addPhone();
    for (const auto& row : rows) {
        phone->SetStoredLocalSipIpAddress(row.Stored ? std::optional<QString>(QString::fromLatin1(row.Stored)) : std::nullopt);
        EXPECT_EQ(sip->LocalSipIpAddress(), QString::fromLatin1(row.Read)) << (row.Stored ? row.Stored : "none");
        EXPECT_EQ(phone->StoredLocalSipIpAddress(), QString::fromLatin1(row.Read));
    }

    // Without a local controller there is no telephone interface to ask.
    root->Local = nullptr;
    EXPECT_EQ(sip->LocalSipIpAddress(), QString());
    EXPECT_TRUE(sip->DiscoveredIpAddresses().isEmpty());
    sip->SetLocalSipIpAddress(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(phone->StoredLocalSipIpAddress(), QStringLiteral("10.0.0.5")) << "a write without a device does nothing";
}

TEST_F(SipFixture, DiscoveredAddressesEndWithTheControllersOwnOnce)
{
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.5"));
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.6"));
    EXPECT_EQ(sip->DiscoveredIpAddresses(), (QStringList{"10.0.0.5", "10.0.0.6"}));
    local->SetIP(std::nullopt);
    EXPECT_EQ(sip->DiscoveredIpAddresses(), (QStringList{"10.0.0.5", "10.0.0.6", "0.0.0.0"}));
}

TEST_F(SipFixture, TheExternalProxyIsNeitherLocalNorMissingForDialOut)
{
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.9"));
    local->AddDiscoveredIpAddress(QStringLiteral("not an address"));
    auto phone = addPhone(QStringLiteral("10.0.0.9"));
    auto group = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::IPEndpointGroup, 40);
    auto button = std::make_shared<ConfigurationObjects::Devices::IntercomButtonAction>(group.get());
    button->SetActionType(Types::IntercomButtonActionType::DialNumber);
    group->ButtonActionStore.Append(button);
    root->DeviceStore.Append(group);

    const auto check = [&] { return message(SipConfiguration::ValidateExternalProxy(*sip)); };
    EXPECT_EQ(check(), QString()) << "no extensions: nothing to check";
    addExtension(*phone);

    const QString dialOut = QStringLiteral("Must provide proxy to for dialout.|Proxy");
    const struct {
        const char* Proxy;
        const char* Outbound;
        QString Expected;
    } rows[] = {
        {"10.0.0.9", "", QStringLiteral("Cannot use local address (10.0.0.9) as a proxy.|Proxy")},
        {"010.000.000.009", "", QStringLiteral("Cannot use local address (10.0.0.9) as a proxy.|Proxy")},
        {"pbx.example", "10.0.0.9", QStringLiteral("Cannot use local address (10.0.0.9) as an outbound proxy.|OutboundProxy")},
        {"", "", dialOut},
        {"0.0.0.0", "", dialOut},
        {"10.1.1.1", "", QString()},
    };
    for (const auto& row : rows) {
        sip->Proxy()->SetHostName(QString::fromLatin1(row.Proxy));
        sip->OutboundProxy()->SetHostName(QString::fromLatin1(row.Outbound));
        EXPECT_EQ(check(), row.Expected) << row.Proxy << " / " << row.Outbound;
    }

    sip->Proxy()->SetHostName(QString());
    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaTrunking);
    EXPECT_EQ(check(), QString()) << "only extensions registering at a PBX need one";
}

TEST_F(SipFixture, TheUserDomainMayNotHoldAnAtSign)
{
    sip->SetUserDomain(QStringLiteral("user@corp"));
    const auto results = GUI::DataAnnotations::AnnotationValidator::Validate(*sip);
    QStringList messages;
    for (const auto& result : results)
        messages.append(result->ErrorMessage());
    EXPECT_TRUE(messages.contains(QStringLiteral("The '@' symbol is prohibited"))) << messages.join(u';').toStdString();
}

TEST_F(SipFixture, ChangesReachTheExtensions)
{
    auto phone = addPhone(QStringLiteral("10.0.0.5"));
    auto extension = addExtension(*phone);
    extension->MarkClean();
    QSignalSpy raised(extension.get(), &GUI::QivViewModelBase::PropertyChanged);

    sip->SetSipConfigurationMode(SipConfigurationModes::InternalOnly);
    sip->BackupProxy()->SetHostName(QStringLiteral("10.1.1.2"));
    QStringList names;
    for (const auto& call : raised)
        names.append(call.at(0).toString());
    names.removeDuplicates();
    EXPECT_EQ(names, (QStringList{"AuthorizationId", "AuthIdString", "IsBackup"}));
    EXPECT_FALSE(extension->IsDirty());
    EXPECT_TRUE(sip->IsDirty());
}

TEST_F(SipFixture, ANewControllerAddressReplacesTheOldOneWhereverItIsStored)
{
    auto phone = addPhone(QStringLiteral("10.0.0.8"));
    sip->Proxy()->SetHostName(QStringLiteral("10.0.0.8"));
    sip->OutboundProxy()->SetHostName(QStringLiteral("10.0.0.8"));
    sip->BackupProxy()->SetHostName(QStringLiteral("10.0.0.8"));
    auto* inbound = sip->TrunkConfiguration()->Inbound();
    inbound->SetRtpIpAddress(QStringLiteral("10.0.0.8"));
    inbound->Sip()->SetHostName(QStringLiteral("10.0.0.8"));
    auto trunkProxy = std::make_shared<GUI::Tools::IpLocation>(false, 5060);
    trunkProxy->SetHostName(QStringLiteral("10.0.0.8"));
    sip->TrunkConfiguration()->Outbound()->SetOutboundProxy(trunkProxy);

    sip->ChangeLocalSystemIpAddress(QStringLiteral("10.0.0.8"), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(sip->Proxy()->HostName(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(trunkProxy->HostName(), QStringLiteral("10.0.0.9")) << "the outbound trunk's proxy";
    EXPECT_EQ(sip->OutboundProxy()->HostName(), QStringLiteral("10.0.0.8")) << "the SIP settings' own outbound proxy stays";
    EXPECT_EQ(sip->BackupProxy()->HostName(), QStringLiteral("10.0.0.8")) << "the backup proxy is another machine";
    EXPECT_EQ(phone->StoredLocalSipIpAddress(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(inbound->RtpIpAddress(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(inbound->Sip()->HostName(), QStringLiteral("10.0.0.9"));
}

TEST_F(SipFixture, CancelRestoresTheLocationsAndTheSettingsTheModeHides)
{
    sip->Proxy()->SetHostName(QStringLiteral("pbx.example"));
    sip->Proxy()->SetPort(5070);
    sip->BeginEdit();
    sip->Proxy()->SetHostName(QStringLiteral("other.example"));
    sip->Proxy()->SetPort(5999);
    sip->StunServer()->SetHostName(QStringLiteral("stun.example"));
    sip->SetRegistrationTimeoutSeconds(900);
    sip->SetSipTransportType(Types::SipTransportTypes::Tcp);
    sip->SetSipConfigurationMode(SipConfigurationModes::ExternalViaTrunking);
    sip->CancelEdit();
    EXPECT_EQ(sip->SipConfigurationMode(), SipConfigurationModes::ExternalViaExtensions);
    EXPECT_EQ(text(sip->Proxy()), QStringLiteral("pbx.example|5070"));
    EXPECT_EQ(sip->StunServer()->HostName(), std::nullopt);
    EXPECT_EQ(sip->RegistrationTimeoutSeconds(), 240);
    EXPECT_EQ(sip->SipTransportType(), Types::SipTransportTypes::Udp);
}

} // namespace
} // namespace SipTests
