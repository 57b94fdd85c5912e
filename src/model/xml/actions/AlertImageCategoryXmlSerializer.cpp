#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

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

template <> struct XmlElementRows<::Model::AlertImageCategory> {
    static const auto& table() { return alertImageCategoryRows(); }
};
template class XmlElementSerializer<::Model::AlertImageCategory>;

} // namespace Model::Serialization
