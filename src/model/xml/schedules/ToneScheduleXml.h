#pragma once
#include "model/xml/common/XmlExpectedName.h"

namespace Model::Serialization::ToneSchedules {

// The tone-schedule elements refuse an element of another name for parameter "el"
// (ToneScheduleXml::Expecting("day")).
namespace ToneScheduleXml = XmlElementChecks;

} // namespace Model::Serialization::ToneSchedules
