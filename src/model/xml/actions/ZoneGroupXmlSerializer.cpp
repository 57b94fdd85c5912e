#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <limits>

namespace Model::Serialization {

namespace {

// The ID is kept whole, never cut to 16 bits where it could alias another group's; validation
// refuses one the controller does not take.
using GroupId = XmlForms::UintUpTo<qint32, quint32(std::numeric_limits<qint32>::max())>;

using XmlForms::BadPiece;

// A group without a readable ID is not read at all: a negative one, and one beyond 32 bits.
pugi::xml_node readableZoneGroup(pugi::xml_node element)
{
    return GroupId::read(element.attribute("id").value()) ? element : pugi::xml_node();
}

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT_READ(::Model::ZoneGroup, readableZoneGroup,
    "zonegroup",
    attribute<GroupId>("id", &Record::ID),
    value("Desc", &Record::Description),
    // Pieces that are no number are passed over; an empty text leaves the list as it was.
    value<XmlForms::IdList<BadPiece::Skip, false, XmlForms::BlankList::EmptyIsNone>>(
        "zoneID", &Record::ZoneNumbers, {.write = XmlWrite::WhenNotDefault, .read = XmlRead::WhenRead}),
    // The remote groups at any depth; none leave the list as it was.
    descendants<RemoteZoneGroupXmlSerializer>("RemoteZG", &Record::RemoteZoneGroups));
