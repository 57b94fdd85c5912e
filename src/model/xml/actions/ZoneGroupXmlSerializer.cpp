#include "model/xml/actions/ZoneGroupXmlSerializer.h"

#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

#include <limits>

namespace Model::Serialization {

namespace {

using ::Model::ZoneGroup;

// The ID is kept whole, never cut to 16 bits where it could alias another group's; validation
// refuses one the controller does not take.
using GroupId = XmlForms::UintUpTo<qint32, quint32(std::numeric_limits<qint32>::max())>;

const auto& zoneGroupRows()
{
    using namespace XmlRows;
    using XmlForms::BadPiece;
    static const auto table = XmlRowTable<ZoneGroup>::Of(
        "zonegroup",
        attribute<GroupId>("id", &ZoneGroup::ID),
        value("Desc", &ZoneGroup::Description),
        // Pieces that are no number are passed over; an empty text leaves the list as it was.
        value<XmlForms::IdList<BadPiece::Skip, false, XmlForms::BlankList::EmptyIsNone>>(
            "zoneID", &ZoneGroup::ZoneNumbers, {.write = XmlWrite::WhenNotDefault, .read = XmlRead::WhenRead}),
        // The remote groups at any depth; none leave the list as it was.
        descendants<RemoteZoneGroupXmlSerializer>("RemoteZG", &ZoneGroup::RemoteZoneGroups));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::ZoneGroup> {
    static const auto& table() { return zoneGroupRows(); }
    // A group without a readable ID is not read at all: a negative one, and one beyond 32 bits.
    static pugi::xml_node readable(pugi::xml_node element) { return GroupId::read(element.attribute("id").value()) ? element : pugi::xml_node(); }
};
template class XmlElementSerializer<::Model::ZoneGroup>;

} // namespace Model::Serialization
