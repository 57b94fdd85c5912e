#include "core/types/CatalogueText.h"

namespace Types {

std::optional<QString> CatalogueText::lookup(const QString&)
{
    // The catalogue is not part of the build yet: every key is missing, so callers fall back to
    // member names and keys.
    return std::nullopt;
}

} // namespace Types
