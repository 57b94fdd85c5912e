#include "model/xml/devices/VisScreenMessageXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node VisScreenMessageXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return messageRows().Append(parent, model());
}

void VisScreenMessageXmlSerializer::LoadXml(pugi::xml_node element) { messageRows().Read(element, model()); }

} // namespace Model::Serialization
