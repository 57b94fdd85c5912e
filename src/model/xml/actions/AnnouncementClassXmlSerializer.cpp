#include "model/xml/actions/AnnouncementClassXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node AnnouncementClassXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& cls = model();
    pugi::xml_node element = parent.append_child("announcement");
    X::SetAttribute(element, "id", QString::number(cls.ID));
    X::WriteInstanceValueString(element, "Desc", cls.Description);
    X::WriteInstanceValueString(element, "GainAdj", X::NumberText(cls.GainAdj));
    X::WriteInstanceValueString(element, "Priority", X::NumberText(cls.Priority));
    X::WriteInstanceValueString(element, "ReadyTime", X::NumberText(cls.ReadyTime));
    X::WriteInstanceValueString(element, "WarnTime", X::NumberText(cls.WarnTime));
    X::WriteInstanceValueString(element, "MaxTime", X::NumberText(cls.MaxTime));
    X::WriteInstanceValueString(element, "PartialAct", X::BoolText(cls.PartialAct));
    X::WriteInstanceValueString(element, "PartialCont", X::BoolText(cls.PartialCont));
    X::WriteInstanceValueString(element, "PreemptAll", X::BoolText(cls.PreemptAll));
    X::WriteInstanceValueString(element, "PreemptKill", X::BoolText(cls.PreemptKill));
    X::WriteInstanceValueString(element, "RecoverZones", X::BoolText(cls.RecoverZones));
    X::WriteInstanceValueString(element, "RequirePTT", X::BoolText(cls.RequirePTT));
    X::WriteInstanceValueString(element, "Duck", X::BoolText(cls.Duck));
    X::WriteInstanceValueString(element, "MuteFlag", X::NumberText(cls.MuteFlag));
    X::WriteInstanceValueString(element, "EmergencyFlag", X::BoolText(cls.EmergencyFlag));
    X::WriteInstanceValueString(element, "StrobeColor", cls.StrobeColor);
    return element;
}

void AnnouncementClassXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& cls = model();
    const auto id = X::ReadUint(element, "id");
    cls.ID = id && *id <= 255 ? qint32(*id) : 0;
    cls.Description = X::ReadValueAttributeFromChildElement(element, "Desc");
    cls.GainAdj = X::ReadInt(element, "GainAdj", "value");
    cls.Priority = X::ReadInt(element, "Priority", "value");
    cls.ReadyTime = X::ReadInt(element, "ReadyTime", "value");
    cls.WarnTime = X::ReadInt(element, "WarnTime", "value");
    cls.MaxTime = X::ReadInt(element, "MaxTime", "value");
    cls.PartialAct = X::ReadBool(element, "PartialAct", "value");
    cls.PartialCont = X::ReadBool(element, "PartialCont", "value");
    cls.PreemptAll = X::ReadBool(element, "PreemptAll", "value");
    cls.PreemptKill = X::ReadBool(element, "PreemptKill", "value");
    cls.RecoverZones = X::ReadBool(element, "RecoverZones", "value");
    cls.RequirePTT = X::ReadBool(element, "RequirePTT", "value");
    cls.Duck = X::ReadBool(element, "Duck", "value");
    cls.MuteFlag = X::ReadInt(element, "MuteFlag", "value");
    cls.EmergencyFlag = X::ReadBool(element, "EmergencyFlag", "value");
    cls.StrobeColor = X::ReadValueAttributeFromChildElement(element, "StrobeColor");
}

} // namespace Model::Serialization
