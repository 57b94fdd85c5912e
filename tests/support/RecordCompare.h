#pragma once
// Deep comparison of two records over their field lists, for tests: on a difference it names
// every differing field ("Zones[2].Levels.Gain") with the two values there in their JSON form,
// the first 30 of them in field order and how many there are in all.
//   EXPECT_TRUE(RecordsEqual(expected, actual));
#include "support/RecordDifference.h"

#include <gtest/gtest.h>

namespace Model {
struct Morv;
}

namespace TestSupport {

namespace detail {
// Success without differences; else a failure that names the first 30 and how many there are.
::testing::AssertionResult describeDifferences(const QList<Difference>& differences);
} // namespace detail

template <class T>
::testing::AssertionResult RecordsEqual(const T& expected, const T& actual)
{
    return detail::describeDifferences(allDifferences(expected, actual));
}

// Two whole sites' comparison is compiled once, in RecordCompare.cpp, rather than in every test that
// compares two roots (about 10 s of compile time in each).
extern template ::testing::AssertionResult RecordsEqual<Model::Morv>(const Model::Morv&, const Model::Morv&);
extern template std::optional<detail::Difference> firstDifference<Model::Morv>(const Model::Morv&, const Model::Morv&);
extern template QList<detail::Difference> allDifferences<Model::Morv>(const Model::Morv&, const Model::Morv&);

} // namespace TestSupport
