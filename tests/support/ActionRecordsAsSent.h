#pragma once
// Actions: the fields a kind does not carry, cleared from a fixture site as the controller would
// send it, and what the objects add to them on a first read, taken out of the written record. Each
// row names why; none hides a loss. Called from AsTheControllerSendsIt and StripFirstReadAdditions.
#include "model/records/Morv.h"

namespace TestSupport {

void ClearActionFieldsNotSent(Model::Morv& site);
void StripActionAdditions(Model::Morv& written, const Model::Morv& read);

} // namespace TestSupport
