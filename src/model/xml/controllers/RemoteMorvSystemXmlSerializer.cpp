#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::RemoteMorvSystem;

const auto& remoteMorvSystemRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<RemoteMorvSystem>::Of(
        "system",
        attribute("ipaddress", &RemoteMorvSystem::IpAddress, {.read = XmlRead::WhenRead}),
        attribute("soundcardip", &RemoteMorvSystem::SoundCardIP, {.read = XmlRead::WhenRead}),
        attribute("number", &RemoteMorvSystem::SystemNumber, {.read = XmlRead::WhenRead}),
        attribute("monitor", &RemoteMorvSystem::Monitor, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::SchemaBool>("alive", &RemoteMorvSystem::IsAlive, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::SchemaBool>("active", &RemoteMorvSystem::MorvActive, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::RemoteMorvSystem> {
    static const auto& table() { return remoteMorvSystemRows(); }
};
template class XmlElementSerializer<::Model::RemoteMorvSystem>;

} // namespace Model::Serialization
