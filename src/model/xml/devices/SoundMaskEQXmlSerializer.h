#pragma once
#include "model/records/SoundMaskEQ.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The sound-masking "EQ" element: the EQ element of the shared properties plus the generator's
// own attributes.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, SoundMaskEQXmlSerializer, ::Model::SoundMaskEQ);
