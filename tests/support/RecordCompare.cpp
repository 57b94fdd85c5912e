#include "support/RecordCompare.h"

#include "model/records/Morv.h"

namespace TestSupport {

template ::testing::AssertionResult RecordsEqual<Model::Morv>(const Model::Morv&, const Model::Morv&);
template std::optional<detail::Difference> firstDifference<Model::Morv>(const Model::Morv&, const Model::Morv&);
template QList<detail::Difference> allDifferences<Model::Morv>(const Model::Morv&, const Model::Morv&);

} // namespace TestSupport
