#include "model/xml/devices/SoundMaskEQXmlSerializer.h"

#include "model/xml/common/XmlAttributeCursor.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

namespace {

XmlReadError badAttribute(const char* name, const QString& text, const QString& what)
{
    return XmlReadError(QStringLiteral("attribute `%1` of the sound-masking `EQ`: '%2' is not %3")
                            .arg(QLatin1StringView(name), text, what));
}

} // namespace

SoundMaskEQXmlSerializer::SoundMaskEQXmlSerializer(::Model::SoundMaskEQ& model) : CalderixXmlSerializer(model)
{
    GenerateEQ();
}

SoundMaskEQXmlSerializer::SoundMaskEQXmlSerializer(const ::Model::SoundMaskEQ& model) : CalderixXmlSerializer(model)
{
    GenerateEQ();
}

void SoundMaskEQXmlSerializer::GenerateEQ()
{
    const auto& source = model();
    m_eq.DeviceID = source.DeviceID;
    m_eq.ZoneID = source.ZoneID;
    m_eq.Bands = source.Bands;
    m_eq.Gain = source.Gain;
    m_eq.Bypass = source.Bypass;
    m_eq.Tag = source.Tag;
    m_eq.DeviceHandle = source.DeviceHandle;
    m_eq.IP = source.IP;
    m_eq.MacAddress = source.MacAddress;
}

void SoundMaskEQXmlSerializer::ParseEQ()
{
    auto& target = model();
    target.DeviceID = m_eq.DeviceID;
    target.ZoneID = m_eq.ZoneID;
    target.Bands = m_eq.Bands;
    target.Gain = m_eq.Gain;
    target.Bypass = m_eq.Bypass;
    target.Tag = m_eq.Tag;
    target.DeviceHandle = m_eq.DeviceHandle;
    target.IP = m_eq.IP;
    target.MacAddress = m_eq.MacAddress;
}

pugi::xml_node SoundMaskEQXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& eq = model();
    pugi::xml_node element = m_eqSerializer.AppendXml(parent);
    // The generator's attributes follow "gain", ahead of the "band" children.
    auto insert = [&element, after = element.attribute("gain")](const char* name, const QString& value) mutable {
        after = element.insert_attribute_after(name, after);
        X::SetAttributeText(element, after, value);
    };
    if (eq.Index)
        insert("id", QString::number(*eq.Index));
    insert("soundmask", QStringLiteral("true"));
    if (!X::IsBlank(eq.Description))
        insert("description", *eq.Description);
    if (eq.GainRampEnd)
        insert("gain_ramp_end", X::DateText(*eq.GainRampEnd, X::DateForm::Invariant, element, "gain_ramp_end"));
    if (eq.NoiseType)
        insert("noise_type", Types::enumToString(*eq.NoiseType));
    return element;
}

void SoundMaskEQXmlSerializer::LoadXml(pugi::xml_node given)
{
    m_eqSerializer.LoadXml(given);
    ParseEQ();
    const pugi::xml_node element = EQXmlSerializer::Unwrap(given);
    if (!element)
        return;
    auto& eq = model();
    XmlAttributeCursor attributes(element); // in the order they are written
    const pugi::xml_attribute id = attributes.Find("id");
    if (auto description = attributes.Text("description"))
        eq.Description = std::move(description);
    if (id) {
        const auto index = X::ParseIntUtf8(id.value());
        if (!index)
            throw badAttribute("id", QString::fromUtf8(id.value()), QStringLiteral("an integer"));
        eq.Index = index;
    }
    if (const auto text = attributes.Text("gain_ramp_end")) {
        const auto end = X::ParseDateTime(*text);
        if (!end)
            throw badAttribute("gain_ramp_end", *text, QStringLiteral("a date and time"));
        eq.GainRampEnd = end;
    }
    if (const pugi::xml_attribute text = attributes.Find("noise_type")) {
        const auto type = Types::enumParseUtf8<Types::NoiseTypes>(text.value());
        if (!type)
            throw badAttribute("noise_type", QString::fromUtf8(text.value()), QStringLiteral("a noise type"));
        eq.NoiseType = type;
    }
}

} // namespace Model::Serialization
