#include "model/xml/actions/AlertImageXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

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

template <> struct XmlElementRows<::Model::AlertImage> {
    static const auto& table() { return alertImageRows(); }
};
template class XmlElementSerializer<::Model::AlertImage>;

} // namespace Model::Serialization
