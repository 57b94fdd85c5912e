#include "model/xml/devices/EQBandXmlSerializer.h"

#include "model/records/RealToInteger.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

namespace {

// Written as an integer, read as any real and kept as its whole part when that fits.
struct WholePart {
    using Value = qint32;
    static void write(auto&& node, const char* name, qint32 value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<qint32> read(const char* text)
    {
        const auto real = XmlValues::ParseDoubleUtf8(text);
        return real ? RealToInteger::Truncate<qint32>(*real) : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
};

} // namespace

} // namespace Model::Serialization

MORV_XML_PRINTED_ELEMENT(::Model::EQBand,
    "band",
    attribute<XmlForms::StrictlyRanged<Types::EQType, 0, 255>>("type", &Record::Type, {.read = WhenRead}),
    attribute("id", &Record::ID, {.read = WhenRead}),
    attribute<WholePart>("center_frequency", &Record::CenterFrequency, {.read = WhenRead}),
    attribute("gain", &Record::Gain, {.read = WhenRead}),
    attribute("bandwidth", &Record::Bandwidth, {.read = WhenRead}),
    attribute<XmlForms::StrictlyRanged<Types::EQClass, 0, 255>>("class", &Record::Class, {.read = WhenRead}),
    attribute("slope", &Record::Slope, {.read = WhenRead}));
