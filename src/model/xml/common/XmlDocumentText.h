#pragma once
// The text of a whole document, parsed the one way every document reader of the console takes
// it: a text that is not well-formed XML 1.0 is refused as a whole, so no reader ever sees the
// partial tree a parser leaves behind.
//
//   pugi::xml_document document = XmlDocumentText::Parse(text, "the root document");
//   // throws XmlReadError: "the root document is not well-formed XML at offset 812: ..."
#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlTreeSteps.h"

#include <QByteArray>
#include <QByteArrayView>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlDocumentText {
public:
    // Who looks at every element's attributes: Parse itself, or a reader that walks every element
    // anyway (the root document's) and checks each on its way, which spares a walk: with
    // CheckAttributes, or by the row readers that read it (XmlRepeatCheck).
    enum class Attributes { CheckedHere, CheckedByReader };

    // Refuses, with XmlReadError naming `what` and the offset: what pugixml does not parse (its
    // own reason), bytes that are no UTF-8, characters XML 1.0 forbids (written as they are or as
    // references), and an element that carries an attribute twice.
    static pugi::xml_document Parse(QByteArrayView text, const char* what,
                                    Attributes attributes = Attributes::CheckedHere);
    // The same for a text whose bytes were scanned already (`scan`, ScanUtf8 for XML).
    static pugi::xml_document Parse(QByteArrayView text, const char* what, Attributes attributes,
                                    const TransferLimits::Utf8Scan& scan);
    // The same for a text of the caller's that the parse may change and that outlives the
    // document, whose tree then points into it: parsed in place, without a copy of the text,
    // where the scan leaves nothing to look at in the text after the parse (no character
    // references) and nothing to convert (no tabs or line ends); any other text as above. A text
    // parsed in place that fails is refused at the place the first parse above gives.
    static pugi::xml_document ParseInPlace(QByteArray& text, const char* what, Attributes attributes,
                                           const TransferLimits::Utf8Scan& scan);
    // Refuses an element that carries an attribute twice.
    static void CheckAttributes(pugi::xml_node element, const char* what) { CheckAttributes(XmlTreeSteps::of(element), what); }
    static void CheckAttributes(const XmlTreeSteps::Node* element, const char* what)
    {
        // Most elements carry one attribute or none, told here without a call: a document's
        // walk asks for every element.
        if (element && element->firstAttribute && element->firstAttribute->next)
            checkRepeated(element, what);
    }

private:
    // The same for an element with two attributes or more.
    static void checkRepeated(const XmlTreeSteps::Node* element, const char* what);
    // What a parse that succeeded may still refuse: more than one root element, text outside it,
    // references to characters XML forbids, attributes given twice (where checked here).
    static void checkParsed(const pugi::xml_document& document, QByteArrayView text, const char* what,
                            Attributes attributes, const TransferLimits::Utf8Scan& scan);

    // An element whose only text is white space keeps it (a name of blanks is a name); white
    // space between elements stays out of the tree.
    //
    // A text without tabs and line ends (what the writer prints) has none for the parser to
    // convert in values, so it is first parsed without looking for them, into the same tree.
    // Where that parse fails, the text is parsed again with the conversions: the parser places
    // some refusals differently without them (an unclosed CDATA section), and the refusal is the
    // one the full parse gives.
    static constexpr unsigned ParseConversions = pugi::parse_eol | pugi::parse_wconv_attribute;
    static constexpr unsigned ParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
    static_assert((pugi::parse_cdata | pugi::parse_escapes | ParseConversions) == pugi::parse_default);
};

} // namespace Model::Serialization
