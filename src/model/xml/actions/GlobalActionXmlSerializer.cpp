#include "model/xml/actions/GlobalActionXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::GlobalAction;

const auto& globalActionRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<GlobalAction>::Of(
        "global_action",
        attribute("ID", &GlobalAction::ID),
        attribute("ActionID", &GlobalAction::ActionID),
        attribute("Description", &GlobalAction::Description));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::GlobalAction> {
    static const auto& table() { return globalActionRows(); }
    static pugi::xml_node readable(pugi::xml_node element) { return XmlElementChecks::named(element, "global_action", "Improper node name"); }
};
template class XmlElementSerializer<::Model::GlobalAction>;

} // namespace Model::Serialization
