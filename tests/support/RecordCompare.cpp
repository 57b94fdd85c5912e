/*
 * Turns a list of record differences into a readable gtest result, and holds the one compiled copy
 * of the comparison templates for whole sites.
 */
#include "support/RecordCompare.h"

#include "model/records/Morv.h"

namespace TestSupport {

::testing::AssertionResult detail::describeDifferences(const QList<Difference>& differences)
{
    if (differences.isEmpty())
        return ::testing::AssertionSuccess();
    constexpr qsizetype shownLines = 30;
    constexpr qsizetype shownValue = 400;
    const auto shortened = [](const QString& value) {
        // Cuts only values longer than the limit: 400 characters appear whole, 450 appear as the
        // first 400 and an ellipsis.
        return (value.size() > shownValue ? value.left(shownValue) + QStringLiteral(" …") : value).toStdString();
    };
    auto failure = ::testing::AssertionFailure();
    failure << "records differ in " << differences.size() << (differences.size() == 1 ? " place" : " places");
    for (qsizetype i = 0; i < qMin(differences.size(), shownLines); ++i) {
        const Difference& difference = differences[i];
        // An empty path means the compared values differ as a whole, not in a named field.
        failure << "\n  `" << (difference.path.isEmpty() ? QStringLiteral("(whole value)") : difference.path).toStdString()
                << "`: " << shortened(difference.expected) << " vs " << shortened(difference.actual);
    }
    // With 45 differences, 30 are listed and this line reports 15 more.
    if (differences.size() > shownLines)
        failure << "\n  … and " << differences.size() - shownLines << " more";
    return failure;
}

// These definitions match the extern template declarations in the header. Those stop other files
// from instantiating the templates themselves, so dropping a line here can leave them with an
// unresolved symbol at link time.
template ::testing::AssertionResult RecordsEqual<Model::Morv>(const Model::Morv&, const Model::Morv&);
template std::optional<detail::Difference> firstDifference<Model::Morv>(const Model::Morv&, const Model::Morv&);
template QList<detail::Difference> allDifferences<Model::Morv>(const Model::Morv&, const Model::Morv&);

} // namespace TestSupport
