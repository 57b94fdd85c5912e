// Telephone menu templates and the trunk's data-contract form.
#include "model/json/Json.h"
#include "model/xml/telephone/TelephoneTemplateNodeXmlSerializer.h"
#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"
#include "model/xml/telephone/TrunkXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/RecordCompare.h"
#include "support/TemplateFixtures.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Model::TelephoneTemplate;
using Model::TelephoneTemplateNode;
using Model::Trunk;
using TestSupport::RecordsEqual;
using XmlTest::build;
using XmlTest::load;

// The expected string fixes attribute order, nesting and omission together, so a reordered or
// newly written attribute fails here even if the reader would still accept it.
TEST(TelephoneTemplateXml, TemplateAndNodeTreeGolden)
{
    // A key is written as its decimal character code: 49 is '1', 57 is '9' and 35 is '#'. The node
    // with key 57 has no action, so "ec", "actionid" and the four prompt flags are missing from
    // it, while its child with action 71 carries them. A "nodes" wrapper appears only on the node
    // that has a child.
    EXPECT_EQ(build<TelephoneTemplateXmlSerializer>(TemplateFixtures::telephoneTemplate()),
              R"(<telephone_template id="2" desc="Main menu" immediate_entry="true" take="hello.wav" zone_entry_take="zone.wav" zonegroup_entry_take="zg.wav" event_entry_take="event.wav" accesscode_entry_take="code.wav" talk_take="talk.wav" event_initiated_take="started.wav" goodbye_prompt="bye.wav" invalid_entry_prompt="invalid.wav" incorrect_password_prompt="wrong.wav" waiting_on_host_prompt="wait.wav" cannot_start_announcement_prompt="cannot.wav" error_occurred_prompt="error.wav" password_entry_prompt="password.wav">)"
              R"(<template_node key="49" desc="Page a zone" enabled="true" ec="100-199" actionid="70" prompt_for_zg="true" prompt_for_event="false" prompt_for_zone="true" prompt_for_accesscode="false" prompt_id="5" take="page.wav"/>)"
              R"(<template_node key="57" desc="More" enabled="true"><nodes>)"
              R"(<template_node key="35" enabled="true" ec="200" actionid="71" prompt_for_zg="false" prompt_for_event="true" prompt_for_zone="false" prompt_for_accesscode="true"/>)"
              R"(</nodes></template_node></telephone_template>)");
    // Null and blank strings are treated alike for the prompts: a null GoodbyePrompt and a
    // TalkPrompt of one space both leave no attribute. The description differs, since "desc" is
    // written even when it is empty.
    TelephoneTemplate bare;
    bare.Description = QString();
    bare.GoodbyePrompt = QString();
    bare.TalkPrompt = QStringLiteral(" ");
    EXPECT_EQ(build<TelephoneTemplateXmlSerializer>(bare), R"(<telephone_template id="0" desc="" immediate_entry="false"/>)");
    // The round trip shows what the text can't carry. An empty prompt comes back as nullopt
    // because nothing was written for it, while the empty description survives through desc="".
    const auto read = load<TelephoneTemplateXmlSerializer>(build<TelephoneTemplateXmlSerializer>(bare).c_str());
    EXPECT_EQ(read.Description, QString(""));
    EXPECT_EQ(read.GoodbyePrompt, std::nullopt);
    // The node list is present but empty after the read, so code that dereferences it after
    // loading such a template finds a list and not nullopt.
    EXPECT_TRUE(read.TemplateNodes && read.TemplateNodes->isEmpty());
}

// The action id decides whether a whole group of attributes is written: the entry codes, the id
// itself and the four prompt flags.
TEST(TelephoneTemplateXml, NodesWithoutActionCarryNoActionAttributes)
{
    TelephoneTemplateNode menu;
    menu.PromptForZone = true; // not written without an action
    EXPECT_EQ(build<TelephoneTemplateNodeXmlSerializer>(menu), R"(<template_node enabled="true"/>)");
    // The text built from the menu node reads back as a default node, so the PromptForZone value
    // set above is lost in a round trip. A node must have an action for its prompt flags to
    // persist.
    const auto read = load<TelephoneTemplateNodeXmlSerializer>(R"(<template_node enabled="true"/>)");
    EXPECT_TRUE(RecordsEqual(TelephoneTemplateNode(), read));

    TelephoneTemplateNode action;
    // Setting the id alone is enough to bring out the whole group. Unset flags are then written as
    // "false" and the unset entry code range as an empty "ec".
    action.ActionID = 3;
    const std::string xml = build<TelephoneTemplateNodeXmlSerializer>(action);
    EXPECT_EQ(xml, R"(<template_node enabled="true" ec="" actionid="3" prompt_for_zg="false" prompt_for_event="false" prompt_for_zone="false" prompt_for_accesscode="false"/>)");
    // The empty "ec" gives an empty string on reading, so a node with an action gets an entry code
    // range even when none was set before writing.
    EXPECT_EQ(load<TelephoneTemplateNodeXmlSerializer>(xml.c_str()).EntryCodeRange, QString(""));
}

// Reading is tolerant for single values: one that can't be parsed leaves its field as it was and
// raises no error. The cases below cover a fresh node first and then a template that is already
// filled.
TEST(TelephoneTemplateXml, NodeReadingRules)
{
    struct Case {
        const char* key;
        // Nullopt means that the attribute was present but its value was not taken.
        std::optional<quint16> expected;
    };
    // A key past 16 bits is not read: cut to its low bits it would select another node (65601 as 'A').
    const Case cases[] = {{"65601", std::nullopt}, {"65536", std::nullopt}, {"65535", quint16(65535)},
                          {"0", quint16(0)},       {"-1", std::nullopt},    {"A", std::nullopt}};
    // The edges are 65535, the largest value that fits, and 65536, which would wrap to 0 and so
    // look like the valid key "0". "A" is refused because a key is a decimal code, not the
    // character itself.
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<template_node key=")") + c.key + R"("/>)";
        EXPECT_EQ(load<TelephoneTemplateNodeXmlSerializer>(xml.c_str()).KeyPress, c.expected) << c.key;
    }

    // One element mixes several rules: an empty number and a non-numeric one both read as nullopt,
    // and "TRUE" counts as true whatever its case.
    const auto node = load<TelephoneTemplateNodeXmlSerializer>(
        R"(<template_node actionid="" prompt_id="x" prompt_for_zg="TRUE"><nodes><item key="49"/><template_node/>text</nodes></template_node>)");
    EXPECT_EQ(node.ActionID, std::nullopt);
    EXPECT_EQ(node.PromptId, std::nullopt);
    EXPECT_TRUE(node.PromptForZoneGroup);
    // The children of "nodes" are taken by position and not by name, so "item" counts as a node
    // like "template_node", while the bare text is passed over. The value_or turns an absent list
    // into size 0, which makes the assertion stop the test before the list is dereferenced below.
    ASSERT_EQ(node.TemplateNodes.value_or(QList<TelephoneTemplateNode>()).size(), 2);
    EXPECT_EQ(node.TemplateNodes->at(0).KeyPress, quint16('1'));

    // The template keeps its nodes when the element has none.
    auto kept = TemplateFixtures::telephoneTemplate();
    TelephoneTemplateXmlSerializer reader(kept);
    // The parsed document stays in a named variable because a pugixml node is only a handle into
    // its document. It has to outlive the LoadXml call.
    const auto bare = XmlTest::parse(R"(<telephone_template id="x" immediate_entry="no"><nodes/></telephone_template>)");
    reader.LoadXml(bare.document_element());
    // The three values checked here are the fixture's own. An empty "nodes", id="x" and
    // immediate_entry="no" must each leave the earlier value in place; a reader that fell back to
    // defaults would give 0 for the id and false for the flag.
    EXPECT_EQ(kept.TemplateNodes->size(), 2);
    EXPECT_EQ(kept.ID, 2);
    EXPECT_TRUE(kept.ImmediateEntry);
}

// Nodes can contain nodes, so the depth of the input would otherwise decide how deep the reading
// goes. Refusing with XmlReadError turns an excessive depth into an error the caller can handle.
TEST(TelephoneTemplateXml, DeepNestingIsRefusedNotFollowed)
{
    std::string xml;
    // Each round opens two elements, so 300 rounds give 600 nested ones. This shows only that such
    // a depth is over the limit, not where the limit lies.
    for (int i = 0; i < 300; ++i)
        xml += "<template_node><nodes>";
    // The closing tags match the opening ones, so the text is well formed and the depth is what
    // makes the reader refuse it.
    for (int i = 0; i < 300; ++i)
        xml += "</nodes></template_node>";
    EXPECT_THROW((void)load<TelephoneTemplateNodeXmlSerializer>(xml.c_str()), XmlReadError);
}

// Elements are written in alphabetical order of their names, from AcceptBlindRegistration to
// UserDomain. The order is part of the format, since the reader skips an element that comes too
// late, so a new member has to be written at its sorted place.
TEST(TrunkXml, DataContractGolden)
{
    // An unset value is written as an element with i:nil="true", which is why the root declares
    // the "i" prefix. An empty string is a different value and gives a plain empty element, as
    // OutboundPassword shows. Enumerations appear by name, such as Rpid or Tcp.
    EXPECT_EQ(build<TrunkXmlSerializer>(TemplateFixtures::trunk()),
              R"(<Trunk xmlns="Qiv.Calderix.Model" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)"
              R"(<AcceptBlindRegistration>false</AcceptBlindRegistration><AuthenticateAllPackets>false)"
              R"(</AuthenticateAllPackets><AuthenticateCalls>false</AuthenticateCalls>)"
              R"(<BackupPbxIpAddress i:nil="true"/><BackupPbxPort>5070</BackupPbxPort><CallerIdInFrom>false)"
              R"(</CallerIdInFrom><CallerIdType>Rpid</CallerIdType><ChallengeRealm i:nil="true"/>)"
              R"(<ChallengeRealmType>Custom</ChallengeRealmType><ConfigurationMode>ExternalViaTrunking)"
              R"(</ConfigurationMode><DisableRegister>false</DisableRegister><DisableRtpAutoAdjust>false)"
              R"(</DisableRtpAutoAdjust><DisableTranscoding>false</DisableTranscoding><DisableTransfer>false)"
              R"(</DisableTransfer><DistinctTo i:nil="true"/><DtmfType>Info</DtmfType><Enable100Rel>true)"
              R"(</Enable100Rel><EnableSipSessionTimers>true</EnableSipSessionTimers><EnableSoa>false</EnableSoa>)"
              R"(<ExpiresMaxDeviationSeconds i:nil="true"/><ExtensionInContact>false</ExtensionInContact>)"
              R"(<ForceExpiresSeconds i:nil="true"/><FromDomain i:nil="true"/><FromUser i:nil="true"/>)"
              R"(<Ignore183NoSdp>false</Ignore183NoSdp><InboundBypassMedia i:nil="true"/>)"
              R"(<InboundCodecNegotiationStrategy>Scrooge</InboundCodecNegotiationStrategy>)"
              R"(<InboundCodecPreferences i:nil="true"/><InboundExtension i:nil="true"/>)"
              R"(<InboundForceMatchingUsername>false</InboundForceMatchingUsername><InboundLateNegotiation>false)"
              R"(</InboundLateNegotiation><InboundPassword i:nil="true"/><InboundProxyMedia i:nil="true"/>)"
              R"(<InboundUseCallIdAsUuid>true</InboundUseCallIdAsUuid><InboundUsername>in</InboundUsername>)"
              R"(<ManualRedirect>false</ManualRedirect><MinimumSipSessionExpiresSeconds>0)"
              R"(</MinimumSipSessionExpiresSeconds><MultipleRegistrations>Contact</MultipleRegistrations>)"
              R"(<Name>Provider</Name><NonceTtlSeconds>0</NonceTtlSeconds><OptionsPing>false</OptionsPing>)"
              R"(<OptionsPingIntervalSeconds>0</OptionsPingIntervalSeconds><OutboundAuthenticationSchema>Basic)"
              R"(</OutboundAuthenticationSchema><OutboundAuthenticationUsername i:nil="true"/>)"
              R"(<OutboundCodecPreferences i:nil="true"/><OutboundExpireSeconds i:nil="true"/>)"
              R"(<OutboundExtension i:nil="true"/><OutboundPassword/><OutboundProxy i:nil="true"/>)"
              R"(<OutboundSendDisplayUpdate>false</OutboundSendDisplayUpdate><OutboundServerIpAddress i:nil="true"/>)"
              R"(<OutboundServerPort i:nil="true"/><OutboundUseCallIdAsUuid>false</OutboundUseCallIdAsUuid>)"
              R"(<OutboundUsername i:nil="true"/><PassCalleeId>false</PassCalleeId><PbxIpAddress i:nil="true"/>)"
              R"(<PbxPort>0</PbxPort><Proxy i:nil="true"/><Realm>sip.example.org</Realm><Register>true</Register>)"
              R"(<RegisterTransport>Udp</RegisterTransport><RegistrationThreadFrequency>0)"
              R"(</RegistrationThreadFrequency><RegistrationTimeoutSeconds>60</RegistrationTimeoutSeconds>)"
              R"(<RenegotiateCodecOnReinvite>false</RenegotiateCodecOnReinvite><Respond503OnBusy>false)"
              R"(</Respond503OnBusy><RetrySeconds>30</RetrySeconds><RtpIpAddress i:nil="true"/>)"
              R"(<SessionTimeoutSeconds>0</SessionTimeoutSeconds><SipIpAddress i:nil="true"/><SipPort>5060</SipPort>)"
              R"(<SipTransportType>Tcp</SipTransportType><StunServerIpAddress i:nil="true"/>)"
              R"(<StunServerPort i:nil="true"/><TcpKeepAlive>0</TcpKeepAlive><UnregisterOnOptionsFail>false)"
              R"(</UnregisterOnOptionsFail><UserDomain>pbx.example.org</UserDomain></Trunk>)");
}

// The JSON form has its own member order, starting with Name and Register, and not the
// alphabetical one of the XML. The checks on start and end hold that order at both edges.
TEST(TrunkXml, JsonCarriesEveryMember)
{
    const QByteArray json = Model::Json::Write(Trunk());
    EXPECT_TRUE(json.startsWith(R"({"Name":null,"Register":false,"RegistrationTimeoutSeconds":null,"OutboundAuthenticationSchema":null,)"))
        << json.toStdString();
    EXPECT_TRUE(json.endsWith(R"("OutboundServerPort":null,"UserDomain":null})")) << json.toStdString();
    // This member is an enumeration whose default happens to be named "True", so it must appear as
    // a quoted string and not as a JSON boolean.
    EXPECT_TRUE(json.contains(R"("MultipleRegistrations":"True")"));
    // Each member contributes one colon, and no default value contains another, so the count
    // equals the number of members. It matches the 76 elements of the XML form above; a member
    // added to the record changes both.
    EXPECT_EQ(json.count(':'), 76);
}

TEST(TrunkXml, ReadsByContractRules)
{
    const char* const ns = R"(xmlns="Qiv.Calderix.Model" xmlns:i="http://www.w3.org/2001/XMLSchema-instance")";
    // The body is wrapped in a valid root, so each case varies only the content. The trunk is a
    // by-value parameter: the reader fills this local copy, which is then returned, and the
    // caller's record stays as it was.
    const auto read = [&](const std::string& body, Trunk trunk = Trunk()) {
        const std::string xml = std::string("<Trunk ") + ns + ">" + body + "</Trunk>";
        const auto document = XmlTest::parse(xml.c_str());
        TrunkXmlSerializer(trunk).LoadXml(document.document_element());
        return trunk;
    };
    // Out of order: Name after Realm is skipped; unknown elements are skipped.
    const auto outOfOrder = read("<Extra>1</Extra><Realm>r</Realm><Name>late</Name><SipPort> 5061 </SipPort><UserDomain i:nil=\"1\"/>");
    // Realm is read first, and Name sorts before it, so the late Name no longer counts. SipPort
    // sorts after Realm and is still read, with the blanks around 5061 trimmed. The nil marker
    // accepts "1" as well as "true".
    EXPECT_EQ(outOfOrder.Realm, QStringLiteral("r"));
    EXPECT_EQ(outOfOrder.Name, std::nullopt);
    EXPECT_EQ(outOfOrder.SipPort, 5061);
    EXPECT_EQ(outOfOrder.UserDomain, std::nullopt);
    // Every field takes the document's value or its default.
    const auto reset = read("<Realm></Realm>", TemplateFixtures::trunk());
    // Starting from a filled trunk, only Realm is in the document, and every other field must fall
    // back to its default. Leaving fields alone, as the telephone template reader does, would keep
    // stale settings here. The empty Realm element gives an empty string, not nullopt.
    EXPECT_TRUE(RecordsEqual([] { Trunk t; t.Realm = QString(); return t; }(), reset));

    // Each body breaks one rule: trailing characters after a number, nil for a number that can't
    // be null, a word that is no boolean, and an enumeration name in the wrong case, since the
    // valid name is "Info".
    const char* const bad[] = {"<SipPort>50x</SipPort>", "<SipPort i:nil=\"true\"/>", "<Register>yes</Register>",
                               "<DtmfType>info</DtmfType>"};
    auto kept = TemplateFixtures::trunk();
    for (const char* body : bad) {
        EXPECT_THROW((void)read(body), XmlReadError) << body;
        // The second attempt starts from a filled record, so a good earlier value must not serve
        // as a fallback for a bad one.
        EXPECT_THROW((void)read(body, kept), XmlReadError) << body;
    }
    EXPECT_TRUE(RecordsEqual(TemplateFixtures::trunk(), kept));
}

TEST(TrunkXml, RootMustBeTheContractInItsNamespace)
{
    // This lambda hides the load helper imported above. It lets the reader own its record and
    // returns a copy of it, so the result remains valid after the reader and the document are
    // gone.
    const auto load = [](const char* xml) {
        const auto document = XmlTest::parse(xml);
        TrunkXmlSerializer reader;
        reader.LoadXml(document.document_element());
        return reader.model();
    };
    // Elements match by namespace and not by prefix: a:Name is in the contract's namespace and is
    // read, while the unprefixed Realm belongs to no namespace.
    EXPECT_EQ(load(R"(<a:Trunk xmlns:a="Qiv.Calderix.Model"><a:Name>n</a:Name><Realm>other namespace</Realm></a:Trunk>)").Name,
              QStringLiteral("n"));
    // With no default namespace declared, the plain Realm doesn't match even as the only child,
    // and it is skipped without an error.
    EXPECT_EQ(load(R"(<a:Trunk xmlns:a="Qiv.Calderix.Model"><Realm>r</Realm></a:Trunk>)").Realm, std::nullopt);
    // A wrong root is an error, unlike an unknown child. The three cases are the right name with
    // no namespace, a wrong name in the right namespace, and the right name in another namespace.
    EXPECT_THROW((void)load(R"(<Trunk><Name>n</Name></Trunk>)"), XmlReadError);
    EXPECT_THROW((void)load(R"(<Trunks xmlns="Qiv.Calderix.Model"/>)"), XmlReadError);
    EXPECT_THROW((void)load(R"(<Trunk xmlns="Other"/>)"), XmlReadError);
}
