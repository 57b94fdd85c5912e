#include "model/xml/actions/GlobalActionXmlSerializer.h"

#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT_READ(::Model::GlobalAction, XmlElementChecks::Named("global_action", "Improper node name"),
    "global_action",
    attribute("ID", &Record::ID),
    attribute("ActionID", &Record::ActionID),
    attribute("Description", &Record::Description));
