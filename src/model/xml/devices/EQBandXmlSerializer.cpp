#include "model/xml/devices/EQBandXmlSerializer.h"

#include "model/records/RealToInteger.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

namespace {

using ::Model::EQBand;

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

const auto& bandRows()
{
    using namespace XmlRows;
    constexpr XmlRead WhenRead = XmlRead::WhenRead;
    static const auto table = XmlRowTable<EQBand>::Of(
        "band",
        attribute<XmlForms::StrictlyRanged<Types::EQType, 0, 255>>("type", &EQBand::Type, {.read = WhenRead}),
        attribute("id", &EQBand::ID, {.read = WhenRead}),
        attribute<WholePart>("center_frequency", &EQBand::CenterFrequency, {.read = WhenRead}),
        attribute("gain", &EQBand::Gain, {.read = WhenRead}),
        attribute("bandwidth", &EQBand::Bandwidth, {.read = WhenRead}),
        attribute<XmlForms::StrictlyRanged<Types::EQClass, 0, 255>>("class", &EQBand::Class, {.read = WhenRead}),
        attribute("slope", &EQBand::Slope, {.read = WhenRead}));
    return table;
}

} // namespace

template <> struct XmlElementRows<::Model::EQBand> {
    static const auto& table() { return bandRows(); }
};
template class XmlElementSerializer<::Model::EQBand, XmlPrinting::AsText>;

} // namespace Model::Serialization
