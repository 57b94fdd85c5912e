#include "model/xml/templates/TouchMicTemplateDataEntryXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

namespace {

// A flag that is there but no boolean reads as false.
struct FlagOrFalse : XmlForms::SchemaBool {
    static std::optional<bool> read(const char* text) { return XmlForms::SchemaBool::read(text).value_or(false); }
};

} // namespace

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the object's rows and the flag's form
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateDataEntry,
    "object",
    inherited<Record, touchMicTemplateObjectRows>(),
    attribute<FlagOrFalse>("is_numeric", &Record::IsNumeric, {.read = XmlRead::WhenRead}),
    attribute("prompt", &Record::Prompt, {.write = XmlWrite::WhenNotBlank, .read = XmlRead::WhenRead}));
