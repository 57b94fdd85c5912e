#include "support/ZoneRecordsAsSent.h"

namespace TestSupport {

void ClearZoneFieldsNotSent(Model::Morv&)
{
}

void StripZoneAdditions(Model::Morv&, const Model::Morv&)
{
}

} // namespace TestSupport
