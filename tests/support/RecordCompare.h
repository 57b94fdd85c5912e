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

template <class T>
::testing::AssertionResult RecordsEqual(const T& expected, const T& actual)
{
    const auto differences = allDifferences(expected, actual);
    if (differences.isEmpty())
        return ::testing::AssertionSuccess();
    constexpr qsizetype shownLines = 30;
    constexpr qsizetype shownValue = 400;
    const auto shortened = [](const QString& value) {
        return (value.size() > shownValue ? value.left(shownValue) + QStringLiteral(" …") : value).toStdString();
    };
    auto failure = ::testing::AssertionFailure();
    failure << "records differ in " << differences.size() << (differences.size() == 1 ? " place" : " places");
    for (qsizetype i = 0; i < qMin(differences.size(), shownLines); ++i) {
        const detail::Difference& difference = differences[i];
        failure << "\n  `" << (difference.path.isEmpty() ? QStringLiteral("(whole value)") : difference.path).toStdString()
                << "`: " << shortened(difference.expected) << " vs " << shortened(difference.actual);
    }
    if (differences.size() > shownLines)
        failure << "\n  … and " << differences.size() - shownLines << " more";
    return failure;
}

// Two whole sites' comparison is compiled once, in RecordCompare.cpp, rather than in every test that
// compares two roots (about 10 s of compile time in each).
extern template ::testing::AssertionResult RecordsEqual<Model::Morv>(const Model::Morv&, const Model::Morv&);
extern template std::optional<detail::Difference> firstDifference<Model::Morv>(const Model::Morv&, const Model::Morv&);
extern template QList<detail::Difference> allDifferences<Model::Morv>(const Model::Morv&, const Model::Morv&);

} // namespace TestSupport
