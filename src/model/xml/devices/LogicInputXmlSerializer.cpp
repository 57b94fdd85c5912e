#include "model/xml/devices/LogicInputXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::Devices::LogicInput,
    "logic_input",
    attribute("id", &Record::ID, {.read = XmlRead::WhenRead}),
    attribute("description", &Record::Description),
    attribute<XmlForms::SchemaBool>("supervised", &Record::IsSupervised),
    attribute<XmlForms::SchemaReal>("latch_seconds", &Record::LatchSeconds));
