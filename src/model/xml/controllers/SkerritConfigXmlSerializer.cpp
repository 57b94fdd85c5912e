#include "model/xml/controllers/SkerritConfigXmlSerializer.h"

#include "model/xml/common/XmlRowTable.h"
#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

namespace Model::Serialization {

namespace {

using ::Model::SkerritConfig;

// A missing `systems` leaves the list as it is; an empty one reads as no systems.
const auto& skerritConfigRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<SkerritConfig>::Of(
        "Skerrit", wrappedList<RemoteMorvSystemXmlSerializer>("systems", "system", &SkerritConfig::RemoteSystems));
    return table;
}

} // namespace

pugi::xml_node SkerritConfigXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    return skerritConfigRows().Append(parent, model());
}

void SkerritConfigXmlSerializer::LoadXml(pugi::xml_node element) { skerritConfigRows().Read(element, model()); }

} // namespace Model::Serialization
