#pragma once
#include "model/records/GlimsyPlaylist.h"
#include "model/xml/common/XmlElementDeclaration.h"

// The "Playlist" element of a sign's playlists.
MORV_XML_ELEMENT_SERIALIZER(Model::Serialization::Devices, GlimsyPlaylistXmlSerializer, ::Model::Devices::GlimsyPlaylist);
