// The generated accessors and the by-name lookups of the process-wide catalogue.
#include "TableFile.h"

#include "strings/StringCatalogue.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Types::ApplicationStrings;

// Ties a key to the function that should return its text, so that one loop can compare every
// accessor with the table.
struct AccessorEntry
{
    QStringView key;
    QString (*accessor)();
};

// The included list supplies the entries; their number is checked against the table's below.
const AccessorEntry accessors[] = {
#include "strings/ApplicationStringsAccessorList.inc"
};

// Leaves the culture of the accessors as the test main set it up, whatever a test did.
class ApplicationStringsTest : public ::testing::Test
{
protected:
    // Both settings are process-wide. Left at French, say, the test that expects to start in en-US
    // would fail depending on the order of the tests.
    void TearDown() override
    {
        ApplicationStrings::ResetCulture();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(ApplicationStringsTest, EveryAccessorReadsItsOwnKeysText)
{
    for (const QString& culture : {u""_s, u"en-US"_s}) {
        const QJsonObject table = readTableFile(culture);
        // The loop below goes from accessors to keys only. With each key listed once, the equal
        // counts also reveal a key that has no accessor. Adding a key means raising both numbers.
        ASSERT_EQ(table.size(), 2061);
        ApplicationStrings::SetCulture(culture);
        ASSERT_EQ(std::size(accessors), std::size_t(2061));
        for (const AccessorEntry& entry : accessors) {
            const QString key = entry.key.toString();
            ASSERT_TRUE(table.contains(key)) << key.toStdString();
            EXPECT_EQ(entry.accessor(), table.value(key).toString()) << culture.toStdString() << " " << key.toStdString();
        }
    }
}

TEST_F(ApplicationStringsTest, GetStringIsExactAndCaseSensitive)
{
    EXPECT_EQ(ApplicationStrings::GetString(u"IPAddress"), u"IP Address"_s);
    EXPECT_EQ(ApplicationStrings::GetString(u"Reset"), ApplicationStrings::Reset());
    // The overload for narrow strings has to find the same text.
    EXPECT_EQ(ApplicationStrings::GetString("Reset"), ApplicationStrings::Reset());
    EXPECT_EQ(ApplicationStrings::ResourceManager().GetString("Reset", ApplicationStrings::Culture()), u"Reset"_s);
    // A key that isn't found gives a null string, with or without a culture. The last two show
    // that an empty key is no special case and that blanks aren't trimmed.
    for (const QStringView missing : {u"ipaddress", u"IPADDRESS", u"NoSuchKey", u"", u"IPAddress "}) {
        EXPECT_TRUE(ApplicationStrings::GetString(missing).isNull()) << missing.toString().toStdString();
        EXPECT_TRUE(ApplicationStrings::GetString(missing, u"zh-Hans"_s).isNull());
    }
}

TEST_F(ApplicationStringsTest, ResourceManagerIsMadeOnce)
{
    EXPECT_EQ(&ApplicationStrings::ResourceManager(), &ApplicationStrings::ResourceManager());
}

TEST_F(ApplicationStringsTest, AccessorsFollowTheUserInterfaceLanguageUntilACultureIsSet)
{
    // The test main runs in en_US, so the accessors start in the en-US table.
    EXPECT_EQ(ApplicationStrings::Culture(), u"en-US"_s);
    // This key tells the tables apart: its en-US text is "NumDevices", its neutral one "#
    // Devices".
    EXPECT_EQ(ApplicationStrings::NumDevices(), u"NumDevices"_s);

    // The change takes effect at once, without a call to the accessors' class. French has no text
    // for this key, so the neutral one is read.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ApplicationStrings::Culture(), u"fr-FR"_s);
    EXPECT_EQ(ApplicationStrings::NumDevices(), u"# Devices"_s);

    // A set culture wins over the locale, which is still French here, and its spelling is made
    // canonical.
    ApplicationStrings::SetCulture(u"en_us"_s);
    EXPECT_EQ(ApplicationStrings::Culture(), u"en-US"_s);
    EXPECT_EQ(ApplicationStrings::NumDevices(), u"NumDevices"_s);
    // GetString without a culture keeps following the user-interface language.
    EXPECT_EQ(ApplicationStrings::GetString(u"NumDevices"), u"# Devices"_s);
    EXPECT_EQ(ApplicationStrings::GetString(u"NumDevices", ApplicationStrings::Culture()), u"NumDevices"_s);

    // An empty name is a culture of its own, the neutral one, and keeps the locale out.
    ApplicationStrings::SetCulture(u""_s);
    EXPECT_EQ(ApplicationStrings::Culture(), u""_s);
    EXPECT_FALSE(ApplicationStrings::Culture().isNull());
    EXPECT_EQ(ApplicationStrings::GetString(u"NumDevices", ApplicationStrings::Culture()), u"# Devices"_s);
    EXPECT_EQ(ApplicationStrings::NumDevices(), u"# Devices"_s);

    // A null name, unlike the empty one above, removes the set culture, so the locale counts
    // again.
    ApplicationStrings::SetCulture(QString());
    EXPECT_EQ(ApplicationStrings::Culture(), u"fr-FR"_s);
}

TEST_F(ApplicationStringsTest, CulturesWithoutTextsFallBackToNeutral)
{
    // The two prompts differ only in "be" and "should be", so the second key also tells which
    // table was read.
    const QString neutralPrompt = u"Take user hears to indicate a room number be input using the dialpad."_s;
    const QString usPrompt = u"Take user hears to indicate a room number should be input using the dialpad."_s;
    struct Row
    {
        QString culture;
        QString numDevices;
        QString prompt;
    };
    const Row rows[] = {
        {u"en-US"_s, u"NumDevices"_s, usPrompt},
        {u"en-GB"_s, u"# Devices"_s, neutralPrompt},
        {u"en"_s, u"# Devices"_s, neutralPrompt},
        {u"zh-Hant"_s, u"# Devices"_s, neutralPrompt},
        {u"zh-TW"_s, u"# Devices"_s, neutralPrompt},
        {u"fr-FR"_s, u"# Devices"_s, neutralPrompt},
        {u""_s, u"# Devices"_s, neutralPrompt},
    };
    // Only en-US has these texts of its own; plain "en" and en-GB don't borrow them.
    for (const Row& row : rows) {
        EXPECT_EQ(ApplicationStrings::GetString(u"NumDevices", row.culture), row.numDevices) << row.culture.toStdString();
        EXPECT_EQ(ApplicationStrings::GetString(u"ttRoomNumberEntryPrompt", row.culture), row.prompt)
            << row.culture.toStdString();
    }
    // Keys that the zh-Hans table lacks read in English there.
    EXPECT_EQ(ApplicationStrings::GetString(u"VisualMessages", u"zh-CN"_s), u"Visual Messages"_s);
    EXPECT_EQ(ApplicationStrings::GetString(u"Params_ScheduledActionDescription_DailyOneShot", u"zh-Hans"_s),
              u"Every day between {0} and {1}, at {2}"_s);
}

} // namespace
