/*
 * Checks how message templates are rendered and how caller names are extracted, mostly through
 * tables of input and expected text. The template tests cover the text and the properties kept
 * beside it. The caller tests feed signature strings to MemberNameOf and then compare the names
 * taken from real source locations, where the result for a lambda depends on the compiler.
 */
#include "logging/CallerInfo.h"
#include "logging/MessageTemplate.h"

#include <QDateTime>
#include <QObject>
#include <gtest/gtest.h>

#include <source_location>

using namespace Logging;

namespace Scoped {
// Together with Q_ENUM_NS this gives the enum a meta-object, through which a value can be shown as
// "Online" instead of 2. Since the macros stand in a .cpp file, the generated .moc file has to be
// included at its end.
Q_NAMESPACE
enum class Mode { Offline = 1, Online = 2 };
Q_ENUM_NS(Mode)
} // namespace Scoped

TEST(MessageTemplate, RendersPlaceholdersByPosition)
{
    // Values are bound to distinct names in order of first appearance. In the row with F2 and E1
    // all four placeholders are named V, so each shows 2.5 and the two zeros stay unused. A
    // positive alignment pads on the left and a negative one on the right: 7 becomes "   7" or "7
    // ".
    const struct {
        const char* tmpl;
        QVariantList values;
        const char* expected;
    } cases[] = {
        {"{A} and {B}", {1, QStringLiteral("x")}, "1 and x"},
        {"{B} then {A}", {1, 2}, "1 then 2"},                        // position, not name order
        {"{A}-{A}-{B}", {1, 2}, "1-1-2"},                            // a repeated name reuses its value
        {"{A} {B}", {1}, "1 {B}"},                                   // a missing value stays as written
        {"{{literal}} {A}", {5}, "{literal} 5"},
        {"{@Obj} {$Text}", {1, 2}, "1 2"},
        {"{ A} {A-B} {} {A", {9}, "{ A} {A-B} {} {A"},              // not placeholders
        {"{N:D4}|{N:X2}|{M:x}|{M:D}", {7, -1}, "0007|07|ffffffff|-1"},
        {"{V:F2}|{V:E1}|{V:Q7}|{V}", {2.5, 0, 0}, "2.50|2.5E+00|2.5|2.5"}, // unknown format: plain
        {"[{A,4}] [{A,-4}] [{A,2:D3}]", {7, 0}, "[   7] [7   ] [007]"},
        {"{L}|{S}|{Absent}|{Null}", {QVariantList {1, QStringLiteral("a")}, QStringList {"x", "y"}, QVariant(), QString()},
         "[1, a]|[x, y]||"},
        {"{Mode}|{Flag}", {QVariant::fromValue(Scoped::Mode::Online), true}, "Online|true"},
        {"{Big,999999999}", {1}, nullptr},                           // alignment is bounded
    };
    for (const auto& c : cases) {
        const QString text = MessageTemplate::Render(QString::fromUtf8(c.tmpl), c.values).Text;
        // A null expected text means that only the length is checked: the huge alignment is cut to
        // 1024 characters.
        if (c.expected)
            EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.tmpl;
        else
            EXPECT_EQ(text.size(), 1024) << c.tmpl;
    }

    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    // Only the first colon ends the name; the one in "HH:mm" belongs to the format. The seconds
    // are not in the format and so are dropped.
    EXPECT_EQ(MessageTemplate::Render(u"{T:yyyy-MM-dd HH:mm}", {when}).Text, QStringLiteral("2026-03-04 05:06"));
}

TEST(MessageTemplate, KeepsBoundValuesAsProperties)
{
    // The second {A} adds no further property, and {C} has no value and gets none, which leaves
    // two properties for four placeholders.
    const auto rendered = MessageTemplate::Render(u"{A} {B} {A} {C}", {1, QStringLiteral("two")});
    ASSERT_EQ(rendered.Properties.size(), 2);
    EXPECT_EQ(rendered.Properties[0], (LogProperty {QStringLiteral("A"), 1}));
    EXPECT_EQ(rendered.Properties[1], (LogProperty {QStringLiteral("B"), QStringLiteral("two")}));
}

namespace {
// current() is written out in each function because it reports the place where it is called.
struct Probe {
    QString Member() const { return CallerInfo::FromLocation(std::source_location::current()).MemberName; }
    QString operator()() const { return CallerInfo::FromLocation(std::source_location::current()).MemberName; }
};
QString freeFunction()
{
    return [] { return CallerInfo::FromLocation(std::source_location::current()).MemberName; }();
}
} // namespace

TEST(CallerInfo, BareMemberNames)
{
    // The name has to be found between return type, scope and parameters. In the Holder<T>::set
    // row the brackets of void(int) lie inside the parameter list and must not be mistaken for its
    // start. A lambda takes the name of the function around it, and text without a parameter list
    // comes back unchanged.
    const struct {
        const char* signature;
        const char* expected;
    } cases[] = {
        {"void Repositories::MorvRepository::Load(const QString&) const", "Load"},
        {"QCoro::Task<std::optional<int> > LiveFeed::Client::StartAsync(int)", "StartAsync"},
        {"int main(int, char**)", "main"},
        {"Model::Device::Device()", "Device"},
        {"Model::Device::~Device()", "~Device"},
        {"T Ns::pick(T) [with T = int]", "pick"},
        {"void Ns::Holder<T>::set(std::function<void(int)>) [with T = double]", "set"},
        {"void Ns::f()::<lambda(int)>", "f"},
        {"bool Ns::operator==(const A&, const A&)", "operator=="},
        {"Ns::A::operator bool() const", "operator bool"},
        {"void Ns::A::operator()(int)", "operator()"},
        {"top level", "top level"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CallerInfo::MemberNameOf(QString::fromUtf8(c.signature)), QString::fromUtf8(c.expected)) << c.signature;

    EXPECT_EQ(Probe().Member(), QStringLiteral("Member"));
    // The first brackets create a Probe, the second call its operator().
    EXPECT_EQ(Probe()(), QStringLiteral("operator()"));
#if defined(__clang__) && __clang_major__ < 17
    // clang 16's source_location gives a lambda's own name alone, never the function around it.
    EXPECT_EQ(freeFunction(), QStringLiteral("operator()"));
#else
    EXPECT_EQ(freeFunction(), QStringLiteral("freeFunction"));
#endif
}

#include "MessageTemplateTest.moc"
