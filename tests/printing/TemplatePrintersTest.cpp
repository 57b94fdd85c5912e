/*
 * Compares the complete HTML of the SIP, telephone template, station template and take printers
 * with text assembled by the helpers of the report parser. A table of cases drives one
 * parameterised test: each case receives a fresh root, builds its object, prints it and returns
 * the printed and the expected text, which expectFragment then compares and parses. Expected
 * values are partly literals and partly read back from the object, where a default is not the
 * point of the case. A separate test checks that a telephone menu nested too deeply is refused
 * with an exception.
 */
#include "PrinterCase.h"

#include "config/actions/MorvAction.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/tools/IpLocation.h"
#include "model/records/TransferLimits.h"
#include "printing/MicM33TemplatePrinter.h"
#include "printing/MorvTakePrinter.h"
#include "printing/SipConfigurationPrinter.h"
#include "printing/TelephoneTemplatePrinter.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Printing;
using namespace PrintingTests;
using ConfigurationObjects::MorvAction;
using ConfigurationObjects::MorvTake;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using ConfigurationObjects::Telephone::SipConfiguration;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode;

namespace {

using TemplateCase = PrinterCase;

// Gives the text expected in a port cell: the number, or nothing when the location has no port.
// Reading it from the object keeps default ports out of the expected tables.
QString port(const std::shared_ptr<GUI::Tools::IpLocation>& location)
{
    const auto value = location->Port();
    return value ? QString::number(*value) : QString();
}

// Both SIP cases start from these same values and differ in the mode alone, so a row that differs
// between them does so because of the mode.
std::shared_ptr<SipConfiguration> sip(const Root& root, Types::SipConfigurationModes mode)
{
    auto c = std::make_shared<SipConfiguration>(root.get());
    c->SetSipConfigurationMode(mode);
    c->SetDtmfType(Types::DtmfTypes::Info);
    c->SetSipTransportType(Types::SipTransportTypes::Tcp);
    c->SetUserDomain(hostile);
    c->Proxy()->SetHostName(hostile);
    c->Proxy()->SetPort(5070);
    // The backup proxy gets a host but no port, which leaves its default port in effect for the
    // case that checks it.
    c->BackupProxy()->SetHostName(QString("10.0.0.2"));
    c->StunServer()->SetHostName(QString("stun.example"));
    c->StunServer()->SetPort(3478);
    return c;
}

// Nodes refer to an action by number, so the action has to be in the root's store under that
// number. It is also returned, because the expected menu line needs its display text.
std::shared_ptr<MorvAction> action(const Root& root, qint32 id)
{
    auto a = std::make_shared<MorvAction>(root.get(), root.get());
    a->SetID(id);
    root->ActionStore.Append(a);
    return a;
}

// Creates a node that points to its owner but does not add it there; the caller must still pass it
// to AddTemplateNode. The owner has to exist first. An absent key or action stays absent and is
// not replaced by a default.
std::shared_ptr<TelephoneTemplateNode> node(const Root& root, ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNodeOwner* owner,
                                            std::optional<QChar> key, std::optional<qint32> actionID)
{
    auto n = std::make_shared<TelephoneTemplateNode>(root.get(), owner, actionID);
    n->SetKeyPress(key);
    return n;
}

// Builds the expected line of a node that has an action. The three prompts read False because no
// case sets them. The caller passes the arrows and the key as they should appear, which need not
// be the node's own key.
QString menuLine(const QString& arrows, const QString& key, MorvAction& a)
{
    return arrows + key
           + ":&nbsp;&nbsp;Prompt For Zone: False&nbsp;&nbsp;Prompt For Event: False&nbsp;&nbsp;Prompt For ZoneGroup: "
             "False&nbsp;&nbsp;Action: "
           + a.DisplayString().toHtmlEscaped() + "<br />";
}

// The functions run inside the test, not when the table is built, so each can use the root made
// for it. Names must stay unique after caseName has turned spaces and punctuation into
// underscores: "take with visual text" becomes "take_with_visual_text".
const TemplateCase templateCases[] = {
    {"SIP configuration in trunking mode",
     [](const Root& root) {
         // Trunking overrides what was stored: DTMF type Info is expected as Rfc2833, transport
         // Tcp as Udp, and the stun server with its port 3478 and the user domain as empty cells.
         // The rows themselves remain.
         auto c = sip(root, Types::SipConfigurationModes::ExternalViaTrunking);
         const QString text = print<SipConfigurationPrinter>(c);
         return Printed{text, heading(2, "SIP Configuration", true)
                                  + pairsTable({{"Mode", "ExternalViaTrunking"},
                                                {"DTMF Type", "Rfc2833"},
                                                {"Pbx IP", c->Proxy()->HostName().value_or("").toHtmlEscaped()},
                                                {"Pbx Port", port(c->Proxy())},
                                                {"Backup Pbx Ip", c->BackupProxy()->HostName().value_or("")},
                                                {"Backup Pbx Port", port(c->BackupProxy())},
                                                {"Stun Ip", ""},
                                                {"Stun Port", ""},
                                                {"Outbound Ip", c->OutboundProxy()->HostName().value_or("")},
                                                {"Outbound Port", port(c->OutboundProxy())},
                                                {"Sip Transport Type", "Udp"},
                                                {"User Domain", ""},
                                                {"Registration Time", QString::number(c->RegistrationTimeoutSeconds())}})};
     }},
    {"SIP configuration through extensions, a default port",
     [](const Root& root) {
         // Here the stored values come through: Info, Tcp, port 5070 and the stun server with port
         // 3478. The host name and the user domain appear escaped.
         auto c = sip(root, Types::SipConfigurationModes::ExternalViaExtensions);
         const QString text = print<SipConfigurationPrinter>(c);
         // Confirms that a port nobody set reads as the default, which is what the "Backup Pbx
         // Port" row below then has to show.
         EXPECT_EQ(c->BackupProxy()->Port(), c->BackupProxy()->DefaultPort());
         return Printed{text, heading(2, "SIP Configuration", true)
                                  + pairsTable({{"Mode", "ExternalViaExtensions"},
                                                {"DTMF Type", "Info"},
                                                {"Pbx IP", escaped},
                                                {"Pbx Port", "5070"},
                                                {"Backup Pbx Ip", "10.0.0.2"},
                                                {"Backup Pbx Port", port(c->BackupProxy())},
                                                {"Stun Ip", "stun.example"},
                                                {"Stun Port", "3478"},
                                                {"Outbound Ip", c->OutboundProxy()->HostName().value_or("")},
                                                {"Outbound Port", port(c->OutboundProxy())},
                                                {"Sip Transport Type", "Tcp"},
                                                {"User Domain", escaped},
                                                {"Registration Time", QString::number(c->RegistrationTimeoutSeconds())}})};
     }},
    {"telephone template of three levels",
     [](const Root& root) {
         auto t = std::make_shared<TelephoneTemplate>(root.get(), 4);
         t->SetDescription(hostile);
         // The actions must be in the store before printing, since the nodes below carry only the
         // numbers 11, 12 and 13.
         auto a1 = action(root, 11), a2 = action(root, 12), a3 = action(root, 13);
         auto first = node(root, t.get(), QChar(u'1'), 11);
         auto child = node(root, first.get(), QChar(u'2'), 12);
         // The only node of its owner takes no key: the third line shows none.
         auto grandchild = node(root, child.get(), QChar(u'3'), 13);
         // Has neither key nor action and stands beside the child under the same owner, so that
         // owner has two nodes.
         auto bare = node(root, first.get(), std::nullopt, std::nullopt);
         // Owners were fixed from the top down when the nodes were made; the lists are filled from
         // the bottom up, so each branch is complete before it is added to its parent.
         child->AddTemplateNode(grandchild);
         first->AddTemplateNode(child);
         first->AddTemplateNode(bare);
         t->AddTemplateNode(first);
         t->AddTemplateNode(node(root, t.get(), QChar(u'9'), std::nullopt));
         // Three nodes have an action and get a full menu line. What is left of the expected text
         // is one line with an arrow and nothing else, then a closing line break.
         return Printed{print<TelephoneTemplatePrinter>(t),
                        heading(2, "4: " + t->DisplayString().toHtmlEscaped(), true) + menuLine("--->", "1", *a1)
                            + menuLine("--->--->", "2", *a2) + menuLine("--->--->", "", *a3) + "---><br />"
                            + "<br />"};
     }},
    {"station template with a narrow width and a scroll box",
     [](const Root& root) {
         auto t = std::make_shared<MicM33Template>(root.get());
         t->SetID(2);
         // A width of 10 is expected to be reported as 96, so a value this narrow does not reach
         // the report as it was set.
         t->SetButtonWidth(10);
         auto button = std::make_shared<MicM33Button>(t.get());
         button->SetCaption1(hostile);
         auto box = std::make_shared<MicM33ScrollBox>(button.get());
         auto item1 = std::make_shared<MicM33ScrollItem>(box.get());
         // The two items complement each other: this one has an entry code and no action, the next
         // an action and no entry code. The expected cell shows the gaps, "[EC:12, Action: , Text:
         // Fire]" and "[EC:, Action: 5, ...", with the labels kept.
         item1->SetEntryCode(12);
         item1->SetText(QString("Fire"));
         auto item2 = std::make_shared<MicM33ScrollItem>(box.get());
         item2->SetItemActionID(5);
         // The item's text must be escaped while the line break between the items stays markup, so
         // escaping the finished cell as a whole would fail this case.
         item2->SetText(hostile);
         box->AddScrollItem(item1);
         box->AddScrollItem(item2);
         button->SetScrollBox(box);
         t->AddButton(button);
         QList<std::pair<QString, QString>> pairs{
             {"Button Width", "96"},
             {"Default Button Color", QString::number(t->DefaultButtonColor().QivColor())},
             {"Default Text Color", QString::number(t->DefaultTextColor().QivColor())}};
         // The row exists only for a template that has a lock timeout, so the expectation follows
         // the object and not an assumed default.
         if (t->LockTimeout())
             pairs.append({"Lock Timeout", QString::number(*t->LockTimeout())});
         return Printed{print<MicM33TemplatePrinter>(t),
                        heading(2, "2: " + t->DisplayString().toHtmlEscaped(), true) + pairsTable(pairs)
                            + objectsTable(3, "Buttons",
                                           {"ID", "Description", "BG Color", "Text Color", "Action ID", "Caption 1",
                                            "Caption 2", "Entry Code", "Is Logout", "Scroll Box"},
                                           {{QString::number(button->ID()), button->DisplayString().toHtmlEscaped(),
                                             QString::number(button->BackgroundColor().QivColor()),
                                             QString::number(button->TextColor().QivColor()), "", escaped,
                                             button->Caption2().value_or("").toHtmlEscaped(), "", "False",
                                             "[EC:12, Action: , Text: Fire]<br />[EC:, Action: 5, Text: " + escaped + "]"}})};
     }},
    {"take without visual text",
     [](const Root& root) {
         auto take = std::make_shared<MorvTake>(root.get(), Types::TakeTypes::Take);
         take->SetID(6);
         take->SetDescription(hostile);
         // A null text must leave out the whole row, unlike the SIP table, where a missing value
         // keeps its row with an empty cell.
         take->SetVisualText(QString());
         return Printed{print<MorvTakePrinter>(take),
                        heading(2, take->DisplayString().toHtmlEscaped(), false)
                            + pairsTable({{"Description", escaped}, {"ID", "6"}})};
     }},
    {"take with visual text",
     [](const Root& root) {
         auto take = std::make_shared<MorvTake>(root.get(), Types::TakeTypes::Take);
         take->SetID(6);
         take->SetDescription(QString("Evacuate"));
         // With a text present the row is added after the ID. The heading has no number in front,
         // in contrast to the two template printers.
         take->SetVisualText(hostile);
         return Printed{print<MorvTakePrinter>(take),
                        heading(2, take->DisplayString().toHtmlEscaped(), false)
                            + pairsTable({{"Description", "Evacuate"}, {"ID", "6"}, {"Visual Text", escaped}})};
     }},
};

class TemplatePrinterTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(TemplatePrinterTest, WritesTheWholeFragment)
{
    // A new root for each case keeps the actions that one case stores out of the next.
    const Root root = TestSupport::FakeMorv::Create();
    expectFragment(GetParam().print(root));
}

// The lambda is needed because caseName is a function template, and its bare name cannot be passed
// where the argument type must be deduced.
INSTANTIATE_TEST_SUITE_P(Templates, TemplatePrinterTest, testing::ValuesIn(templateCases),
                         [](const auto& info) { return caseName(info); });

TEST(TemplatePrinterLimitsTest, AMenuDeeperThanTheModelAllowsIsRefused)
{
    const Root root = TestSupport::FakeMorv::Create();
    auto t = std::make_shared<TelephoneTemplate>(root.get(), 4);
    auto top = node(root, t.get(), QChar(u'1'), std::nullopt);
    t->AddTemplateNode(top);
    auto parent = top;
    // The top node is level 1 and each round adds one level, so the menu ends one level beyond the
    // limit. Were MaxNesting 3, depth would run through 2, 3 and 4 and leave four levels.
    for (int depth = 2; depth <= Model::TransferLimits::MaxNesting + 1; ++depth) {
        auto child = node(root, parent.get(), QChar(u'1'), std::nullopt);
        // Adding must itself accept the extra level, since an exception here would end the test
        // before the printer is reached.
        parent->AddTemplateNode(child);
        parent = child;
    }
    QString sb;
    // The printer is constructed inside the checked expression, so a refusal by its constructor
    // would count as well as one while printing.
    EXPECT_THROW(TelephoneTemplatePrinter(t).PrintHtmlString(sb), std::invalid_argument);
}

} // namespace
