#include "model/xml/templates/MicM33TemplateXmlSerializer.h"

#include "model/xml/templates/MicM33ButtonXmlSerializer.h"
#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"
#include "model/xml/common/XmlChildOrSelfCheck.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33Template;

// The short form of the root document: the ID and the name.
const auto& condensedRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<MicM33Template>::Of(
        "template", attribute("id", &MicM33Template::ID),
        value("Desc", &MicM33Template::Description, {.write = XmlWrite::WhenSet, .read = XmlRead::Never}));
    return table;
}

} // namespace

pugi::xml_node MicM33TemplateXmlSerializer::AppendCondensedXml(pugi::xml_node parent) const
{
    return condensedRows().Append(parent, model());
}

pugi::xml_document MicM33TemplateXmlSerializer::BuildCondensedXml() const
{
    pugi::xml_document document;
    AppendCondensedXml(document);
    return document;
}

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the serializers of the lists
MORV_XML_ELEMENT_READ(::Model::MicTemplates::MicM33Template, XmlElementChecks::ChildOrSelf("mic_template"),
    "mic_template",
    attribute("id", &Record::ID, {.read = WhenRead}),
    // The name is in both places; the value element's is read unless it is blank.
    attribute("Desc", &Record::Description),
    value<XmlForms::NonBlankText>("Desc", &Record::Description, {.write = XmlWrite::WhenSet, .read = WhenRead}),
    attribute("button_width", &Record::ButtonWidth, {.read = WhenRead}),
    attribute("lock_timeout", &Record::LockTimeout, {.read = WhenRead}),
    attribute<XmlForms::SchemaBool>("keypad_enabled", &Record::EnableKeypad, {.read = WhenRead}),
    childAttribute("default_button_color", "id", &Record::DefaultButtonColorID, {.read = WhenRead}),
    childAttribute("default_text_color", "id", &Record::DefaultTextColorID, {.read = WhenRead}),
    wrappedList<MicM33ButtonXmlSerializer>("buttons", "button", &Record::ButtonList),
    wrappedList<MicM33TextTableEntryXmlSerializer>("text_entries", "text_entry", &Record::TextTableEntries));
