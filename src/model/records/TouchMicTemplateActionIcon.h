/*
 * Describes one slot of an icon panel as plain values, which Fields passes by name and by
 * reference to a visitor.
 */
#pragma once

#include "core/types/DeviceEnumerations.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// One icon of an icon panel; an icon without IconType is an empty slot.
struct TouchMicTemplateActionIcon {
    // Absent is distinct from 0 here, while a button's ActionID starts at 0 and has no absent
    // state.
    std::optional<qint32> ActionID;
    qint32 Height = 0;
    qint32 Width = 0;
    std::optional<QString> TargetUrl;
    qint32 RefreshMs = 0;
    std::optional<QString> Caption;
    std::optional<QString> IconTextColor;
    // Starts empty, so a default-made icon counts as an empty slot until this is set.
    std::optional<Types::IconVisualTypes> IconType;
    std::optional<QString> IconUrl;
    std::optional<qint32> ZoneId;

    template <class V> void Fields(V& v)
    {
        v("ActionID", ActionID);
        v("Height", Height);
        v("Width", Width);
        v("TargetUrl", TargetUrl);
        v("RefreshMs", RefreshMs);
        v("Caption", Caption);
        v("IconTextColor", IconTextColor);
        v("IconType", IconType);
        v("IconUrl", IconUrl);
        v("ZoneId", ZoneId);
    }
};

} // namespace Model::MicTemplates
