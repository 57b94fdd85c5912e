/*
 * Maps an announcement class to an "announcement" element, with the id as an attribute limited to
 * 0 to 255 and the other settings as named values.
 */
#include "model/xml/actions/AnnouncementClassXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

// The quoted names belong to the XML and the member pointers to the record, so renaming a member
// leaves the format alone, while changing a string breaks existing documents.
MORV_XML_ELEMENT(::Model::AnnouncementClass,
    "announcement",
    attribute<XmlForms::Ranged<qint32, 0, 255>>("id", &Record::ID),
    value("Desc", &Record::Description),
    value("GainAdj", &Record::GainAdj),
    value("Priority", &Record::Priority),
    value("ReadyTime", &Record::ReadyTime),
    value("WarnTime", &Record::WarnTime),
    value("MaxTime", &Record::MaxTime),
    value("PartialAct", &Record::PartialAct),
    value("PartialCont", &Record::PartialCont),
    value("PreemptAll", &Record::PreemptAll),
    value("PreemptKill", &Record::PreemptKill),
    value("RecoverZones", &Record::RecoverZones),
    value("RequirePTT", &Record::RequirePTT),
    value("Duck", &Record::Duck),
    value("MuteFlag", &Record::MuteFlag),
    value("EmergencyFlag", &Record::EmergencyFlag),
    value("StrobeColor", &Record::StrobeColor));
