#include "model/xml/controllers/SkerritConfigXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

// A missing `systems` leaves the list as it is; an empty one reads as no systems.
MORV_XML_ELEMENT(::Model::SkerritConfig,
    "Skerrit", wrappedList<RemoteMorvSystemXmlSerializer>("systems", "system", &Record::RemoteSystems));
