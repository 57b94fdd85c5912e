#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::AlertImageCategory;

const auto& alertImageCategoryRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<AlertImageCategory>::Of(
        "alertimagecategory",
        attribute("ID", &AlertImageCategory::ID, {.read = XmlRead::WhenRead}),
        attribute("Name", &AlertImageCategory::Name));
    return table;
}

} // namespace

pugi::xml_node AlertImageCategoryXmlSerializer::AppendXml(pugi::xml_node parent) const { return alertImageCategoryRows().Append(parent, model()); }

void AlertImageCategoryXmlSerializer::LoadXml(pugi::xml_node element)
{
    alertImageCategoryRows().Read(element, model());
}

} // namespace Model::Serialization
