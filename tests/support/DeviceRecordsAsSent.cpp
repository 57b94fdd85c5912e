#include "support/DeviceRecordsAsSent.h"

namespace TestSupport {

void ClearDeviceFieldsNotSent(Model::Morv&)
{
}

void StripDeviceAdditions(Model::Morv&, const Model::Morv&)
{
}

} // namespace TestSupport
