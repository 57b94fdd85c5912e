#pragma once
// Deep comparison of two records over their field lists, for tests: on a difference it names
// the first differing field ("Zones[2].Levels.Gain") and shows the two values there in their JSON form.
//   EXPECT_TRUE(RecordsEqual(expected, actual));
#include "support/RecordDifference.h"

#include <gtest/gtest.h>

namespace TestSupport {

template <class T>
::testing::AssertionResult RecordsEqual(const T& expected, const T& actual)
{
    const auto found = firstDifference(expected, actual);
    if (!found)
        return ::testing::AssertionSuccess();
    const detail::Difference& difference = *found;
    return ::testing::AssertionFailure()
        << "records differ at `" << (difference.path.isEmpty() ? QStringLiteral("(whole value)") : difference.path).toStdString()
        << "`\n  expected: " << difference.expected.toStdString() << "\n  actual:   " << difference.actual.toStdString();
}

} // namespace TestSupport
