/*
 * Checks how an SnmpEndpoint turns text into a port and an address, how it validates, and how it
 * moves to and from a record. Most tests build a bare endpoint; the last one uses NewEndpoint,
 * which fills in values from the settings.
 */
#include "config/actions/SnmpEndpoint.h"

#include "EntityFakes.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

#include <algorithm>

using ConfigurationObjects::SnmpEndpoint;

namespace {

// Reduces a validation result to its message; a valid endpoint gives a null string.
QString failure(SnmpEndpoint& endpoint)
{
    const auto result = SnmpEndpoint::ValidateEndpoint(endpoint);
    return result ? result->ErrorMessage() : QString();
}

// Each step supplies just what the last message asked for, which fixes the order of the port and
// community rules.
TEST(SnmpEndpointTest, ValidationRulesInOrder)
{
    SnmpEndpoint endpoint;
    EXPECT_EQ(endpoint.DisplayString(), QStringLiteral("127.0.0.1: "));
    EXPECT_EQ(failure(endpoint), QStringLiteral("Must provide a Port"));
    endpoint.SetPortString(QStringLiteral("162"));
    EXPECT_EQ(endpoint.Port(), 162);
    EXPECT_EQ(failure(endpoint), QStringLiteral("Must provide a Community"));
    endpoint.SetCommunity(QStringLiteral("campus"));
    endpoint.SetIP(std::nullopt);
    EXPECT_EQ(failure(endpoint), QStringLiteral("Must provide an IP address"));
    endpoint.SetIPAddressString(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(failure(endpoint), QString());
    EXPECT_EQ(endpoint.DisplayString(), QStringLiteral("10.0.0.9:162 campus"));
    // Zero counts as a port, because the rule asks for presence and not for a range.
    endpoint.SetPort(0);
    EXPECT_EQ(failure(endpoint), QString()) << "no port range applies";
}

TEST(SnmpEndpointTest, UnparsableTextClearsTheValue)
{
    SnmpEndpoint endpoint;
    endpoint.SetPortString(QStringLiteral("abc"));
    EXPECT_FALSE(endpoint.Port().has_value());
    // Cleaned after the port test, so the dirty flag below comes from the address alone.
    endpoint.MarkClean();
    endpoint.SetIPAddressString(QStringLiteral("not an address"));
    EXPECT_FALSE(endpoint.IPAddress().has_value());
    EXPECT_EQ(endpoint.IPAddressString(), QString());
    EXPECT_TRUE(endpoint.IsDirty());
}

TEST(SnmpEndpointTest, SortableAddressesOrderNumerically)
{
    QList<QString> keys;
    for (const char* ip : {"10.0.0.10", "10.0.0.9", "9.255.0.1"}) {
        SnmpEndpoint endpoint;
        endpoint.SetIPAddressString(QString::fromLatin1(ip));
        keys.append(endpoint.SortableIPAddress());
    }
    EXPECT_EQ(keys[1], QStringLiteral("010000000009"));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (QList<QString>{QStringLiteral("009255000001"), QStringLiteral("010000000009"), QStringLiteral("010000000010")}));
}

TEST(SnmpEndpointTest, ARecordRoundTripsAndABadAddressFails)
{
    Model::SnmpEndpoint record;
    record.IP = QStringLiteral("192.168.1.20");
    record.Port = 162;
    SnmpEndpoint endpoint;
    endpoint.ParseModel(record);
    Model::SnmpEndpoint written;
    endpoint.ApplyToModel(written);
    // The record had no community, so the expected copy is adjusted before comparing.
    record.Community = QString();
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written)) << "an absent community is written empty";

    record.IP = QStringLiteral("192.168.1");
    EXPECT_THROW(endpoint.ParseModel(record), std::exception);
}

TEST(SnmpEndpointTest, NewEndpointsTakeTheInstallationsCommunity)
{
    // Must exist before NewEndpoint is called, which reads the default community from the
    // settings. Unlike a bare endpoint, the new one has port 0.
    EntityFakes::ScopedSettings settings;
    EXPECT_EQ(SnmpEndpoint::NewEndpoint()->DisplayString(), QStringLiteral("127.0.0.1:0 sulbra"));
    settings.Settings->SetDefaultSnmpCommunity(QStringLiteral("campus"));
    EXPECT_EQ(SnmpEndpoint::NewEndpoint()->Community(), QStringLiteral("campus"));
}

} // namespace
