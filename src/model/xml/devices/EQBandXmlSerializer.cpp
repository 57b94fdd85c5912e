#include "model/xml/devices/EQBandXmlSerializer.h"

#include "model/records/RealToInteger.h"
#include "model/xml/common/XmlAttributeCursor.h"
#include "model/xml/common/XmlAttributes.h"


namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node EQBandXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& band = model();
    pugi::xml_node element = parent.append_child("band");
    X::RequireRange(element, "type", qint64(band.Type), 0, 255); // the reader takes a byte
    A::SetNumber(element, "type", band.Type);
    A::SetNumber(element, "id", band.ID);
    A::SetOptional(element, "center_frequency", band.CenterFrequency);
    if (band.Gain)
        A::SetReal(element, "gain", *band.Gain);
    if (band.Bandwidth)
        A::SetReal(element, "bandwidth", *band.Bandwidth);
    if (band.Class) {
        X::RequireRange(element, "class", qint64(*band.Class), 0, 255);
        A::SetNumber(element, "class", *band.Class);
    }
    A::SetOptional(element, "slope", band.Slope);
    return element;
}

void EQBandXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& band = model();
    XmlAttributeCursor attributes(element); // in the order they are written
    if (const auto type = attributes.Range("type", 0, 255))
        band.Type = Types::EQType(*type);
    if (const auto id = attributes.Int("id"))
        band.ID = *id;
    if (const auto frequency = attributes.Double("center_frequency"))
        if (const auto whole = RealToInteger::Truncate<qint32>(*frequency))
            band.CenterFrequency = whole;
    if (const auto gain = attributes.Double("gain"))
        band.Gain = gain;
    if (const auto bandwidth = attributes.Double("bandwidth"))
        band.Bandwidth = bandwidth;
    if (const auto family = attributes.Range("class", 0, 255))
        band.Class = Types::EQClass(*family);
    if (const auto slope = attributes.Int("slope"))
        band.Slope = slope;
}

} // namespace Model::Serialization
