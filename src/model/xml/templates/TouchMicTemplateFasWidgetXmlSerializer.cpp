#include "model/xml/templates/TouchMicTemplateFasWidgetXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

using namespace Model::Serialization::MicTemplates; // the object's rows
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateFasWidget,
    "object",
    inherited<Record, touchMicTemplateObjectRows>(),
    attribute("FlightIpAddress", &Record::FlightServiceIpAddress, {.write = XmlWrite::WhenNotBlank}),
    attribute<XmlForms::SchemaBool>("ShowAllFlightsAtGate", &Record::ShowAllFlightsAtGate),
    attribute<XmlForms::SchemaBool>("ShowDepartures", &Record::ShowDepartures),
    attribute<XmlForms::SchemaBool>("ShowArrivals", &Record::ShowArrivals));
