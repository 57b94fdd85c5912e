#include "core/annotations/DisplayAttribute.h"

#include <stdexcept>

namespace GUI::DataAnnotations {

DisplayAttribute DisplayAttribute::FromCatalogue(QString nameKey, QString descriptionKey)
{
    DisplayAttribute display;
    display.Name = std::move(nameKey);
    display.Description = std::move(descriptionKey);
    display.ResourceType = &Types::ResourceType::catalogue();
    return display;
}

QString DisplayAttribute::GetName() const
{
    return localize(Name);
}

QString DisplayAttribute::GetDescription() const
{
    return Description.isEmpty() ? QString() : localize(Description);
}

QString DisplayAttribute::localize(const QString& key) const
{
    if (!ResourceType)
        return key;
    if (auto text = ResourceType->text(key))
        return *text;
    throw std::runtime_error(QStringLiteral("The resource %1 has no text for the key '%2'")
                                 .arg(ResourceType->name().toString(), key)
                                 .toStdString());
}

} // namespace GUI::DataAnnotations
