#include "model/xml/devices/SoundMaskEQXmlSerializer.h"

#include "model/xml/common/XmlElementRowsFunction.h"
#include "model/xml/devices/EQAttributes.h"

namespace Model::Serialization {

namespace {

using ::Model::SoundMaskEQ;

struct RampEnd : XmlForms::InvariantDate {
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not a date and time").arg(text); }
};

struct NoiseType : XmlForms::Name<Types::NoiseTypes> {
    static QString refusal(const QString& text) { return QStringLiteral("'%1' is not a noise type").arg(text); }
};

QString describe(const SoundMaskEQ&) { return QStringLiteral("the sound-masking `EQ`"); }

void writeMark(pugi::xml_node element, const SoundMaskEQ&, bool) { element.append_attribute("soundmask").set_value("true"); }

} // namespace

} // namespace Model::Serialization

// The generator's own attributes, written after "gain" and read after the bands, the description
// first, so that a refused value leaves it read.
MORV_XML_ELEMENT_ROWS(::Model::SoundMaskEQ, generatorRows, "EQ", describe,
    attribute("description", &Record::Description, {.write = XmlWrite::Never, .read = WhenRead}),
    attribute("id", &Record::Index, {.read = WhenRead, .strict = true}),
    writer("soundmask", writeMark),
    attribute("description", &Record::Description, {.write = WhenNotBlank, .read = XmlRead::Never}),
    attribute<RampEnd>("gain_ramp_end", &Record::GainRampEnd, {.read = WhenRead, .strict = true}),
    attribute<NoiseType>("noise_type", &Record::NoiseType, {.read = WhenRead, .strict = true}));

namespace Model::Serialization {

namespace {

const auto& writtenRows()
{
    static const auto table = std::apply([](auto... rows) { return Devices::EQAttributes::Table<SoundMaskEQ>(rows...); },
                                         generatorRows().rows());
    return table;
}

} // namespace

} // namespace Model::Serialization

template <> struct Model::Serialization::XmlElementRows<::Model::SoundMaskEQ> {
    static const auto& table() { return writtenRows(); }
    static void read(pugi::xml_node given, ::Model::SoundMaskEQ& eq)
    {
        if (const pugi::xml_node element = XmlElementChecks::unwrapped(given, "EQ")) {
            Devices::EQAttributes::Rows<::Model::SoundMaskEQ>().Read(element, eq);
            generatorRows().Read(element, eq);
        }
    }
};
template class Model::Serialization::XmlElementSerializer<::Model::SoundMaskEQ>;
