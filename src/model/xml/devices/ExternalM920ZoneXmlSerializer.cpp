#include "model/xml/devices/ExternalM920ZoneXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::ExternalM920Zone;

const auto& externalZoneRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ExternalM920Zone>::Of(
        "ExtM920Zone",
        attribute("ID", &ExternalM920Zone::ID, {.read = XmlRead::WhenRead}),
        attribute("Description", &ExternalM920Zone::Description),
        attribute("NodeID", &ExternalM920Zone::NodeID),
        attribute("EntryCode", &ExternalM920Zone::EntryCode));
    return table;
}

} // namespace

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::ExternalM920Zone> {
    static const auto& table() { return Devices::externalZoneRows(); }
};
template class XmlElementSerializer<::Model::ExternalM920Zone>;

} // namespace Model::Serialization
