#include "model/xml/templates/MicM33TemplateXmlSerializer.h"

#include "model/xml/templates/MicM33ButtonXmlSerializer.h"
#include "model/xml/templates/MicM33TextTableEntryXmlSerializer.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::MicM33Template;

const auto& templateRows()
{
    using namespace XmlRows;
    using T = MicM33Template;
    static const auto table = XmlRowTable<T>::Of(
        "mic_template",
        attribute("id", &T::ID, {.read = WhenRead}),
        // The name is in both places; the value element's is read unless it is blank.
        attribute("Desc", &T::Description),
        value<XmlForms::NonBlankText>("Desc", &T::Description, {.write = XmlWrite::WhenSet, .read = WhenRead}),
        attribute("button_width", &T::ButtonWidth, {.read = WhenRead}),
        attribute("lock_timeout", &T::LockTimeout, {.read = WhenRead}),
        attribute<XmlForms::SchemaBool>("keypad_enabled", &T::EnableKeypad, {.read = WhenRead}),
        childAttribute("default_button_color", "id", &T::DefaultButtonColorID, {.read = WhenRead}),
        childAttribute("default_text_color", "id", &T::DefaultTextColorID, {.read = WhenRead}),
        wrappedList<MicM33ButtonXmlSerializer>("buttons", "button", &T::ButtonList),
        wrappedList<MicM33TextTableEntryXmlSerializer>("text_entries", "text_entry", &T::TextTableEntries));
    return table;
}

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

pugi::xml_node MicM33TemplateXmlSerializer::AppendXml(pugi::xml_node parent) const { return templateRows().Append(parent, model()); }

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

void MicM33TemplateXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (const pugi::xml_node inner = element.child("mic_template"))
        element = inner;
    templateRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
