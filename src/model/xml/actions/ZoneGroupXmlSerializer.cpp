#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlReadError.h"

#include <limits>

namespace Model::Serialization {

namespace {

// The ID is kept whole, never cut to 16 bits where it could alias another group's; validation
// refuses one the controller does not take.
using GroupId = XmlForms::UintUpTo<qint32, quint32(std::numeric_limits<qint32>::max())>;

using XmlForms::BadPiece;

// A group without an ID, or with one that is no number, is not read at all. An ID that is a
// number the group cannot have (a negative one, one beyond 32 bits) is refused: read as nothing,
// the group would come back as group 0.
pugi::xml_node readableZoneGroup(pugi::xml_node element)
{
    const pugi::xml_attribute id = element.attribute("id");
    if (GroupId::read(id.value()))
        return element;
    XmlValues::RefuseIntegerBeyond32Bits(element, id);
    if (XmlValues::ParseIntUtf8(id.value()) || XmlValues::ParseUintUtf8(id.value()))
        throw XmlReadError(QStringLiteral("attribute `id` of `zonegroup`: %1").arg(GroupId::refusal(QString::fromUtf8(id.value()))));
    return {};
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
