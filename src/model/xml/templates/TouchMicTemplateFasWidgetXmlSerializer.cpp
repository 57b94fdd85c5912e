#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateFasWidget;

// What the faswidget adds to the object's element.
const auto& ownRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TouchMicTemplateFasWidget>::Of(
        "object",
        attribute("FlightIpAddress", &TouchMicTemplateFasWidget::FlightServiceIpAddress, {.write = XmlWrite::WhenNotBlank}),
        attribute<XmlForms::SchemaBool>("ShowAllFlightsAtGate", &TouchMicTemplateFasWidget::ShowAllFlightsAtGate),
        attribute<XmlForms::SchemaBool>("ShowDepartures", &TouchMicTemplateFasWidget::ShowDepartures),
        attribute<XmlForms::SchemaBool>("ShowArrivals", &TouchMicTemplateFasWidget::ShowArrivals));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateFasWidgetXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    ownRows().Write(element, model());
    return element;
}

void TouchMicTemplateFasWidgetXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    ownRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
