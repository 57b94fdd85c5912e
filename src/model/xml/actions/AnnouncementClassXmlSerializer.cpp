#include "model/xml/actions/AnnouncementClassXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization {

namespace {

using ::Model::AnnouncementClass;

const auto& announcementClassRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<AnnouncementClass>::Of(
        "announcement",
        attribute<XmlForms::Ranged<qint32, 0, 255>>("id", &AnnouncementClass::ID),
        value("Desc", &AnnouncementClass::Description),
        value("GainAdj", &AnnouncementClass::GainAdj),
        value("Priority", &AnnouncementClass::Priority),
        value("ReadyTime", &AnnouncementClass::ReadyTime),
        value("WarnTime", &AnnouncementClass::WarnTime),
        value("MaxTime", &AnnouncementClass::MaxTime),
        value("PartialAct", &AnnouncementClass::PartialAct),
        value("PartialCont", &AnnouncementClass::PartialCont),
        value("PreemptAll", &AnnouncementClass::PreemptAll),
        value("PreemptKill", &AnnouncementClass::PreemptKill),
        value("RecoverZones", &AnnouncementClass::RecoverZones),
        value("RequirePTT", &AnnouncementClass::RequirePTT),
        value("Duck", &AnnouncementClass::Duck),
        value("MuteFlag", &AnnouncementClass::MuteFlag),
        value("EmergencyFlag", &AnnouncementClass::EmergencyFlag),
        value("StrobeColor", &AnnouncementClass::StrobeColor));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::AnnouncementClass> {
    static const auto& table() { return announcementClassRows(); }
};
template class XmlElementSerializer<::Model::AnnouncementClass>;

} // namespace Model::Serialization
