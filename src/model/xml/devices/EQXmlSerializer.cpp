#include "model/xml/devices/EQXmlSerializer.h"

#include "model/xml/common/XmlRowTable.h"
#include "model/xml/devices/EQBandXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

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

pugi::xml_node EQXmlSerializer::AppendXml(pugi::xml_node parent) const { return eqRows().Append(parent, model()); }

void EQXmlSerializer::AppendXmlText(XmlTextElement& parent) const { eqRows().AppendText(parent, model()); }

pugi::xml_node EQXmlSerializer::Unwrap(pugi::xml_node element)
{
    if (element && std::strcmp(element.name(), "response") == 0)
        return element.child("EQ");
    return element;
}

void EQXmlSerializer::LoadXml(pugi::xml_node given)
{
    if (const pugi::xml_node element = Unwrap(given))
        eqRows().Read(element, model());
}

} // namespace Model::Serialization
