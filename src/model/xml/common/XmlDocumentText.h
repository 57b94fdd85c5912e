#pragma once
// The text of a whole document, parsed the one way every document reader of the console takes
// it: a text that is not well-formed XML 1.0 is refused as a whole, so no reader ever sees the
// partial tree a parser leaves behind.
//
//   pugi::xml_document document = XmlDocumentText::Parse(text, "the root document");
//   // throws XmlReadError: "the root document is not well-formed XML at offset 812: ..."
#include "model/records/TransferLimits.h"
#include "model/xml/common/XmlTreeSteps.h"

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
};

} // namespace Model::Serialization
