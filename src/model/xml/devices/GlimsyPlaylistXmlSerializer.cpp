#include "model/xml/devices/GlimsyPlaylistXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"

// Every attribute is written; a missing description reads as an empty one.
MORV_XML_ELEMENT(::Model::Devices::GlimsyPlaylist,
    "Playlist",
    attribute("Id", &Record::Id),
    attribute("Description", &Record::Description, {.write = XmlWrite::Always, .read = XmlRead::OrDefault}),
    attribute("HasText", &Record::HasText),
    attribute("HasDirection", &Record::HasDirection));
