#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node RemoteMorvSystemXmlSerializer::AppendXml(pugi::xml_node parent) const { return remoteMorvSystemRows().Append(parent, model()); }

void RemoteMorvSystemXmlSerializer::LoadXml(pugi::xml_node element)
{
    remoteMorvSystemRows().Read(element, model());
}

} // namespace Model::Serialization
