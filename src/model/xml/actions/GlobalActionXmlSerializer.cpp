#include "model/xml/actions/GlobalActionXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

#include <cstring>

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

pugi::xml_node GlobalActionXmlSerializer::AppendXml(pugi::xml_node parent) const { return globalActionRows().Append(parent, model()); }

void GlobalActionXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "global_action") != 0)
        throw ArgumentError(QStringLiteral("Improper node name"), QStringLiteral("el"));
    globalActionRows().Read(element, model());
}

} // namespace Model::Serialization
