#pragma once
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/devices/EQBandXmlSerializer.h"

namespace Model::Serialization::Devices {

// The "EQ" element of an equaliser, shared by the plain one and the sound-masking generator's,
// whose records hold the same fields: the attributes, then any further rows, then the bands.
class EQAttributes {
public:
    template <class R, class... Further> static auto Table(Further... further)
    {
        using namespace XmlRows;
        return XmlRowTable<R>::Of("EQ",
            attribute("tag", &R::Tag, {.write = XmlWrite::WhenNotBlank}),
            attribute("devid", &R::DeviceID, {.read = WhenRead}),
            attribute("macaddress", &R::MacAddress, {.read = WhenRead}),
            attribute("ipaddress", &R::IP, {.read = WhenRead}),
            attribute<XmlForms::Ranged<quint16, 0, 65535>>("devhandle", &R::DeviceHandle, {.read = WhenRead}),
            attribute("zoneid", &R::ZoneID, {.read = WhenRead}),
            attribute("bypass", &R::Bypass),
            attribute("gain", &R::Gain),
            std::move(further)...,
            list<EQBandXmlSerializer>("band", &R::Bands));
    }
    template <class R> static const auto& Rows()
    {
        static const auto table = Table<R>();
        return table;
    }
};

} // namespace Model::Serialization::Devices
