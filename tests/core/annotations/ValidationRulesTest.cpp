// Each rule on its own: the values it lets pass, the values it rejects, and its exact message.
#include "core/annotations/EmailAddressAttribute.h"
#include "core/annotations/HostNameAttribute.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/NotEmptyAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RegularExpressionAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/StringLengthAttribute.h"

#include <gtest/gtest.h>

#include <QObject>

using namespace GUI::DataAnnotations;

namespace {

// Feeds tables of values to one validation rule at a time and compares the outcome with the exact
// message and member names. A Case without a message expects the value to pass; one with a message
// expects a failure, and its member list defaults to empty. expectCases runs a table against a
// rule under a fixed context, and each test builds its rules and hands them over. Rules with
// settings, such as AllowEmptyIp or ErrorMessage, are set up before the call.
struct Case {
    QVariant value;
    std::optional<QString> message; // none: the value passes
    QStringList members = {};
};

void expectCases(const ValidationAttribute& rule, const QList<Case>& cases)
{
    QObject owner;
    // The member name and the label differ on purpose of the checks: a message shows which of the
    // two the rule used.
    const ValidationContext context{&owner, QStringLiteral("IP"), QStringLiteral("IP Address")};
    for (const Case& c : cases) {
        const ValidationResultPtr result = rule.IsValid(c.value, context);
        const std::string shown = c.value.toString().toStdString();
        if (!c.message) {
            EXPECT_EQ(result, nullptr) << shown << " should pass: " << (result ? result->ErrorMessage().toStdString() : "");
            // A passing value has no result, so the checks below, which dereference it, must be
            // skipped.
            continue;
        }
        // A fatal failure leaves this function, which protects the dereferences below but also
        // skips the remaining cases of the table. The calling test goes on.
        ASSERT_NE(result, nullptr) << shown << " should fail";
        EXPECT_EQ(result->ErrorMessage(), *c.message) << shown;
        EXPECT_EQ(result->MemberNames(), c.members) << shown;
    }
}

TEST(IpAddressAttribute, AcceptsDottedAddressesOnly)
{
    const QString bad = QStringLiteral("IP Address must be a valid IP Address");
    const QStringList ip{QStringLiteral("IP")};
    // A part may have up to three digits and a value up to 255, so 010 passes while 0010 and 256
    // fail. The case with a trailing line feed guards the end of the match, since a plain $ in a
    // regular expression also matches before a final line feed. Empty text and no value pass.
    expectCases(IpAddressAttribute(), {
        {QStringLiteral("192.168.1.10"), std::nullopt},
        {QStringLiteral("010.001.0.255"), std::nullopt}, // leading zeros
        {QStringLiteral(""), std::nullopt},
        {QVariant(), std::nullopt},
        {QStringLiteral("0.0.0.0"), QStringLiteral("IP must be a valid IP Address"), ip}, // member name, not label
        {QStringLiteral("256.1.1.1"), bad, ip},
        {QStringLiteral("1.2.3"), bad, ip},
        {QStringLiteral("1.2.3.4.5"), bad, ip},
        {QStringLiteral("1.2.3.4\n"), bad, ip},
        {QStringLiteral(" 1.2.3.4"), bad, ip},
        {QStringLiteral("0010.1.1.1"), bad, ip},
    });
    IpAddressAttribute allowingEmpty;
    allowingEmpty.AllowEmptyIp = true;
    expectCases(allowingEmpty, {{QStringLiteral("0.0.0.0"), std::nullopt}, {QStringLiteral("a.b.c.d"), bad, ip}});
    EXPECT_EQ(IpAddressAttribute().FormatErrorMessage(QStringLiteral("Gateway")), "Gateway must be a valid IP Address");
}

TEST(HostNameAttribute, AcceptsHostNamesAndAddresses)
{
    const QString bad = QStringLiteral("IP Address must be either a DNS Host Name or Ip Address");
    // The failing cases list no members because this rule's results name none. Hyphens are
    // accepted inside a label but not at its start or end, and a closing dot is refused.
    expectCases(HostNameAttribute(), {
        {QStringLiteral("pbx.example.com"), std::nullopt},
        {QStringLiteral("a-1.b2"), std::nullopt},
        {QStringLiteral("10.0.0.1"), std::nullopt},
        {QStringLiteral("999.999.999.999"), std::nullopt}, // all-digit labels are host names
        {QStringLiteral("   "), std::nullopt},
        {QVariant(5060), std::nullopt}, // not text
        {QStringLiteral("-pbx.example"), bad},
        {QStringLiteral("pbx-.example"), bad},
        {QStringLiteral("my_host"), bad},
        {QStringLiteral("pbx.example."), bad},
    });
}

TEST(NotEmptyAttribute, WantsAListWithElements)
{
    const QString bad = QStringLiteral("IP Address cannot be empty");
    // Unlike the address, range and e-mail rules, this one rejects a missing value. Text is
    // rejected as well, even when it is not empty.
    expectCases(NotEmptyAttribute(), {
        {QVariant(QStringList{QStringLiteral("one")}), std::nullopt},
        {QVariant::fromValue(QList<int>{1, 2}), std::nullopt},
        {QVariant(QStringList()), bad},
        {QVariant(), bad},
        {QStringLiteral("text is no list"), bad},
    });
}

TEST(StandardRules, BehaveAsUsual)
{
    const QStringList ip{QStringLiteral("IP")};
    // Zero counts as a value, whereas text made of spaces counts as missing.
    expectCases(RequiredAttribute(), {
        {QStringLiteral("x"), std::nullopt},
        {QVariant(0), std::nullopt},
        {QStringLiteral("  "), QStringLiteral("The IP Address field is required."), ip},
        {QVariant(), QStringLiteral("The IP Address field is required."), ip},
    });
    const QString range = QStringLiteral("The field IP Address must be between 10000 and 120000.");
    // Both limits belong to the range: 10000 passes and 9999 fails. A missing value passes, but
    // text that is no number fails with the same message.
    expectCases(RangeAttribute(10000, 120000), {
        {QVariant(10000), std::nullopt},
        {QVariant(120000), std::nullopt},
        {QVariant(), std::nullopt},
        {QVariant(9999), range, ip},
        {QVariant(120001), range, ip},
        {QStringLiteral("many"), range, ip},
    });
    expectCases(RangeAttribute(-10, 10), {{QVariant(-10), std::nullopt},
                                          {QVariant(11), QStringLiteral("The field IP Address must be between -10 and 10."), ip}});
    // The maximum comes first and the minimum second. Eight characters just pass and seven fail.
    expectCases(StringLengthAttribute(64, 8), {
        {QStringLiteral("12345678"), std::nullopt},
        {QStringLiteral("1234567"),
         QStringLiteral("The field IP Address must be a string with a minimum length of 8 and a maximum length of 64."), ip},
    });
    // The rejected texts have an @ at the very start or more than one of them.
    expectCases(EmailAddressAttribute(), {
        {QStringLiteral("ops@site.example"), std::nullopt},
        {QVariant(), std::nullopt},
        {QStringLiteral("@site"), QStringLiteral("The IP Address field is not a valid e-mail address."), ip},
        {QStringLiteral("a@b@c"), QStringLiteral("The IP Address field is not a valid e-mail address."), ip},
    });
    RegularExpressionAttribute noAt(QStringLiteral("^[^@]*$"));
    // A message set on the rule replaces its standard text entirely, so the label does not appear
    // in the failure.
    noAt.ErrorMessage = QStringLiteral("The '@' symbol is prohibited");
    expectCases(noAt, {{QStringLiteral("sip.example"), std::nullopt},
                       {QStringLiteral("user@sip.example"), QStringLiteral("The '@' symbol is prohibited"), ip}});
}

} // namespace
