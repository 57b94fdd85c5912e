/*
 * Converts an equalizer to and from an "EQ" element, handing each band to EQBandXmlSerializer.
 * Reading also accepts the element wrapped in a "response". Loading partly merges: some fields are
 * reset when their attribute is missing, others keep what the model already held.
 */
#include "model/xml/EQXmlSerializer.h"

#include "model/xml/EQBandXmlSerializer.h"
#include "model/xml/XmlAttributes.h"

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
    // An absent band list and an empty one give the same XML, an element without bands.
    if (eq.Bands)
        for (const auto& band : *eq.Bands)
            EQBandXmlSerializer(band).AppendXml(element);
    return element;
}

// Gives the null node when a "response" holds no "EQ"; LoadXml then returns without touching the
// model.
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
    // Tag, bypass and gain are replaced on every load, while the identifying fields below change
    // only if their attribute yields a value.
    eq.Tag = X::ReadAttributeValue(element, "tag");
    eq.Bypass = X::ReadBool(element, "bypass").value_or(false);
    eq.Gain = X::ReadDouble(element, "gain").value_or(0.0);
    if (const auto device = X::ReadInt(element, "devid"))
        eq.DeviceID = *device;
    if (const auto zone = X::ReadInt(element, "zoneid"))
        eq.ZoneID = *zone;
    if (const auto mac = X::ReadAttributeValue(element, "macaddress"))
        eq.MacAddress = mac;
    // The bounds are those of quint16: without them the cast would turn 65536 into 0.
    if (const auto handle = A::ReadRange(element, "devhandle", 0, 65535))
        eq.DeviceHandle = quint16(*handle);
    if (const auto ip = X::ReadAttributeValue(element, "ipaddress"))
        eq.IP = ip;
    QList<::Model::EQBand> bands;
    for (const pugi::xml_node bandElement : element.children("band")) {
        EQBandXmlSerializer reader;
        reader.LoadXml(bandElement);
        bands.append(std::move(reader.model()));
    }
    // With no "band" children, the bands already in the model stay.
    if (!bands.isEmpty())
        eq.Bands = std::move(bands);
}

} // namespace Model::Serialization
