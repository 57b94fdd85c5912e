/*
 * Converts a logic input to and from a "logic_input" element. Its optional parts are left out when
 * unset, and the latch time uses the XML schema spelling of reals, so infinities and NaN survive a
 * round trip through schemaReal and parseSchemaReal.
 */
#include "model/xml/LogicInputXmlSerializer.h"

#include "model/records/RealText.h"
#include "model/xml/XmlWriterExtensions.h"

#include <cmath>
#include <limits>

namespace Model::Serialization::Devices {

using X = XmlWriterExtensions;

namespace {

// The XML schema form of a real: invariant shortest digits, "INF", "-INF" and "NaN".
QString schemaReal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // The value is known to be infinite here, so its sign alone picks the spelling.
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return RealText::toString(value);
}

// Reads back what schemaReal writes, besides every invariant decimal form.
std::optional<double> parseSchemaReal(QStringView text)
{
    // The special spellings are compared after trimming, so " INF " is read as infinity. The
    // comparison is case-sensitive; text such as "inf" goes on to the ordinary number parser.
    const QStringView trimmed = text.trimmed();
    if (trimmed == u"INF")
        return std::numeric_limits<double>::infinity();
    if (trimmed == u"-INF")
        return -std::numeric_limits<double>::infinity();
    if (trimmed == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    return X::ParseDouble(trimmed);
}

} // namespace

pugi::xml_node LogicInputXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& input = model();
    pugi::xml_node element = parent.append_child("logic_input");
    X::SetAttribute(element, "id", QString::number(input.ID));
    // Testing the optional, not its content, means that an empty description, a false flag and a
    // latch time of 0 are still written.
    if (input.Description)
        X::SetAttribute(element, "description", *input.Description);
    if (input.IsSupervised)
        X::SetAttribute(element, "supervised", X::SchemaBool(*input.IsSupervised));
    if (input.LatchSeconds)
        X::SetAttribute(element, "latch_seconds", schemaReal(*input.LatchSeconds));
    return element;
}

void LogicInputXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& input = model();
    // A missing or unreadable id keeps the ID the model already has, whereas the three optional
    // fields below are overwritten and become unset when nothing is read.
    if (const auto id = X::ReadInt(element, "id"))
        input.ID = *id;
    input.Description = X::ReadAttributeValue(element, "description");
    input.IsSupervised = X::ReadBool(element, "supervised");
    input.LatchSeconds = X::ReadAttribute(element, "latch_seconds", parseSchemaReal);
}

} // namespace Model::Serialization::Devices
