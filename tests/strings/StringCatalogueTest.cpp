// Culture fallback, the user-interface language and damaged tables, on a catalogue over small
// fixture tables (":/stringsfixture/Fixture*.json").
#include "strings/StringCatalogue.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using Types::StringCatalogue;

const QString fixtureBase = u":/stringsfixture/Fixture"_s;

class StringCatalogueTest : public ::testing::Test
{
protected:
    // QLocale::setDefault changes state of the whole process. Handing on en-US keeps a Chinese or
    // C locale out of later tests, some of which expect en-US texts when they name no culture.
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(StringCatalogueTest, LookupFallsBackThroughTheParentCultures)
{
    const StringCatalogue catalogue(fixtureBase);
    struct Row
    {
        QString culture;
        QString ok;
        QString numDevices;
    };
    // Each row pairs a key the zh-Hans table holds with one it lacks. For zh-CN, "OK" is found in
    // zh-Hans, while "NumDevices" is missing there and comes from the neutral table. Traditional
    // cultures and bare "zh" must not borrow Simplified texts, and en-GB must not borrow from
    // en-US. Letter case and "_" for "-" make no difference.
    const Row rows[] = {
        {u""_s, u"OK"_s, u"# Devices"_s},
        {u"zh-Hans"_s, u"确定"_s, u"# Devices"_s},
        {u"zh-CN"_s, u"确定"_s, u"# Devices"_s},
        {u"zh_CN"_s, u"确定"_s, u"# Devices"_s},
        {u"zh-SG"_s, u"确定"_s, u"# Devices"_s},
        {u"zh-Hans-HK"_s, u"确定"_s, u"# Devices"_s},
        {u"zh-Hant"_s, u"OK"_s, u"# Devices"_s},
        {u"zh-TW"_s, u"OK"_s, u"# Devices"_s},
        {u"zh-HK"_s, u"OK"_s, u"# Devices"_s},
        {u"zh-MO"_s, u"OK"_s, u"# Devices"_s},
        {u"zh"_s, u"OK"_s, u"# Devices"_s},
        {u"en-US"_s, u"OK"_s, u"NumDevices"_s},
        {u"EN-us"_s, u"OK"_s, u"NumDevices"_s},
        {u"en-GB"_s, u"OK"_s, u"# Devices"_s},
        {u"fr-FR"_s, u"OK"_s, u"# Devices"_s},
        {u"not a culture"_s, u"OK"_s, u"# Devices"_s},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(catalogue.GetString(u"OK", row.culture), row.ok) << row.culture.toStdString();
        EXPECT_EQ(catalogue.GetString(u"NumDevices", row.culture), row.numDevices) << row.culture.toStdString();
    }
    // An empty text counts as absent; a key no table holds gives no text.
    EXPECT_EQ(catalogue.GetString(u"Reset", u"zh-CN"_s), u"Reset"_s);
    EXPECT_TRUE(catalogue.GetString(u"Abort", u"zh-CN"_s).isNull());
    EXPECT_TRUE(catalogue.GetString(u"NotAKeyOfTheCatalogue", u"zh-CN"_s).isNull());
}

TEST_F(StringCatalogueTest, TextsOfACultureAreResolvedOnce)
{
    const StringCatalogue catalogue(fixtureBase);
    const StringCatalogue::CultureTexts& texts = catalogue.TextsFor(u"zh-CN"_s);
    // Equal addresses, not merely equal texts, show that the resolved object is reused. As "zh_cn"
    // reaches it too, spelling variants must be unified before the stored entry is looked for. The
    // reference must also stay valid across later calls.
    EXPECT_EQ(&catalogue.TextsFor(u"zh_cn"_s), &texts);
    EXPECT_EQ(&catalogue.TextsFor(u"zh-CN"_s), &texts);
    EXPECT_EQ(texts.Culture(), u"zh-CN"_s);
}

TEST_F(StringCatalogueTest, LookupWithoutACultureFollowsTheDefaultLocale)
{
    const StringCatalogue catalogue(fixtureBase);
    EXPECT_EQ(catalogue.GetString(u"NumDevices"), u"NumDevices"_s);
    // The catalogue already exists and has answered once, so this passes only if the default
    // locale is read at each lookup and not kept from construction.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China));
    EXPECT_EQ(catalogue.GetString(u"Cancel"), u"取消"_s);
    // The locale also carries a script, yet the culture is named by language and territory alone.
    EXPECT_EQ(catalogue.UserInterfaceTexts().Culture(), u"zh-CN"_s);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    // Taiwan leads to the Traditional branch, which has no "Cancel" here, so the neutral text
    // appears and not the Simplified one.
    EXPECT_EQ(catalogue.GetString(u"Cancel"), u"Cancel"_s);
    QLocale::setDefault(QLocale::c());
    // The C locale stands for the neutral culture, hence "# Devices" and not the en-US
    // "NumDevices".
    EXPECT_EQ(catalogue.GetString(u"NumDevices"), u"# Devices"_s);
    EXPECT_EQ(catalogue.GetString(u"NumDevices", QString()), u"# Devices"_s);
}

TEST_F(StringCatalogueTest, DamagedTablesArePassedOverWhole)
{
    const StringCatalogue catalogue(fixtureBase);
    // A truncated table and one with a member that is not a text keep none of their texts.
    for (const QString& culture : {u"xx-cut"_s, u"XX-Nested"_s}) {
        // TableKeys reports one table without fallback, so it shows that nothing was kept. The
        // GetString calls then show that lookups go on to the neutral table.
        EXPECT_TRUE(catalogue.TableKeys(culture).isEmpty()) << culture.toStdString();
        EXPECT_EQ(catalogue.GetString(u"OK", culture), u"OK"_s) << culture.toStdString();
        EXPECT_EQ(catalogue.GetString(u"Cancel", culture), u"Cancel"_s) << culture.toStdString();
    }
    // Keys unknown to the catalogue are dropped, the rest of that table is kept.
    EXPECT_EQ(catalogue.TableKeys(u"zh-Hans"_s), (QStringList{u"Cancel"_s, u"OK"_s, u"Yes"_s}));
    // No neutral table at all: every lookup gives no text, none fails.
    const StringCatalogue empty(u":/nowhere/Missing"_s);
    EXPECT_TRUE(empty.GetString(u"OK", u"zh-CN"_s).isNull());
    EXPECT_TRUE(empty.GetString(u"OK").isNull());
}

TEST_F(StringCatalogueTest, FirstLookupsFromSeveralThreadsAgree)
{
    // Nothing is looked up before the threads start, so the first resolving of both cultures
    // happens under contention.
    const StringCatalogue catalogue(fixtureBase);
    // Sized before any thread starts and never resized, so each thread can write its own element
    // without a lock.
    std::vector<QString> results(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // The index is captured by value because the loop changes it while threads run. The other
        // captures are references, which stay valid because all threads are joined within this
        // scope.
        threads.emplace_back([&, i] {
            // Even threads ask for zh-CN and odd ones for zh-Hans, so two cultures that end at the
            // same Chinese text are resolved side by side.
            const QString culture = i % 2 == 0 ? u"zh-CN"_s : u"zh-Hans"_s;
            for (int n = 0; n < 200; ++n) {
                results[i] = catalogue.GetString(u"Yes", culture);
            }
        });
    }
    // Joining must come before the results are read, and destroying a thread that is still
    // joinable would end the process.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const QString& result : results) {
        EXPECT_EQ(result, u"是"_s);
    }
}

} // namespace
