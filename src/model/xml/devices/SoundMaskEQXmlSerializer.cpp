#include "model/xml/devices/SoundMaskEQXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlValues;

namespace {

// The generator's own attributes; the EQ serializer writes and reads the others.
struct RampEnd {
    using Value = DateTime;
    static void write(pugi::xml_node node, const char* name, const DateTime& value)
    {
        XmlValues::SetDate(node, name, value, XmlValues::DateForm::Invariant);
    }
    static std::optional<DateTime> read(const char* text) { return XmlValues::ParseDateTime(QString::fromUtf8(text)); }
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not a date and time").arg(text); }
};

struct NoiseType : XmlForms::Name<Types::NoiseTypes> {
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not a noise type").arg(text); }
};

QString describe(const ::Model::SoundMaskEQ&) { return QStringLiteral("the sound-masking `EQ`"); }

// Read only: the attributes are written into the EQ's element, after its "gain".
const auto& generatorRows()
{
    using namespace XmlRows;
    using ::Model::SoundMaskEQ;
    constexpr XmlWrite Never = XmlWrite::Never;
    static const auto table = XmlRowTable<SoundMaskEQ>::Of(
        "EQ", describe,
        attribute("description", &SoundMaskEQ::Description, {.write = Never, .read = WhenRead}),
        attribute("id", &SoundMaskEQ::Index, {.write = Never, .read = WhenRead, .strict = true}),
        attribute<RampEnd>("gain_ramp_end", &SoundMaskEQ::GainRampEnd, {.write = Never, .read = WhenRead, .strict = true}),
        attribute<NoiseType>("noise_type", &SoundMaskEQ::NoiseType, {.write = Never, .read = WhenRead, .strict = true}));
    return table;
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
    const pugi::xml_node element = XmlElementChecks::unwrapped(given, "EQ");
    if (!element)
        return;
    generatorRows().Read(element, model());
}

} // namespace Model::Serialization
