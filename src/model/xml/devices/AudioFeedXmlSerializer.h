#pragma once
#include "model/records/AudioFeed.h"
#include "model/xml/common/XmlElementSerializer.h"

namespace Model::Serialization {

extern template class XmlElementSerializer<::Model::AudioFeed, XmlPrinting::AsText>;

// The "ChannelDescription" element of an audio input, with its "InputEQ".
using AudioFeedXmlSerializer = XmlElementSerializer<::Model::AudioFeed, XmlPrinting::AsText>;

} // namespace Model::Serialization
