#include "model/xml/actions/AlertImageXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::AlertImage;

const auto& alertImageRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<AlertImage>::Of(
        "alertimage",
        attribute("ID", &AlertImage::ID, {.read = XmlRead::WhenRead}),
        attribute("desc", &AlertImage::Description, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}),
        attribute("categoryid", &AlertImage::CategoryID, {.read = XmlRead::WhenRead}),
        attribute("path", &AlertImage::ImageUri, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node AlertImageXmlSerializer::AppendXml(pugi::xml_node parent) const { return alertImageRows().Append(parent, model()); }

void AlertImageXmlSerializer::LoadXml(pugi::xml_node element)
{
    alertImageRows().Read(element, model());
}

} // namespace Model::Serialization
