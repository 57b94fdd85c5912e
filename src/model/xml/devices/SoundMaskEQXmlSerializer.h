#pragma once
#include "model/records/EQ.h"
#include "model/records/SoundMaskEQ.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"

namespace Model::Serialization {

// The sound-masking "EQ" element: the EQ element of the shared properties plus the generator's
// own attributes. The EQ part goes through an EQ serializer over a copy taken at construction,
// so make a new serializer for every write.
class SoundMaskEQXmlSerializer : public CalderixXmlSerializer<::Model::SoundMaskEQ> {
public:
    explicit SoundMaskEQXmlSerializer(::Model::SoundMaskEQ& model);
    explicit SoundMaskEQXmlSerializer(const ::Model::SoundMaskEQ& model);

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    void LoadXml(pugi::xml_node element) override;

    EQXmlSerializer& EQSerializer() { return m_eqSerializer; }

private:
    // Copies the shared properties into the EQ copy (sharing the band list) and back.
    void GenerateEQ();
    void ParseEQ();

    ::Model::EQ m_eq;
    EQXmlSerializer m_eqSerializer{m_eq};
};

} // namespace Model::Serialization
