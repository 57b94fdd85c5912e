// What the console sends: each value form in a whole request envelope, written by hand.
#include "services/soap/AuthenticationServicesoapClient.h"
#include "services/soap/LurmetServicesoapClient.h"
#include "services/soap/MORVDomainServicesoapClient.h"

#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DomainServices;
using DomainServices::Morv::MORVDomainServicesoapClient;
using TestSupport::FakeController;

namespace {

const QByteArray kEnvelopeStart =
    R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" xmlns:i="http://www.w3.org/2001/XMLSchema-instance")"
    R"( xmlns:t="http://tempuri.org/" xmlns:a="http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Entities")"
    R"( xmlns:b="http://schemas.microsoft.com/2003/10/Serialization/Arrays")"
    R"( xmlns:q="http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Quillo")"
    R"( xmlns:x="http://schemas.datacontract.org/2004/07/System.Xml.Linq" xmlns:d="DomainServices"><s:Body>)";
const QByteArray kEnvelopeEnd = "</s:Body></s:Envelope>";

struct Clients {
    explicit Clients(const Helpers::ControllerAddress& address)
        : morv(MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap, address),
          authentication(Authentication::AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap, address),
          lurmet(DomainService::Lurmet::LurmetServicesoapClient::EndpointConfiguration::BasicHttpBinding_LurmetServicesoap, address)
    {
    }
    MORVDomainServicesoapClient morv;
    Authentication::AuthenticationServicesoapClient authentication;
    DomainService::Lurmet::LurmetServicesoapClient lurmet;
};

struct GoldenRequest {
    const char* name;
    std::function<QCoro::Task<void>(Clients&)> call;
    const char* path;
    const char* action;
    QByteArray body; // between <s:Body> and </s:Body>
};

template <class T> QCoro::Task<void> discard(QCoro::Task<T> task)
{
    co_await std::move(task);
}

const char* const kMorvPath = "/Orn/Services/Qiv-Calderix-Orn-Web-Services-MorvDomainService.svc/soap";

UserPermissions twoEntries()
{
    UserPermissions permissions;
    permissions.ADIntegration = true;
    permissions.RoleMembership = QList<UserOrGroupPermission>{
        {QList<PermissionEntry>{{QStringLiteral("Save & Load"), true}}, QStringLiteral("ops")},
        {std::nullopt, QStringLiteral("guests")},
    };
    return permissions;
}

const GoldenRequest kGolden[] = {
    {"RunSpecialCommand", [](Clients& c) { return discard(c.morv.RunSpecialCommandAsync(QStringLiteral("<UpdateData Type=\"Zone\"/>"))); },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/RunSpecialCommand",
     "<t:RunSpecialCommand><t:command>&lt;UpdateData Type=\"Zone\"/&gt;</t:command></t:RunSpecialCommand>"},
    {"SetLevelWithoutNightOffset",
     [](Clients& c) {
         return discard(c.morv.SetLevelAsync(QStringLiteral("10.0.0.3"), 4, Types::DeviceTypes::StationM33, QStringLiteral("Master"), 2, -6, std::nullopt));
     },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/SetLevel",
     "<t:SetLevel><t:ip>10.0.0.3</t:ip><t:deviceID>4</t:deviceID><t:deviceType>StationM33</t:deviceType><t:name>Master</t:name>"
     "<t:zoneId>2</t:zoneId><t:level>-6</t:level><t:nightTimeOffset i:nil=\"true\"/></t:SetLevel>"},
    {"PlayVoskelsLists", [](Clients& c) { return discard(c.morv.PlayVoskelsAsync({1, 2}, {}, {7}, 3)); }, kMorvPath,
     "http://tempuri.org/MORVDomainServicesoap/PlayVoskels",
     "<t:PlayVoskels><t:voskelIDs><b:int>1</b:int><b:int>2</b:int></t:voskelIDs><t:zoneGroupIDs/><t:zoneIDs><b:int>7</b:int></t:zoneIDs>"
     "<t:announcementClassID>3</t:announcementClassID></t:PlayVoskels>"},
    {"UploadLargeFileBytesBase64", [](Clients& c) { return discard(c.morv.UploadLargeFileBytesAsync(QByteArray("\x00\x01hello", 7), 7)); },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/UploadLargeFileBytes",
     "<t:UploadLargeFileBytes><t:bytes>AAFoZWxsbw==</t:bytes><t:count>7</t:count></t:UploadLargeFileBytes>"},
    // The Base64 of a chunk is written into the request apart from the rest: its three endings.
    {"UploadLargeFileBytesWholeGroups", [](Clients& c) { return discard(c.morv.UploadLargeFileBytesAsync(QByteArray("\x00\x01hell", 6), 6)); },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/UploadLargeFileBytes",
     "<t:UploadLargeFileBytes><t:bytes>AAFoZWxs</t:bytes><t:count>6</t:count></t:UploadLargeFileBytes>"},
    {"UploadLargeFileBytesOnePadding", [](Clients& c) { return discard(c.morv.UploadLargeFileBytesAsync(QByteArray("\x00\x01hello!", 8), 5)); },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/UploadLargeFileBytes",
     "<t:UploadLargeFileBytes><t:bytes>AAFoZWxsbyE=</t:bytes><t:count>5</t:count></t:UploadLargeFileBytes>"},
    {"UploadLargeFileBytesNone", [](Clients& c) { return discard(c.morv.UploadLargeFileBytesAsync(QByteArray(), 0)); },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/UploadLargeFileBytes",
     "<t:UploadLargeFileBytes><t:bytes></t:bytes><t:count>0</t:count></t:UploadLargeFileBytes>"},
    {"SaveEqXmlElement",
     [](Clients& c) { return discard(c.morv.SaveEqXmlAsync(3, 1, XElement::Parse(R"(<EQ ID="1"><Band Gain="-3"/></EQ>)"))); }, kMorvPath,
     "http://tempuri.org/MORVDomainServicesoap/SaveEqXml",
     "<t:SaveEqXml><t:devID>3</t:devID><t:zoneID>1</t:zoneID><t:xml><EQ ID=\"1\"><Band Gain=\"-3\"/></EQ></t:xml></t:SaveEqXml>"},
    {"PackageTouchMicFilesElementLists",
     [](Clients& c) {
         ArrayOfXElement templates{{XElement::Parse("<T1/>"), XElement::Parse(R"(<T2 a="1"/>)")}};
         return discard(c.morv.PackageTouchMicFilesAsync({5}, templates, ArrayOfXElement{}));
     },
     kMorvPath, "http://tempuri.org/MORVDomainServicesoap/PackageTouchMicFiles",
     "<t:PackageTouchMicFiles><t:templateIds><b:int>5</b:int></t:templateIds><t:templateXml><x:XElement><T1/></x:XElement>"
     "<x:XElement><T2 a=\"1\"/></x:XElement></t:templateXml><t:verticalXml/></t:PackageTouchMicFiles>"},
    {"EndTakeFileUploadEnumName",
     [](Clients& c) { return discard(c.morv.EndTakeFileUploadAsync(2, QStringLiteral("chime.wav"), Types::TakeTypes::Chime)); }, kMorvPath,
     "http://tempuri.org/MORVDomainServicesoap/EndTakeFileUpload",
     "<t:EndTakeFileUpload><t:systemNumber>2</t:systemNumber><t:fileName>chime.wav</t:fileName><t:takeType>Chime</t:takeType></t:EndTakeFileUpload>"},
    {"SetUserPermissionsNestedContracts", [](Clients& c) { return discard(c.morv.SetUserPermissionsAsync(twoEntries())); }, kMorvPath,
     "http://tempuri.org/MORVDomainServicesoap/SetUserPermissions",
     "<t:SetUserPermissions><t:permissions><a:ADIntegration>true</a:ADIntegration><a:RoleMembership><a:UserOrGroupPermission><a:Permissions>"
     "<a:PermissionEntry><a:Name>Save &amp; Load</a:Name><a:Selected>true</a:Selected></a:PermissionEntry></a:Permissions>"
     "<a:UserOrGroupName>ops</a:UserOrGroupName></a:UserOrGroupPermission><a:UserOrGroupPermission><a:Permissions i:nil=\"true\"/>"
     "<a:UserOrGroupName>guests</a:UserOrGroupName></a:UserOrGroupPermission></a:RoleMembership></t:permissions></t:SetUserPermissions>"},
    {"LogFaultSuppressionNullables",
     [](Clients& c) { return discard(c.morv.LogFaultSuppressionAsync(true, 12, std::nullopt, 3, QString())); }, kMorvPath,
     "http://tempuri.org/MORVDomainServicesoap/LogFaultSuppression",
     "<t:LogFaultSuppression><t:isSuppressed>true</t:isSuppressed><t:deviceId>12</t:deviceId><t:faultType i:nil=\"true\"/>"
     "<t:faultNumber>3</t:faultNumber><t:description i:nil=\"true\"/></t:LogFaultSuppression>"},
    {"AdjustTakeFileVolumeReal", [](Clients& c) { return discard(c.morv.AdjustTakeFileVolumeAsync(QStringLiteral(""), 0.1f)); }, kMorvPath,
     "http://tempuri.org/MORVDomainServicesoap/AdjustTakeFileVolume",
     "<t:AdjustTakeFileVolume><t:fileName></t:fileName><t:scaleFactor>0.1</t:scaleFactor></t:AdjustTakeFileVolume>"},
    {"LoginOnTheAuthenticationService",
     [](Clients& c) { return discard(c.authentication.LoginAsync(QStringLiteral("ann"), QStringLiteral("pw"), false, QString())); },
     "/Orn/Services/Qiv-Calderix-Orn-Web-Services-AuthenticationService.svc/soap", "http://tempuri.org/AuthenticationServicesoap/Login",
     "<t:Login><t:userName>ann</t:userName><t:password>pw</t:password><t:isPersistent>false</t:isPersistent>"
     "<t:customData i:nil=\"true\"/></t:Login>"},
    {"GetPlaylistsOnTheSignageService", [](Clients& c) { return discard(c.lurmet.GetPlaylistsAsync(QStringLiteral("10.0.0.8"), 80)); },
     "/Orn/Services/Qiv-Calderix-Orn-Web-Services-LurmetService.svc/soap", "http://tempuri.org/LurmetServicesoap/GetPlaylists",
     "<t:GetPlaylists><t:ipAddress>10.0.0.8</t:ipAddress><t:port>80</t:port></t:GetPlaylists>"},
};

class GoldenRequests : public ::testing::TestWithParam<GoldenRequest> {
protected:
    void SetUp() override
    {
        controller.start();
        // The answers' form is not under test here: whatever each operation reads, it gets.
        controller.setSoapResult(QStringLiteral("GetPlaylists"), QByteArray());
        controller.setSoapResult(QStringLiteral("Login"), QByteArray());
    }
    TestSupport::FakeSettings settings;
    FakeController controller;
};

TEST_P(GoldenRequests, SendTheEnvelopeAsWritten)
{
    const GoldenRequest& golden = GetParam();
    Clients clients(controller.address());
    TestSupport::awaitTask(golden.call(clients));
    ASSERT_EQ(controller.requests().size(), 1);
    const FakeController::Request sent = controller.requests().first();
    EXPECT_EQ(sent.Method, "POST");
    EXPECT_EQ(sent.Path, QString::fromLatin1(golden.path));
    EXPECT_EQ(sent.Header("SOAPAction"), QByteArray("\"") + golden.action + '"');
    EXPECT_EQ(sent.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(sent.Body.toStdString(), (kEnvelopeStart + golden.body + kEnvelopeEnd).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, GoldenRequests, ::testing::ValuesIn(kGolden), [](const auto& info) { return std::string(info.param.name); });

TEST(SoapEndpoints, OnlyTheTwoConfigurationsExist)
{
    using Configuration = MORVDomainServicesoapClient::EndpointConfiguration;
    const Helpers::ControllerAddress controller(QStringLiteral("10.0.0.5"));
    MORVDomainServicesoapClient plain(Configuration::BasicHttpBinding_MORVDomainServicesoap, controller);
    EXPECT_EQ(plain.Channel().Address().toString(),
              QStringLiteral("http://10.0.0.5/Orn/Services/Qiv-Calderix-Orn-Web-Services-MorvDomainService.svc/soap"));
    EXPECT_EQ(plain.Channel().EndpointName(), QStringLiteral("BasicHttpBinding_MORVDomainServicesoap"));
    MORVDomainServicesoapClient secure(Configuration::BasicHttpBinding_MORVDomainServicesoap1, controller);
    EXPECT_EQ(secure.Channel().Address().scheme(), QStringLiteral("https"));
    EXPECT_EQ(secure.Channel().EndpointName(), QStringLiteral("BasicHttpBinding_MORVDomainServicesoap1"));
    try {
        MORVDomainServicesoapClient other(Configuration(2), controller);
        ADD_FAILURE() << "configuration 2 was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Could not find endpoint with name '2'.");
    }
    EXPECT_THROW(MORVDomainServicesoapClient(Configuration::BasicHttpBinding_MORVDomainServicesoap1, QStringLiteral("http://10.0.0.5/x")),
                 std::invalid_argument);
}

TEST(SoapRequests, ATextXmlCannotCarryFailsNamingTheParameter)
{
    TestSupport::FakeSettings settings;
    FakeController controller;
    controller.start();
    MORVDomainServicesoapClient client(MORVDomainServicesoapClient::EndpointConfiguration::BasicHttpBinding_MORVDomainServicesoap, controller.address());
    try {
        TestSupport::awaitTask(client.SaveUserLogActionAsync(QStringLiteral("ann"), QStringLiteral("bad \x01 text")));
        ADD_FAILURE() << "sent";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("operation `SaveUserLogAction`, parameter `message`"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(controller.requests().isEmpty());
}

} // namespace
