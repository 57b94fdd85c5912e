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

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::Event,
    "event",
    attribute("id", &Record::ID),
    value("Desc", &Record::Description),
    hook("actionID", writeActions, readActions),
    value("show_on_paging_console", &Record::ShowOnPagingConsole),
    value("requires_acknowledgement", &Record::RequiresAcknowledgement),
    value("filename", &Record::FileName));
