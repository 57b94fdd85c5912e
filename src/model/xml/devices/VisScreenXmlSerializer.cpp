#include "model/xml/devices/VisScreenXmlSerializer.h"

#include "model/xml/devices/VisScreenMessageXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node VisScreenXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& screen = model();
    pugi::xml_node element = parent.append_child("VisScreen");
    A::SetOptional(element, "SignID", screen.SignID);
    A::SetOptional(element, "ZoneID", screen.ZoneID);
    A::SetOptional(element, "DisplayID", screen.DisplayID);
    A::SetNumber(element, "Top", screen.Top);
    A::SetNumber(element, "Left", screen.Left);
    A::SetNumber(element, "Width", screen.Width);
    A::SetNumber(element, "Height", screen.Height);
    if (screen.Messages)
        for (const auto& message : *screen.Messages)
            VisScreenMessageXmlSerializer(message).AppendXml(element);
    if (screen.AlertImageCategoryToImageID) {
        const auto& images = *screen.AlertImageCategoryToImageID;
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            pugi::xml_node entry = element.append_child("AlertImageEntry");
            A::SetNumber(entry, "CategoryID", it.key());
            A::SetNumber(entry, "ImageID", it.value());
            if (screen.AlertImageCategoryToImageUri)
                if (const auto* uri = screen.AlertImageCategoryToImageUri->get(it.key()))
                    A::SetText(entry, "ImagePath", *uri);
        }
    }
    return element;
}

void VisScreenXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& screen = model();
    screen.SignID = X::ReadInt(element, "SignID");
    screen.ZoneID = X::ReadInt(element, "ZoneID");
    screen.DisplayID = X::ReadInt(element, "DisplayID");
    if (const auto top = X::ReadInt(element, "Top"))
        screen.Top = *top;
    if (const auto left = X::ReadInt(element, "Left"))
        screen.Left = *left;
    if (const auto width = X::ReadInt(element, "Width"))
        screen.Width = *width;
    if (const auto height = X::ReadInt(element, "Height"))
        screen.Height = *height;

    QList<::Model::VisScreenMessage> messages;
    for (const pugi::xml_node child : element.children("VisScreenMessage")) {
        VisScreenMessageXmlSerializer reader;
        reader.LoadXml(child);
        messages.append(std::move(reader.model()));
    }
    if (!messages.isEmpty())
        screen.Messages = std::move(messages);

    OrderedMap<qint32, qint32> images;
    OrderedMap<qint32, std::optional<QString>> uris;
    for (const pugi::xml_node entry : element.children("AlertImageEntry")) {
        const auto category = X::ReadInt(entry, "CategoryID");
        const auto image = X::ReadInt(entry, "ImageID");
        if (!category || !image)
            continue;
        if (!images.add(*category, *image))
            throw XmlReadError(
                QStringLiteral("`VisScreen`: alert-image category %1 is given twice (duplicate key)").arg(*category));
        uris.add(*category, X::ReadAttributeValue(entry, "ImagePath"));
    }
    if (!images.isEmpty()) {
        screen.AlertImageCategoryToImageID = std::move(images);
        screen.AlertImageCategoryToImageUri = std::move(uris);
    }
}

} // namespace Model::Serialization
