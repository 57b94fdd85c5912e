#include "model/xml/root/LanguageEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace {

using ::Model::LanguageEntry;

const auto& languageEntryRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<LanguageEntry>::Of(
        "Language",
        attribute("Desc", &LanguageEntry::Description, {.read = XmlRead::WhenRead}),
        attribute("LangCode", &LanguageEntry::LanguageCode, {.read = XmlRead::WhenRead}),
        attribute("QIV_Code", &LanguageEntry::QIVCode, {.read = XmlRead::WhenRead, .strict = true}),
        attribute<XmlForms::SchemaBool>("voskel_enabled", &LanguageEntry::VOSKELEnabled, {.strict = true}));
    return table;
}

} // namespace

pugi::xml_node LanguageEntryXmlSerializer::AppendXml(pugi::xml_node parent) const { return languageEntryRows().Append(parent, model()); }

void LanguageEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    languageEntryRows().Read(element, model());
}

} // namespace Model::Serialization
