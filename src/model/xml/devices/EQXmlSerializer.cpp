#include "model/xml/devices/EQXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/devices/EQBandXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

namespace {

using ::Model::EQ;

const auto& eqRows()
{
    using namespace XmlRows;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    static const auto table = XmlRowTable<EQ>::Of(
        "EQ",
        attribute("tag", &EQ::Tag, {.write = XmlWrite::WhenNotBlank}),
        attribute("devid", &EQ::DeviceID, {.read = WhenRead}),
        attribute("macaddress", &EQ::MacAddress, {.read = WhenRead}),
        attribute("ipaddress", &EQ::IP, {.read = WhenRead}),
        attribute<XmlForms::Ranged<quint16, 0, 65535>>("devhandle", &EQ::DeviceHandle, {.read = WhenRead}),
        attribute("zoneid", &EQ::ZoneID, {.read = WhenRead}),
        attribute("bypass", &EQ::Bypass),
        attribute("gain", &EQ::Gain),
        list<EQBandXmlSerializer>("band", &EQ::Bands));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::EQ> {
    static const auto& table() { return eqRows(); }
    static pugi::xml_node readable(pugi::xml_node element) { return XmlElementChecks::unwrapped(element, "EQ"); }
};
template class XmlElementSerializer<::Model::EQ, XmlPrinting::AsText>;

} // namespace Model::Serialization
