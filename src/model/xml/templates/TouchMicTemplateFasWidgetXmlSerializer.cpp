#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

namespace {

void setFlag(pugi::xml_node element, const char* name, const std::optional<bool>& flag)
{
    if (flag)
        X::SetAttribute(element, name, X::SchemaBool(*flag));
}

} // namespace

pugi::xml_node TouchMicTemplateFasWidgetXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& widget = model();
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    if (!X::IsBlank(widget.FlightServiceIpAddress))
        X::SetAttribute(element, "FlightIpAddress", *widget.FlightServiceIpAddress);
    setFlag(element, "ShowAllFlightsAtGate", widget.ShowAllFlightsAtGate);
    setFlag(element, "ShowDepartures", widget.ShowDepartures);
    setFlag(element, "ShowArrivals", widget.ShowArrivals);
    return element;
}

void TouchMicTemplateFasWidgetXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    auto& widget = model();
    widget.FlightServiceIpAddress = X::ReadAttributeValue(element, "FlightIpAddress");
    widget.ShowAllFlightsAtGate = X::ReadBool(element, "ShowAllFlightsAtGate");
    widget.ShowDepartures = X::ReadBool(element, "ShowDepartures");
    widget.ShowArrivals = X::ReadBool(element, "ShowArrivals");
}

} // namespace Model::Serialization::MicTemplates
