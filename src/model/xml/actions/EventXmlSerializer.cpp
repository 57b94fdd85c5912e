#include "model/xml/actions/EventXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

#include <algorithm>

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node EventXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& event = model();
    pugi::xml_node element = parent.append_child("event");
    X::SetAttribute(element, "id", QString::number(event.ID));
    X::WriteInstanceValueString(element, "Desc", event.Description);
    if (event.ActionIDs) {
        QList<qint32> sorted = *event.ActionIDs;
        std::sort(sorted.begin(), sorted.end());
        X::WriteInstanceValueString(element, "actionID", X::JoinIds(sorted));
    }
    X::AppendValueElement(element, "show_on_paging_console", X::BoolText(event.ShowOnPagingConsole));
    X::AppendValueElement(element, "requires_acknowledgement", X::BoolText(event.RequiresAcknowledgement));
    X::WriteInstanceValueString(element, "filename", event.FileName);
    return element;
}

void EventXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& event = model();
    event.ID = X::ReadInt(element, "id").value_or(0);
    event.Description = X::ReadValueAttributeFromChildElement(element, "Desc");
    if (const auto ids = X::ReadValueAttributeFromChildElement(element, "actionID"); !X::IsBlank(ids)) {
        QList<qint32> list;
        for (QStringView piece : X::SplitList(*ids, true))
            if (const auto id = X::ParseInt(piece))
                list.append(*id);
        event.ActionIDs = std::move(list);
    }
    event.FileName = X::ReadValueAttributeFromChildElement(element, "filename");
    event.ShowOnPagingConsole = X::ReadBool(element, "show_on_paging_console", "value").value_or(false);
    event.RequiresAcknowledgement = X::ReadBool(element, "requires_acknowledgement", "value").value_or(false);
}

} // namespace Model::Serialization
