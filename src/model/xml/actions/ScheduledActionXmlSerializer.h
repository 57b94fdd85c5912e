#pragma once
#include "model/records/ScheduledAction.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "scheduled_action" element.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization, ScheduledActionXmlSerializer, ::Model::ScheduledAction);
