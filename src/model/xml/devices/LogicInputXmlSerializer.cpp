#include "model/xml/devices/LogicInputXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace Model::Serialization::Devices

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::Devices::LogicInput> {
    static const auto& table() { return Devices::logicInputRows(); }
};
template class XmlElementSerializer<::Model::Devices::LogicInput>;

} // namespace Model::Serialization
