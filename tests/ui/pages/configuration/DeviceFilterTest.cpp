/*
 * Checks which devices a filter text lets through by calling DeviceFilter::Matches on real device
 * objects, with no page involved. The fixture supplies one device with a known description,
 * location and address. The first test runs a table of filters against it, and the second adds a
 * device owned by it to show that ownership outweighs a matching text.
 */
#include "ui/pages/configuration/DeviceFilter.h"

#include "config/devices/Device.h"
#include "config/root/Morv.h"

#include <QLocale>
#include <gtest/gtest.h>

using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;
using Views::Configuration::DeviceFilter;

namespace {

class DeviceFilterTest : public ::testing::Test {
protected:
    DeviceFilterTest()
    {
        // Set before the type name is read and lower-cased, so the results do not depend on the
        // machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        device->SetDescription(QStringLiteral("Lobby Amp"));
        device->SetLocation(QStringLiteral("North Wing"));
        device->SetIP(QStringLiteral("10.1.2.3"));
        root->AddDevice(device);
    }
    std::shared_ptr<ConfigurationObjects::Morv> root = std::make_shared<ConfigurationObjects::Morv>();
    // Must stay below root, whose pointer its initializer uses.
    std::shared_ptr<Device> device = std::make_shared<Device>(root.get(), DeviceTypes::Display);
};

} // namespace

TEST_F(DeviceFilterTest, TheFirstFieldHoldingTheFirstWordMustHoldTheOthers)
{
    // A word of the type name that no other field holds.
    const QString typeWord = QLocale().toLower(device->DeviceTypeName()).split(QLatin1Char(' ')).front();
    ASSERT_FALSE(typeWord.isEmpty());
    // Keeps the row with the type word meaningful: it expects no match because north is found just
    // in the location.
    ASSERT_FALSE(QLocale().toLower(device->ExtraInfo()).contains(QStringLiteral("north")));
    struct Case {
        QString filter;
        bool shown;
    };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("lobby amp"), true},
        {QStringLiteral("AMP LOBBY"), true},
        {QStringLiteral("  lobby amp  "), true},
        {QStringLiteral("north wing"), true},
        {QStringLiteral("lobby north"), false},          // the second word is only in a later field
        {typeWord + QStringLiteral(" north"), false},   // the type name matched first
        {QStringLiteral("10.1.2"), true},                // the address alone
        {QStringLiteral("10.1.2 nowhere"), true},        // further words are not tested on the address
        {QStringLiteral("lobby  amp"), true},            // two spaces: an empty word, which every text holds
        {QStringLiteral("wing  nowhere"), false},
        {QStringLiteral("nowhere"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(DeviceFilter::Matches(*device, c.filter), c.shown);
    }
}

TEST_F(DeviceFilterTest, ADeviceWithAnOwnerNeverShows)
{
    auto owned = std::make_shared<Device>(root.get(), DeviceTypes::Display);
    owned->SetDescription(QStringLiteral("Lobby Sign"));
    // The description would match lobby, and an empty filter shows the ownerless device, so the
    // owner alone hides this one.
    owned->SetOwnerDeviceID(device->ID());
    for (const QString& filter : {QString(), QStringLiteral(" "), QStringLiteral("lobby")}) {
        SCOPED_TRACE(filter.toStdString());
        EXPECT_FALSE(DeviceFilter::Matches(*owned, filter));
    }
}
