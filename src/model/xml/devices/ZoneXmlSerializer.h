#pragma once
#include "model/records/Zone.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlNamedAttribute.h"
#include "model/xml/common/XmlTextElement.h"

#include <array>
#include <span>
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

    // A zone read from its element's attributes alone, as LoadXml reads them (its children are
    // read apart); throws as LoadXml does.
    static void LoadAttributes(std::span<const XmlNamedAttribute> attributes, ::Model::Zone& zone);
    // A trigger whose attributes are PlainTriggerNames, in that order and no other: its values
    // read into `key`. False for a value that does not read; the trigger's serializer then words why.
    static constexpr std::array<const char*, 4> PlainTriggerNames = {"deviceId", "faultNumber", "faultType", "deviceFaultType"};
    static bool ReadPlainTrigger(const std::array<const char*, 4>& values, ::Model::FaultTriggerKey& key);
};

} // namespace Model::Serialization
