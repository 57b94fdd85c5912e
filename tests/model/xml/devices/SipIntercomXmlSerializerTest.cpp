// SIP extension and intercom button elements.
#include "model/xml/devices/IntercomButtonActionXmlSerializer.h"
#include "model/xml/devices/SipExtensionXmlSerializer.h"
#include "support/XmlTestText.h"
#include "support/ZoneFamilyFixtures.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;
using Types::IntercomButtonActionType;
using XmlTest::build;
using XmlTest::load;

TEST(SipExtensionXmlSerializer, WritesEveryAttributeInItsOrder)
{
    // The extension number is the largest that 64 unsigned bits hold, so it must not pass through
    // a signed or floating type. The empty password_entry_prompt shows that a prompt which is set
    // but empty is still written.
    EXPECT_EQ(build<SipExtensionXmlSerializer>(ZoneFamilyFixtures::sipExtension()),
              R"(<sip_extension id="4" extension="18446744073709551615" template_id="5" locked="True" hasaction="True")"
              R"( allow_outgoing="True" local="True" backup="True" dial_out_actionid="21" dial_out_live_actionid="22")"
              R"( dial_out_delayed_actionid="23" actionid="17" ec="100-199" password="pw" user="user" authorization_id="auth")"
              R"( local_sip_ip="10.0.0.20" local_sip_port="5060" local_rtp_port="4000" outbound_proxy="out.example.org")"
              R"( outbound_proxy_port="5062" proxy="proxy.example.org" proxy_port="5061" registration_timeout="3600")"
              R"( stun_server="stun.example.org" stun_server_port="3478" domain="example.org" password_entry_prompt="")"
              R"( talk_prompt="talk.wav" goodbye_prompt="bye.wav" event_initiated_prompt="event.wav")"
              R"( incorrect_password_prompt="wrong.wav" waiting_on_host_prompt="waiting.wav")"
              R"( cannot_start_announcement_prompt="cannot.wav" error_occurred_prompt="error.wav")"
              R"( password_entry_prompt_id="35" talk_prompt_id="36" goodbye_prompt_id="33" event_initiated_prompt_id="32")"
              R"( incorrect_password_prompt_id="34" waiting_on_host_prompt_id="37" cannot_start_announcement_prompt_id="38")"
              R"( error_occurred_prompt_id="31"/>)");
    // Numbers and texts that are not set are left out, but the five flags always appear, as
    // "False" when off.
    Model::SipExtension only;
    only.ID = 4;
    EXPECT_EQ(build<SipExtensionXmlSerializer>(only),
              R"(<sip_extension id="4" locked="False" hasaction="False" allow_outgoing="False" local="False" backup="False"/>)");
}

TEST(SipExtensionXmlSerializer, DefinedActionOnlyWithHasAction)
{
    // Both the action number and the entry code range depend on HasAction. With the flag off they
    // are not written, so a round trip loses the 17 for good.
    Model::SipExtension extension;
    extension.DefinedActionID = 17;
    extension.EntryCodeRange = u"100"_qs;
    const std::string xml = build<SipExtensionXmlSerializer>(extension);
    EXPECT_EQ(xml.find("actionid=\"17\""), std::string::npos);
    EXPECT_EQ(xml.find("ec="), std::string::npos);
    EXPECT_EQ(load<SipExtensionXmlSerializer>(xml.c_str()).DefinedActionID, std::nullopt);
    // With the flag on, a range of blanks is still left out, so the flag alone does not bring the
    // attribute back.
    extension.HasAction = true;
    extension.EntryCodeRange = u" "_qs;
    EXPECT_EQ(build<SipExtensionXmlSerializer>(extension).find("ec="), std::string::npos);
}

TEST(SipExtensionXmlSerializer, ReadsBooleansAndNumbersTolerantly)
{
    // Bad values do not throw here. "yes" reads as false, negative numbers read as none, and an id
    // that is no number reads as 0. The port 70000 is kept as it stands although it exceeds the
    // highest port, 65535, so no range check can be assumed after loading.
    const auto extension = load<SipExtensionXmlSerializer>(
        R"(<sip_extension locked="TRUE" local="yes" extension="-1" local_sip_port="70000" local_rtp_port="-3" id="z"/>)");
    EXPECT_TRUE(extension.IsLocked);
    EXPECT_FALSE(extension.IsLocal);
    EXPECT_EQ(extension.Extension, std::nullopt);
    EXPECT_EQ(extension.LocalSipPort, 70000u);
    EXPECT_EQ(extension.LocalRtpPort, std::nullopt);
    EXPECT_EQ(extension.ID, 0);
    // 2 to the power of 64, one past the limit, gives none instead of wrapping to 0. The element's
    // name is not checked.
    EXPECT_EQ(load<SipExtensionXmlSerializer>(R"(<x extension="18446744073709551616"/>)").Extension, std::nullopt);
}

// Plain digits are read in place, anything else as a number with white space around it: both
// give the same numbers, up to the last that 64 bits hold.
TEST(SipExtensionXmlSerializer, ReadsTheExtensionNumberUpTo64Bits)
{
    // The length of the text must not decide the result: 24 digits with leading zeros are 7, while
    // 99999999999999999999 has as many digits as the largest number and still does not fit. A plus
    // sign is accepted, but "-0" is refused although its value would be 0.
    const struct {
        const char* text;
        std::optional<quint64> number;
    } cases[] = {
        {"0", 0u},
        {"2001", 2001u},
        {"000000000000000000000007", 7u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {" 2001 ", 2001u},
        {"+5", 5u},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-0", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string(R"(<sip_extension extension=")") + c.text + R"("/>)";
        // Compared as optionals, so a number that could not be read is distinct from a real 0.
        EXPECT_EQ(load<SipExtensionXmlSerializer>(xml.c_str()).Extension, c.number) << c.text;
    }
}

TEST(IntercomButtonActionXmlSerializer, WritesTheAttributesOfItsType)
{
    // Most rows fill more fields than their type uses, to show that the type alone selects the
    // attributes: the first row sets an event, a number to dial, a global action and a state, yet
    // only the tone and its announcement are written. DialNumber writes its announcement 6 under
    // two names and keeps an empty extensions attribute when no number is set. The last row's type
    // 9 has no name, so it is written as its number.
    struct Case {
        Model::IntercomButtonAction button;
        const char* xml;
    } cases[] = {
        {{1, IntercomButtonActionType::NormalRequest, 5, 6, 8, u"1"_qs, 9, Types::LogicStates::On},
         R"(<ButtonAction instance="1" value="NormalRequest" acknowledgementTone="5" acknowledgementToneAnncID="6"/>)"},
        {{2, IntercomButtonActionType::DialNumber, 5, 6, {}, {}, {}, {}},
         R"(<ButtonAction instance="2" value="DialNumber" extensions="" anncID="6" acknowledgementTone="5" acknowledgementToneAnncID="6"/>)"},
        {{3, IntercomButtonActionType::StartEvent, {}, {}, 8, {}, {}, {}},
         R"(<ButtonAction instance="3" value="StartEvent" eventID="8"/>)"},
        {{4, IntercomButtonActionType::ActivateDeactivateGlobalAction, 5, 6, {}, {}, 9, {}},
         R"(<ButtonAction instance="4" value="ActivateDeactivateGlobalAction" globalActionID="9"/>)"},
        {{5, IntercomButtonActionType::ActivateDeactivateGlobalAction, {}, {}, {}, {}, {}, Types::LogicStates::Off},
         R"(<ButtonAction instance="5" value="ActivateDeactivateGlobalAction" activeState="Off"/>)"},
        {{6, IntercomButtonActionType::None, 5, 6, 8, u"1"_qs, 9, {}}, R"(<ButtonAction instance="6" value="None"/>)"},
        {{7, IntercomButtonActionType(9), 5, {}, {}, {}, {}, {}}, R"(<ButtonAction instance="7" value="9"/>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build<IntercomButtonActionXmlSerializer>(c.button), c.xml);
}

TEST(IntercomButtonActionXmlSerializer, ReadsExactNamesOrNumbers)
{
    // Type names are case sensitive, and an unknown name falls back to None without an error.
    EXPECT_EQ(load<IntercomButtonActionXmlSerializer>(R"(<ButtonAction value="startevent"/>)").ActionType,
              IntercomButtonActionType::None);
    EXPECT_EQ(load<IntercomButtonActionXmlSerializer>(R"(<ButtonAction value="4"/>)").ActionType,
              IntercomButtonActionType::StartEvent);
    // The two announcement attributes disagree on purpose: acknowledgementToneAnncID, 2, is taken
    // over anncID, 1.
    const auto dial = load<IntercomButtonActionXmlSerializer>(
        R"(<ButtonAction instance="x" value="DialNumber" extensions="" anncID="1" acknowledgementToneAnncID="2" activeState="on"/>)");
    EXPECT_EQ(dial.ButtonNumber, 0);
    // An empty extensions attribute reads as an empty text.
    EXPECT_EQ(dial.NumbersToDial, QString());
    EXPECT_EQ(dial.IntercomAnnouncementClassID, 2);
    // "on" does not match the state name "On", so the state stays none.
    EXPECT_EQ(dial.ActiveState, std::nullopt);
}
