#pragma once
// A document's UTF-8 text (as pugixml holds it) as a QString, for the readers. Nearly every text
// of a document is ASCII, or Latin text of one- and two-byte sequences ("Zone 1.1 étage"): those
// are decoded here in one pass into a string of their exact length. Any other text (three- and
// four-byte sequences, bytes that are no UTF-8) goes to QString::fromUtf8, so both always agree.
#include <QString>

namespace Model::Serialization {

class XmlUtf8Text {
public:
    static QString Read(const char* utf8);
};

} // namespace Model::Serialization
