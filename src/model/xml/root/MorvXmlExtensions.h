#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QMap>
#include <QString>
#include <pugixml.hpp>

namespace Model::Serialization {

// Queries over a root configuration document.
class MorvXmlExtensions {
public:
    // The device elements whose "Type" value names one of `types`, letter for letter, in order.
    static QList<pugi::xml_node> GetDevicesOfType(const QList<pugi::xml_node>& devices,
                                                  const QList<Types::DeviceTypes>& types);
    // Zone number (the zone's "ID" plus its device's "Start" minus 1) to zone name, over every
    // device with a "Start". Raises XmlReadError when two zones give one number or a number does
    // not read.
    static QMap<qint32, QString> GetZoneNames(pugi::xml_node root);
    // Dialled number to the intercom access codes that dial it, in document order, from the
    // zones of the broadcast, CobraNet and IP endpoint groups. Raises XmlReadError for a group
    // without "Start" or a zone without "ID".
    static QMap<qint32, QList<qint32>> GetAccessCodes(pugi::xml_node root);
};

} // namespace Model::Serialization
