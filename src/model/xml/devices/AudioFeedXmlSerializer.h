#pragma once
#include "model/records/AudioFeed.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "ChannelDescription" element of an audio input, with its "InputEQ".
MORV_XML_PRINTED_ELEMENT_SERIALIZER(Model::Serialization, AudioFeedXmlSerializer, ::Model::AudioFeed);
