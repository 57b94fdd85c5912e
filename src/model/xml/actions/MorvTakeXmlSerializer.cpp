#include "model/xml/actions/MorvTakeXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node MorvTakeXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& take = model();
    pugi::xml_node element = parent.append_child("take");
    X::SetAttribute(element, "ID", QString::number(take.ID));
    if (!X::IsBlank(take.Description))
        X::SetAttribute(element, "desc", *take.Description);
    X::SetAttribute(element, "duration", take.Duration.toSecondsText()); // exact to the tick
    if (!X::IsBlank(take.FileName))
        X::SetAttribute(element, "filename", *take.FileName);
    if (!X::IsBlank(take.VisualText))
        X::SetAttribute(element, "visual_text", *take.VisualText);
    return element;
}

void MorvTakeXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& take = model();
    if (const auto id = X::ReadInt(element, "ID"))
        take.ID = *id;
    if (const auto description = X::ReadAttributeValue(element, "desc"))
        take.Description = description;
    if (const auto fileName = X::ReadAttributeValue(element, "filename"))
        take.FileName = fileName;
    if (const auto visualText = X::ReadAttributeValue(element, "visual_text"))
        take.VisualText = visualText;
    // Read exactly, so a duration written here reads back to the tick.
    if (const auto duration = X::ReadAttribute(element, "duration", TimeSpan::parseSeconds))
        take.Duration = *duration;
}

} // namespace Model::Serialization
