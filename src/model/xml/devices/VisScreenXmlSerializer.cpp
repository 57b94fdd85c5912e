#include "model/xml/devices/VisScreenXmlSerializer.h"

#include "model/xml/devices/VisScreenMessageXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::VisScreen;
using A = XmlAttributes;
using X = XmlValues;

void writeAlertImages(pugi::xml_node element, const VisScreen& screen, bool)
{
    if (!screen.AlertImageCategoryToImageID)
        return;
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

// Entries without both numbers are skipped; a category given twice fails the read.
void readAlertImages(XmlRowReader& reader, VisScreen& screen)
{
    OrderedMap<qint32, qint32> images;
    OrderedMap<qint32, std::optional<QString>> uris;
    reader.each("AlertImageEntry", [&](pugi::xml_node entry) {
        const auto category = X::ReadInt(entry, "CategoryID");
        const auto image = X::ReadInt(entry, "ImageID");
        if (!category || !image)
            return;
        if (!images.add(*category, *image))
            throw XmlReadError(QStringLiteral("`VisScreen`: alert-image category %1 is given twice (duplicate key)").arg(*category));
        uris.add(*category, X::ReadAttributeValue(entry, "ImagePath"));
    });
    if (!images.isEmpty()) {
        screen.AlertImageCategoryToImageID = std::move(images);
        screen.AlertImageCategoryToImageUri = std::move(uris);
    }
}

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::VisScreen,
    "VisScreen",
    attribute("SignID", &Record::SignID),
    attribute("ZoneID", &Record::ZoneID),
    attribute("DisplayID", &Record::DisplayID),
    attribute("Top", &Record::Top, {.read = WhenRead}),
    attribute("Left", &Record::Left, {.read = WhenRead}),
    attribute("Width", &Record::Width, {.read = WhenRead}),
    attribute("Height", &Record::Height, {.read = WhenRead}),
    list<VisScreenMessageXmlSerializer>("VisScreenMessage", &Record::Messages),
    hook("AlertImageEntry", writeAlertImages, readAlertImages));
