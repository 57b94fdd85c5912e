/*
 * Maps a remote system to the attributes of a `system` element, the two flags in the schema's
 * boolean form. `MorvController` uses the same element name with other rows, so the record type
 * decides which layout applies.
 */
#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"

MORV_XML_ELEMENT(::Model::RemoteMorvSystem,
    "system",
    attribute("ipaddress", &Record::IpAddress, {.read = XmlRead::WhenRead}),
    attribute("soundcardip", &Record::SoundCardIP, {.read = XmlRead::WhenRead}),
    attribute("number", &Record::SystemNumber, {.read = XmlRead::WhenRead}),
    attribute("monitor", &Record::Monitor, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::SchemaBool>("alive", &Record::IsAlive, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::SchemaBool>("active", &Record::MorvActive, {.read = XmlRead::WhenRead}));
