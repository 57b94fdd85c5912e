#include "model/xml/devices/LogicInputXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::Devices {

namespace {

using ::Model::Devices::LogicInput;

const auto& logicInputRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<LogicInput>::Of(
        "logic_input",
        attribute("id", &LogicInput::ID, {.read = XmlRead::WhenRead}),
        attribute("description", &LogicInput::Description),
        attribute<XmlForms::SchemaBool>("supervised", &LogicInput::IsSupervised),
        attribute<XmlForms::SchemaReal>("latch_seconds", &LogicInput::LatchSeconds));
    return table;
}

} // namespace

pugi::xml_node LogicInputXmlSerializer::AppendXml(pugi::xml_node parent) const { return logicInputRows().Append(parent, model()); }

void LogicInputXmlSerializer::LoadXml(pugi::xml_node element) { logicInputRows().Read(element, model()); }

} // namespace Model::Serialization::Devices
