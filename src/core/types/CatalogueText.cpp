/*
 * Wraps the catalogue lookup so that a null text becomes none.
 */
#include "core/types/CatalogueText.h"

#include "strings/ApplicationStrings.h"

namespace Types {

std::optional<QString> CatalogueText::lookup(const QString& key)
{
    QString text = ApplicationStrings::GetString(key);
    // An empty text that is not null counts as found.
    if (text.isNull())
        return std::nullopt;
    return text;
}

} // namespace Types
