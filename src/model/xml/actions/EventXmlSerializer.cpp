#include "model/xml/actions/EventXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <algorithm>

namespace Model::Serialization {

namespace {

using ::Model::Event;
using X = XmlValues;

// The action IDs in ascending order, joined by ",".
void writeActions(pugi::xml_node element, const Event& event, bool)
{
    if (!event.ActionIDs)
        return;
    QList<qint32> sorted = *event.ActionIDs;
    std::sort(sorted.begin(), sorted.end());
    X::WriteInstanceValueString(element, "actionID", X::JoinIds(sorted));
}

// Pieces that are no number are skipped; a blank text leaves the list as it was.
void readActions(XmlRowReader& reader, Event& event)
{
    const auto ids = X::ReadAttributeValue(reader.first("actionID"), "value");
    if (X::IsBlank(ids))
        return;
    QList<qint32> list;
    for (QStringView piece : X::SplitList(*ids, true))
        if (const auto id = X::ParseInt(piece))
            list.append(*id);
    event.ActionIDs = std::move(list);
}

const auto& eventRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Event>::Of(
        "event",
        attribute("id", &Event::ID),
        value("Desc", &Event::Description),
        hook("actionID", writeActions, readActions),
        value("show_on_paging_console", &Event::ShowOnPagingConsole),
        value("requires_acknowledgement", &Event::RequiresAcknowledgement),
        value("filename", &Event::FileName));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::Event> {
    static const auto& table() { return eventRows(); }
};
template class XmlElementSerializer<::Model::Event>;

} // namespace Model::Serialization
