/*
 * Maps a language record to its four attributes, one table row each.
 */
#include "model/xml/root/LanguageEntryXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlElementRegistration.h"

// A WhenRead row leaves its field as it was when the attribute is missing; "voskel_enabled" does
// not have that option.
MORV_XML_ELEMENT(::Model::LanguageEntry,
    "Language",
    attribute("Desc", &Record::Description, {.read = XmlRead::WhenRead}),
    attribute("LangCode", &Record::LanguageCode, {.read = XmlRead::WhenRead}),
    attribute("QIV_Code", &Record::QIVCode, {.read = XmlRead::WhenRead, .strict = true}),
    attribute<XmlForms::SchemaBool>("voskel_enabled", &Record::VOSKELEnabled, {.strict = true}));
