#pragma once
// What a configuration root adds to a site the first time it reads it, as a load does (the record,
// the built-in defaults, the implied devices): each rule takes out of the written record the
// elements the read record did not have, and only those of its kind, so that any other difference
// between the two records still shows.
//   Model::Morv written; root->ApplyToModel(written);
//   TestSupport::StripFirstReadAdditions(written, read);
//   EXPECT_TRUE(RecordsEqual(read, written));
#include "model/records/Morv.h"

namespace TestSupport {

void StripFirstReadAdditions(Model::Morv& written, const Model::Morv& read);

} // namespace TestSupport
