#pragma once
// The zones of devices (their own fields, levels and fault triggers, and the zone numbers other
// records name): the fields a kind does not carry, cleared from a fixture site as the controller
// would send it, and what the objects add to them on a first read, taken out of the written record.
// Each row names why; none hides a loss. Called from AsTheControllerSendsIt and
// StripFirstReadAdditions.
// tests/config/root/WholeSiteRowsTest holds every clearing row against real devices of each kind.
#include "model/records/Morv.h"

namespace TestSupport {

void ClearZoneFieldsNotSent(Model::Morv& site);
void StripZoneAdditions(Model::Morv& written, const Model::Morv& read);

} // namespace TestSupport
