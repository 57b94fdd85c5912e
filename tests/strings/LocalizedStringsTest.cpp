/*
 * Checks that Lookup resolves a dotted path to the same text as the matching accessor, and that
 * separate LocalizedStrings objects hand out one shared ApplicationStrings object. The culture set
 * through ApplicationStrings is static state that Lookup follows too, so the order of setting,
 * reading and resetting it matters.
 */
#include "strings/LocalizedStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using Types::ApplicationStrings;
using Types::LocalizedStrings;

TEST(LocalizedStrings, LeadsToOneInstanceAndReadsAccessorsByPath)
{
    const LocalizedStrings first;
    const LocalizedStrings second;
    EXPECT_EQ(&first.ApplicationStrings(), &second.ApplicationStrings());

    EXPECT_EQ(first.Lookup(u"ApplicationStrings.Reset"), u"Reset"_s);
    EXPECT_EQ(first.Lookup(u"IPAddress"), u"IP Address"_s);
    // The path answers like the accessor: in the culture set for the accessors.
    ApplicationStrings::SetCulture(u""_s);
    EXPECT_EQ(first.Lookup(u"ApplicationStrings.NumDevices"), ApplicationStrings::NumDevices());
    EXPECT_EQ(first.Lookup(u"ApplicationStrings.NumDevices"), u"# Devices"_s);
    ApplicationStrings::ResetCulture();
    // This is the en-US text, not the neutral "# Devices", so the expectation needs en-US as the
    // user-interface culture of the run.
    EXPECT_EQ(first.Lookup(u"ApplicationStrings.NumDevices"), u"NumDevices"_s);

    // A null QString marks an unresolved path. The cases are an empty second part, a wrong letter
    // case, an unknown first part, a third part and an empty path.
    for (const QStringView path : {u"ApplicationStrings.", u"ApplicationStrings.reset", u"Other.Reset",
                                   u"ApplicationStrings.Reset.Text", u""}) {
        EXPECT_TRUE(first.Lookup(path).isNull()) << path.toString().toStdString();
    }
}

} // namespace
