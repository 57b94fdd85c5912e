#pragma once
#include "model/records/MorvAction.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization {

// The "action" element of one configured action.
class MorvActionXmlSerializer : public CalderixXmlSerializer<::Model::MorvAction> {
public:
    // Prompt numbers of the prompt markers "Prompt_<n>".
    static constexpr qint32 LookupPromptZone = 2;
    static constexpr qint32 LookupPromptZoneGroup = 2;
    static constexpr qint32 LookupPromptAccessCode = 2;
    static constexpr qint32 LookupPromptEvent = 1;
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The same element printed straight to text.
    void AppendXmlText(XmlTextElement& parent) const;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
