#include "model/xml/devices/EQXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/devices/EQBandXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"

MORV_XML_PRINTED_ELEMENT_READ(::Model::EQ, XmlElementChecks::Unwrapped("EQ"),
    "EQ",
    attribute("tag", &Record::Tag, {.write = XmlWrite::WhenNotBlank}),
    attribute("devid", &Record::DeviceID, {.read = WhenRead}),
    attribute("macaddress", &Record::MacAddress, {.read = WhenRead}),
    attribute("ipaddress", &Record::IP, {.read = WhenRead}),
    attribute<XmlForms::Ranged<quint16, 0, 65535>>("devhandle", &Record::DeviceHandle, {.read = WhenRead}),
    attribute("zoneid", &Record::ZoneID, {.read = WhenRead}),
    attribute("bypass", &Record::Bypass),
    attribute("gain", &Record::Gain),
    list<EQBandXmlSerializer>("band", &Record::Bands));
