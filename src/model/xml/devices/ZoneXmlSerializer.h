#pragma once
#include "model/records/Zone.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlReadAheadOf.h"
#include "model/xml/common/XmlTextElement.h"

#include <memory>
#include <string_view>

namespace Model::Serialization {

// The "Zone" element. The full form adds the zone's ambient, EQ and sound-masking EQ documents,
// which only the device-configuration message carries; the root document has the plain form.
class ZoneXmlSerializer : public CalderixXmlSerializer<::Model::Zone> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;
    using CalderixXmlSerializer::BuildXml;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override { return AppendXml(parent, false); }
    pugi::xml_node AppendXml(pugi::xml_node parent, bool fullForm) const;
    pugi::xml_document BuildXml(bool fullForm) const;
    // The same element printed straight to text, the same bytes and errors as AppendXml printed.
    void AppendXmlText(XmlTextElement& parent, bool fullForm) const;
    void LoadXml(pugi::xml_node element) override;

    // A level read from its attribute: the nearest whole number, halves to even.
    static std::optional<double> ParseLevel(QStringView text);
    static std::optional<double> ParseLevelUtf8(const char* utf8);
    // The dictionary key for a level attribute's name; the common names share one string each.
    static QString LevelKey(std::string_view utf8);

    // The root document's plain zones, read straight from its text ahead of the parse (three
    // quarters of a large site's text; XmlReadAheadOf): a "Zone" start tag of plain names and
    // values (XmlPlainText) and children that are plain triggers (their four attributes in the
    // written order) and nothing else, read as LoadXml reads the element. Any other zone, or one
    // whose values its rows refuse, stays in the text, and LoadXml reads it from the tree.
    static std::unique_ptr<XmlReadAheadOf<::Model::Zone>> ReadAhead(QByteArrayView text);
};

} // namespace Model::Serialization
