#include "model/xml/devices/VisScreenMessageXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::VisScreenMessage;

const auto& messageRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<VisScreenMessage>::Of(
        "VisScreenMessage",
        attribute("ID", &VisScreenMessage::ID, {.read = XmlRead::WhenRead}),
        value("Format", &VisScreenMessage::Format),
        value("Count", &VisScreenMessage::Count),
        value("Priority", &VisScreenMessage::Priority),
        value("HoldTime", &VisScreenMessage::HoldTime),
        value("RefreshRate", &VisScreenMessage::RefreshRate),
        value("URL", &VisScreenMessage::MessageUrl));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::VisScreenMessage> {
    static const auto& table() { return messageRows(); }
};
template class XmlElementSerializer<::Model::VisScreenMessage>;

} // namespace Model::Serialization
