/*
 * Binds the name ApplicationStrings to CatalogueText::lookup in one constant that callers share by
 * reference.
 */
#include "core/types/ResourceType.h"

#include "core/types/CatalogueText.h"

namespace Types {

const ResourceType& ResourceType::catalogue()
{
    static constexpr ResourceType applicationStrings(u"ApplicationStrings", &CatalogueText::lookup);
    return applicationStrings;
}

} // namespace Types
