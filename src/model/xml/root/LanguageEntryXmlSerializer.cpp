#include "model/xml/root/LanguageEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node LanguageEntryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& language = model();
    pugi::xml_node element = parent.append_child("Language");
    A::SetText(element, "Desc", language.Description);
    A::SetText(element, "LangCode", language.LanguageCode);
    A::SetNumber(element, "QIV_Code", language.QIVCode);
    A::SetSchemaBool(element, "voskel_enabled", language.VOSKELEnabled);
    return element;
}

void LanguageEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& language = model();
    if (const auto description = X::ReadAttributeValue(element, "Desc"))
        language.Description = description;
    if (const auto code = X::ReadAttributeValue(element, "LangCode"))
        language.LanguageCode = code;
    if (const auto text = X::ReadAttributeValue(element, "QIV_Code")) {
        const auto code = X::ParseInt(*text);
        if (!code)
            throw XmlReadError(QStringLiteral("attribute `QIV_Code` of `Language`: '%1' is not an integer").arg(*text));
        language.QIVCode = *code;
    }
    language.VOSKELEnabled = false;
    if (const auto text = X::ReadAttributeValue(element, "voskel_enabled")) {
        const auto enabled = X::ParseBool(*text);
        if (!enabled)
            throw XmlReadError(
                QStringLiteral("attribute `voskel_enabled` of `Language`: '%1' is not a boolean").arg(*text));
        language.VOSKELEnabled = *enabled;
    }
}

} // namespace Model::Serialization
