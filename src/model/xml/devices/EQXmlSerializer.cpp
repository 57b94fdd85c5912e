#include "model/xml/devices/EQXmlSerializer.h"

#include "model/xml/devices/EQBandXmlSerializer.h"
#include "model/xml/common/XmlAttributeCursor.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node EQXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& eq = model();
    pugi::xml_node element = parent.append_child("EQ");
    A::SetTextUnlessBlank(element, "tag", eq.Tag);
    A::SetNumber(element, "devid", eq.DeviceID);
    A::SetText(element, "macaddress", eq.MacAddress);
    A::SetText(element, "ipaddress", eq.IP);
    A::SetOptional(element, "devhandle", eq.DeviceHandle);
    A::SetNumber(element, "zoneid", eq.ZoneID);
    A::SetBool(element, "bypass", eq.Bypass);
    A::SetReal(element, "gain", eq.Gain);
    if (eq.Bands)
        for (const auto& band : *eq.Bands)
            EQBandXmlSerializer(band).AppendXml(element);
    return element;
}

pugi::xml_node EQXmlSerializer::Unwrap(pugi::xml_node element)
{
    if (element && std::strcmp(element.name(), "response") == 0)
        return element.child("EQ");
    return element;
}

void EQXmlSerializer::LoadXml(pugi::xml_node given)
{
    const pugi::xml_node element = Unwrap(given);
    if (!element)
        return;
    auto& eq = model();
    XmlAttributeCursor attributes(element); // in the order they are written
    eq.Tag = attributes.Text("tag");
    if (const auto device = attributes.Int("devid"))
        eq.DeviceID = *device;
    if (auto mac = attributes.Text("macaddress"))
        eq.MacAddress = std::move(mac);
    if (auto ip = attributes.Text("ipaddress"))
        eq.IP = std::move(ip);
    if (const auto handle = attributes.Range("devhandle", 0, 65535))
        eq.DeviceHandle = quint16(*handle);
    if (const auto zone = attributes.Int("zoneid"))
        eq.ZoneID = *zone;
    eq.Bypass = attributes.Bool("bypass").value_or(false);
    eq.Gain = attributes.Double("gain").value_or(0.0);
    QList<::Model::EQBand> bands;
    qsizetype count = 0;
    for (pugi::xml_node band = element.child("band"); band; band = band.next_sibling("band"))
        ++count;
    bands.reserve(count);
    for (const pugi::xml_node bandElement : element.children("band")) {
        EQBandXmlSerializer reader;
        reader.LoadXml(bandElement);
        bands.append(std::move(reader.model()));
    }
    if (!bands.isEmpty())
        eq.Bands = std::move(bands);
}

} // namespace Model::Serialization
