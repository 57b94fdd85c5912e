#pragma once
#include "model/records/AudioFeed.h"
#include "model/xml/common/CalderixXmlSerializer.h"
#include "model/xml/common/XmlTextElement.h"

namespace Model::Serialization {

// The "ChannelDescription" element of an audio input, with its "InputEQ".
class AudioFeedXmlSerializer : public CalderixXmlSerializer<::Model::AudioFeed> {
public:
    using CalderixXmlSerializer::CalderixXmlSerializer;

    pugi::xml_node AppendXml(pugi::xml_node parent) const override;
    // The same element printed straight to text.
    void AppendXmlText(XmlTextElement& parent) const;
    void LoadXml(pugi::xml_node element) override;
};

} // namespace Model::Serialization
