#include "support/ActionRecordsAsSent.h"

namespace TestSupport {

void ClearActionFieldsNotSent(Model::Morv&)
{
}

void StripActionAdditions(Model::Morv&, const Model::Morv&)
{
}

} // namespace TestSupport
