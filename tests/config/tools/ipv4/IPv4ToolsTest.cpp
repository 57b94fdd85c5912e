/*
 * Checks the IPv4 tools by tables of addresses: strict parsing, stepping to the next address,
 * subnet and order tests, sort keys, and appending one collection to another. ip() throws on bad
 * text, so the malformed cases go through TryParse() instead. The two steppers end differently:
 * Increment() works on an address and throws at the top, whereas IncrementIp() works on text and
 * returns empty text at its top, or nullopt for input it cannot read.
 */
#include "config/tools/ipv4/IPAddressExtensions.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "config/tools/ipv4/SortingHelper.h"
#include "config/tools/lists/ListExtensions.h"

#include "logging/LocatedException.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using namespace ConfigurationObjects::Tools;

namespace {

IPv4Address ip(const char* text)
{
    return IPv4Address::Parse(QString::fromLatin1(text));
}

} // namespace

TEST(IPv4Address, ParsesOnlyDottedQuads)
{
    EXPECT_EQ(ip("192.168.1.77"), IPv4Address(192, 168, 1, 77));
    EXPECT_EQ(ip("0.0.0.0").ToString(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(IPv4Address(0x0A000005u), ip("10.0.0.5"));
    EXPECT_EQ(ip("10.0.0.5").toIPv4Address(), 0x0A000005u);

    // Blanks are not trimmed, and an octet of four digits is refused even when its value, 4, would
    // fit.
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "1.2.3.", ".1.2.3", "a.b.c.d",
                            " 1.2.3.4", "1.2.3.4 ", "1.2.3.0004", "-1.2.3.4", "1.2.3.4/24"})
        EXPECT_FALSE(IPv4Address::TryParse(QString::fromLatin1(bad))) << bad;

    try {
        ip("1.2.3");
        FAIL() << "no error";
    } catch (const Logging::LocatedException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'1.2.3' is not an IPv4 address"));
    }
}

TEST(IPAddressExtensions, IncrementNeverYields255AndFailsAtTheTop)
{
    const struct {
        const char* from;
        const char* to;
    } steps[] = {
        {"192.168.1.1", "192.168.1.2"},       {"192.168.1.253", "192.168.1.254"},
        {"192.168.1.254", "192.168.2.0"},     {"192.168.1.255", "192.168.2.0"},
        {"192.168.255.254", "192.169.0.0"},   {"10.0.254.254", "10.1.0.0"},
        {"253.255.255.255", "254.0.0.0"},
    };
    for (const auto& step : steps)
        EXPECT_EQ(IPAddressExtensions::Increment(ip(step.from)).ToString(), QString::fromLatin1(step.to)) << step.from;

    for (const char* top : {"254.255.255.255", "255.255.255.254"}) {
        const IPv4Address address = ip(top);
        try {
            IPAddressExtensions::Increment(address);
            // Records the failure without leaving the test, unlike FAIL(), so that the second
            // address is still tried.
            ADD_FAILURE() << top << " stepped";
        } catch (const Logging::LocatedException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Max IP Address value cannot be incremented"));
        }
        EXPECT_EQ(address.ToString(), QString::fromLatin1(top));
    }
}

TEST(IPAddressExtensions, IncrementIpStepsTextAndNeverGivesHost254Or255)
{
    const std::pair<const char*, const char*> steps[] = {
        {"10.0.0.252", "10.0.0.253"},       {"10.0.0.253", "10.0.1.1"},
        {"192.168.1.253", "192.168.2.1"},   {"10.252.253.253", "10.253.1.1"},
        {"10.253.253.253", ""},             {"0.0.0.0", "0.0.0.1"},
        {"010.00.7.4.99", "010.00.7.5"},    {"x.y.3.255", "x.y.4.1"},
    };
    for (const auto& [from, to] : steps)
        EXPECT_EQ(IPAddressExtensions::IncrementIp(QString::fromLatin1(from)), QString::fromLatin1(to)) << from;
    for (const char* bad : {"1.2.3", "", "1.2.3.256", "1.2.3.x", "1.2.3.-1", "controller.site.local"})
        EXPECT_EQ(IPAddressExtensions::IncrementIp(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(IPAddressExtensions, SubnetAndOrder)
{
    EXPECT_TRUE(IPAddressExtensions::IsInSubnet(ip("192.168.1.77"), ip("192.168.1.0"), ip("255.255.255.0")));
    EXPECT_FALSE(IPAddressExtensions::IsInSubnet(ip("192.168.1.77"), ip("192.168.2.0"), ip("255.255.255.0")));
    EXPECT_TRUE(IPAddressExtensions::IsInSubnet(ip("8.8.8.8"), ip("192.168.2.0"), ip("0.0.0.0")));
    EXPECT_TRUE(IPAddressExtensions::IsInSubnet(ip("10.1.2.3"), ip("10.1.255.255"), ip("255.255.0.0")));

    EXPECT_FALSE(IPAddressExtensions::LessThan(ip("10.0.0.5"), ip("9.255.255.255")));
    EXPECT_TRUE(IPAddressExtensions::GreaterThan(ip("10.0.0.5"), ip("9.255.255.255")));
    EXPECT_FALSE(IPAddressExtensions::LessThan(ip("1.2.3.4"), ip("1.2.3.4")));
    EXPECT_FALSE(IPAddressExtensions::GreaterThan(ip("1.2.3.4"), ip("1.2.3.4")));
    EXPECT_TRUE(IPAddressExtensions::LessThan(ip("1.2.3.4"), ip("1.2.4.0")));
}

TEST(SortingHelper, KeysSortLikeAddresses)
{
    EXPECT_EQ(SortingHelper::Sortify(ip("9.10.11.12")), QStringLiteral("009010011012"));
    EXPECT_EQ(SortingHelper::Sortify(ip("10.0.0.1")), QStringLiteral("010000000001"));
    EXPECT_LT(SortingHelper::Sortify(ip("9.10.11.12")), SortingHelper::Sortify(ip("10.0.0.1")));
    EXPECT_LT(SortingHelper::Sortify(QStringLiteral("10.0.0.9")), SortingHelper::Sortify(QStringLiteral("10.0.0.10")));
    EXPECT_EQ(SortingHelper::Sortify(std::nullopt), QString());
    EXPECT_EQ(SortingHelper::Sortify(QStringLiteral("not an address")), QString());
}

namespace {
// A collection that counts calls of its own add operation, as an observable list would notify.
struct CountingList {
    void Add(int value)
    {
        items.push_back(value);
        ++adds;
    }
    std::vector<int> items;
    int adds = 0;
};
} // namespace

TEST(ListExtensions, AddRangeAddsOneByOneThroughTheCollection)
{
    CountingList counting;
    Helpers::ListExtensions::AddRange(counting, QList<int>({3, 1, 2}));
    EXPECT_EQ(counting.items, std::vector<int>({3, 1, 2}));
    // Storing the items in one block would give the same contents, so the call count is what shows
    // that each value went through Add().
    EXPECT_EQ(counting.adds, 3);

    QStringList texts = {QStringLiteral("a")};
    Helpers::ListExtensions::AddRange(texts, std::vector<QString>({QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(texts, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    // Source and target are the same list, so it grows while it is being read. Its three texts
    // must be added exactly once, giving 6.
    Helpers::ListExtensions::AddRange(texts, texts);
    EXPECT_EQ(texts.size(), 6);

    std::vector<int> plain;
    Helpers::ListExtensions::AddRange(plain, QList<int>({5}));
    EXPECT_EQ(plain, std::vector<int>({5}));
}
