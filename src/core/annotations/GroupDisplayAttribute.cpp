#include "core/annotations/GroupDisplayAttribute.h"

namespace GUI::DataAnnotations {

QString GroupDisplayAttribute::Caption() const
{
    if (ResourceType) {
        const auto text = ResourceType->text(Name);
        if (text && !text->trimmed().isEmpty())
            return *text;
    }
    return Name;
}

} // namespace GUI::DataAnnotations
