#include "model/xml/actions/RemoteZoneGroupXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::RemoteZoneGroup;

const auto& remoteZoneGroupRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<RemoteZoneGroup>::Of(
        "RemoteZG",
        attribute("SystemID", &RemoteZoneGroup::SystemNumber, {.read = XmlRead::WhenRead}),
        attribute("RemoteZGID", &RemoteZoneGroup::ZoneGroupID, {.read = XmlRead::WhenRead}),
        attribute("Description", &RemoteZoneGroup::Name, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::RemoteZoneGroup> {
    static const auto& table() { return remoteZoneGroupRows(); }
};
template class XmlElementSerializer<::Model::RemoteZoneGroup>;

} // namespace Model::Serialization
