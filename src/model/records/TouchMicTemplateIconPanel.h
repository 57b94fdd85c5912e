/*
 * Adds a list of icons and a text colour to the common page-object fields.
 */
#pragma once
#include "model/records/TouchMicTemplateActionIcon.h"
#include "model/records/TouchMicTemplateObject.h"

#include <QList>
#include <QString>
#include <optional>

namespace Model::MicTemplates {

// A grid of icons on a touch-template page.
struct TouchMicTemplateIconPanel : TouchMicTemplateObject {
    static constexpr const char* TypeName = "icon_panel";
    TouchMicTemplateIconPanel() : TouchMicTemplateObject(TypeName) {}

    // The order in this list is the only position the records hold for an icon, as the icon has no
    // Left or Top.
    std::optional<QList<TouchMicTemplateActionIcon>> Icons;
    std::optional<QString> IconTextColor;

    template <class V> void Fields(V& v)
    {
        TouchMicTemplateObject::Fields(v);
        v("Icons", Icons);
        v("IconTextColor", IconTextColor);
    }
};

} // namespace Model::MicTemplates
