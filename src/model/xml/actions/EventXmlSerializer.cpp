#include "model/xml/actions/EventXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <algorithm>

namespace Model::Serialization {

namespace {

// The action IDs in ascending order, joined by ","; none written for none. Pieces that are no
// number are skipped; a blank text leaves the list as it was.
struct AscendingIds : XmlForms::IdList<XmlForms::BadPiece::Skip, true, XmlForms::BlankList::BlankIsNone> {
    static void write(pugi::xml_node node, const char* name, QList<qint32> ids)
    {
        std::sort(ids.begin(), ids.end());
        IdList::write(node, name, ids);
    }
    static bool writes(const QList<qint32>& ids) { return !ids.isEmpty(); }
};

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::Event,
    "event",
    attribute("id", &Record::ID),
    value("Desc", &Record::Description),
    value<AscendingIds>("actionID", &Record::ActionIDs, {.read = WhenRead}),
    value("show_on_paging_console", &Record::ShowOnPagingConsole),
    value("requires_acknowledgement", &Record::RequiresAcknowledgement),
    value("filename", &Record::FileName));
