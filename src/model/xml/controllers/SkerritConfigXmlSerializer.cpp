#include "model/xml/controllers/SkerritConfigXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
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

template <> struct XmlElementRows<::Model::SkerritConfig> {
    static const auto& table() { return skerritConfigRows(); }
};
template class XmlElementSerializer<::Model::SkerritConfig>;

} // namespace Model::Serialization
