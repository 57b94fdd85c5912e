#pragma once
#include "model/records/AnnouncementClass.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "announcement" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, AnnouncementClassXmlSerializer, ::Model::AnnouncementClass);
