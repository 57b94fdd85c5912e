#include "model/xml/root/LanguageEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"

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

template <> struct XmlElementRows<::Model::LanguageEntry> {
    static const auto& table() { return languageEntryRows(); }
};
template class XmlElementSerializer<::Model::LanguageEntry>;

} // namespace Model::Serialization
