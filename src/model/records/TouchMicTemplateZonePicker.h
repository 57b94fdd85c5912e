/*
 * Adds the lists of destinations and the selection mode to the common page-object fields.
 */
#pragma once
#include "model/records/DestinationType.h"
#include "model/records/TouchMicTemplateObject.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// A picker of zone groups, zones or access codes on a touch-template page.
struct TouchMicTemplateZonePicker : TouchMicTemplateObject {
    static constexpr const char* TypeName = "zone_picker";
    TouchMicTemplateZonePicker() : TouchMicTemplateObject(TypeName) {}

    // The member has the same name as its type, so the type is written qualified; unqualified, the
    // name would mean two things within the struct, which compilers may reject.
    std::optional<MicTemplates::DestinationType> DestinationType;
    // IDs and names are separate lists whose lengths the struct does not tie together; compare
    // their sizes before pairing them by index.
    std::optional<QList<qint32>> ZoneGroupIDs;
    std::optional<QList<QString>> ZoneGroupNames;
    std::optional<QString> HeaderText;
    std::optional<QList<qint32>> ZoneIDs;
    std::optional<QList<qint32>> AccessCodes;
    std::optional<QList<QString>> ZoneNames;
    bool MultiSelect = false;

    template <class V> void Fields(V& v)
    {
        TouchMicTemplateObject::Fields(v);
        v("DestinationType", DestinationType);
        v("ZoneGroupIDs", ZoneGroupIDs);
        v("ZoneGroupNames", ZoneGroupNames);
        v("HeaderText", HeaderText);
        v("ZoneIDs", ZoneIDs);
        v("AccessCodes", AccessCodes);
        v("ZoneNames", ZoneNames);
        v("MultiSelect", MultiSelect);
    }
};

} // namespace Model::MicTemplates
