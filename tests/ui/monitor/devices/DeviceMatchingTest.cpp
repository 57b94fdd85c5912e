// The matching rules of found devices: keys and MAC forms (one form whatever the separators and
// case), the type pairs of each test, and which records still wait for their Dante subunits.
#include "ui/monitor/devices/DeviceMatching.h"

#include <gtest/gtest.h>

namespace {

using Types::DeviceTypes;
using Views::ActivityMonitor::DeviceMatching;
using Use = DeviceMatching::AliasUse;

std::optional<QString> text(const char* value) { return value ? std::optional<QString>(QString::fromLatin1(value)) : std::nullopt; }

TEST(DeviceMatching, KeysFileADeviceUnderItsMacInOneFormOrUnderItsAddress)
{
    struct Row {
        const char* Mac;
        const char* Ip;
        const char* Key;
    };
    const Row rows[] = {
        {"00:1d:ab:0c:00:01", "10.0.0.5", "001DAB0C0001"},
        {"00-1D-AB-0C-00-01", nullptr, "001DAB0C0001"},
        {" 001dab0c0001 ", "10.0.0.5", "001DAB0C0001"},
        {"", "fe80::1", "FE80::1"},
        {"   ", "10.0.0.6", "10.0.0.6"},
        {"Virtual", "10.0.0.7", "10.0.0.7"},
        {": - :", "10.0.0.8", "10.0.0.8"},
        {"VIRTUAL", nullptr, "UNKNOWN"},
        {nullptr, nullptr, "UNKNOWN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Mac ? row.Mac : "(none)");
        EXPECT_EQ(DeviceMatching::GetDeviceKey(text(row.Mac), text(row.Ip)), QString::fromLatin1(row.Key));
    }
    EXPECT_EQ(DeviceMatching::FormatMac(text("00:1D AB-0C:00:01")), text("001dab0c0001"));
    EXPECT_EQ(DeviceMatching::FormatMac(std::nullopt), std::nullopt);
    EXPECT_TRUE(DeviceMatching::SameMac(text("00:1D:AB:0C:00:01"), text("001dab0c0001")));
    EXPECT_FALSE(DeviceMatching::SameMac(std::nullopt, std::nullopt)) << "two devices without a MAC are not one by it";
    EXPECT_FALSE(DeviceMatching::SameMac(text("001dab0c0001"), text("001dab0c0002")));

    DomainServices::DiscoveredDevice record;
    EXPECT_EQ(DeviceMatching::RecordKey(record), QStringLiteral("UNKNOWN"));
    record.IpAddresses = QList<QString>{QStringLiteral("10.0.0.9"), QStringLiteral("10.0.0.10")};
    record.Macs = QList<QString>{};
    EXPECT_EQ(DeviceMatching::RecordKey(record), QStringLiteral("10.0.0.9")) << "a record without a MAC goes by its address";
    record.Macs = QList<QString>{QStringLiteral("aa:bb:cc:dd:ee:ff")};
    EXPECT_EQ(DeviceMatching::RecordKey(record), QStringLiteral("AABBCCDDEEFF"));
}

TEST(DeviceMatching, TypePairsServeTheirTests)
{
    struct Row {
        DeviceTypes Type;
        Use For;
        QList<DeviceTypes> Types;
    };
    const Row rows[] = {
        {DeviceTypes::NetSpeaker, Use::Seen, {DeviceTypes::NetSpeaker, DeviceTypes::QivIPSpeaker}},
        {DeviceTypes::NetSpeaker, Use::New, {DeviceTypes::NetSpeaker}},
        {DeviceTypes::QivIPSpeaker, Use::New, {DeviceTypes::QivIPSpeaker}},
        {DeviceTypes::PelkoAmpA, Use::New, {DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA}},
        {DeviceTypes::BackupPelkoAmpB, Use::Seen, {DeviceTypes::BackupPelkoAmpB, DeviceTypes::PelkoAmpB}},
        {DeviceTypes::NomraPttStation, Use::New, {DeviceTypes::NomraPttStation, DeviceTypes::NomraButtonStation}},
        {DeviceTypes::WEMBO, Use::Seen, {DeviceTypes::WEMBO}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.Type));
        EXPECT_EQ(DeviceMatching::TypeList(row.Type, row.For), row.Types);
    }
}

TEST(DeviceMatching, ARecordWaitsForItsFirstDanteModulesName)
{
    struct Row {
        const char* Name;
        DeviceTypes Type;
        std::optional<QList<DomainServices::DanteModule>> Modules;
        bool Unresolved;
    };
    DomainServices::DanteModule named;
    named.Name = QStringLiteral("amp-1");
    const DomainServices::DanteModule unnamed;
    const Row rows[] = {
        {"a frame whose module has no name", DeviceTypes::CardAmpFrame, QList{unnamed, named}, true},
        {"a frame whose first module is named", DeviceTypes::CardAmpFrame, QList{named, unnamed}, false},
        {"no module list at all", DeviceTypes::NomraTouchStation, std::nullopt, true},
        {"an empty module list", DeviceTypes::WEMBO, QList<DomainServices::DanteModule>{}, true},
        {"a type without subunits", DeviceTypes::PelkoAmpA, QList{unnamed}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        DomainServices::DiscoveredDevice record;
        record.Type = row.Type;
        record.DanteModules = row.Modules;
        EXPECT_EQ(DeviceMatching::DeviceHasUnresolvedSubunits(record), row.Unresolved);
    }
}

} // namespace
