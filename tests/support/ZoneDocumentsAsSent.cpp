#include "support/ZoneDocumentsAsSent.h"

namespace TestSupport {

void ClearZoneDocumentFieldsNotSent(Model::Morv&)
{
}

void StripZoneDocumentAdditions(Model::Morv&, const Model::Morv&)
{
}

} // namespace TestSupport
