#pragma once
// Picks the widget for a list item by the item's class: the first entry, in list order, whose
// class the item is or inherits (list order decides, not the closest class).
//
//   TypedDataTemplateSelector selector;
//   selector.Templates.append(zoneEntry);
//   std::unique_ptr<QWidget> row = selector.SelectTemplateCore(item)(item);

#include "ui/framework/templates/TypedDataTemplate.h"

#include <QList>

namespace Helpers {

class TypedDataTemplateSelector {
public:
    QList<TypedDataTemplate> Templates;

    /// None for no item. Throws std::logic_error "No DataTemplates found." without entries, and
    /// "Could not find a matching template for type '<class>'." when none fits.
    TypedDataTemplate::Template SelectTemplateCore(const QObject* item) const;
};

} // namespace Helpers
