/*
 * Chooses a widget factory by walking the entries in order and testing the item's class against
 * each one's.
 */
#include "ui/framework/templates/TypedDataTemplateSelector.h"

#include <stdexcept>

namespace Helpers {

TypedDataTemplate::Template TypedDataTemplateSelector::SelectTemplateCore(const QObject* item) const
{
    if (!item)
        return {};
    if (Templates.isEmpty())
        throw std::logic_error("No DataTemplates found.");
    const QMetaObject* type = item->metaObject();
    // Entries without a DataType are skipped; QMetaObject::inherits also accepts the class itself.
    for (const TypedDataTemplate& entry : Templates)
        if (entry.DataType() && type->inherits(entry.DataType()))
            return entry.GetTemplate();
    throw std::logic_error(std::string("Could not find a matching template for type '") + type->className() + "'.");
}

} // namespace Helpers
