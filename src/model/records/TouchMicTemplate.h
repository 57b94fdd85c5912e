/*
 * Keeps one paging-station template as plain values and hands them to a visitor. Fields passes the
 * members by name and by reference, so a visitor can read them or overwrite them in place. Pages
 * nests further records that have a Fields of their own.
 */
#pragma once
#include "model/records/OrderedMap.h"
#include "model/records/OutOfLineMembers.h"
#include "model/records/TouchMicTemplatePage.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// A template of the touch-screen paging station. Colours are "#AARRGGBB"; the alternate
// templates map template IDs to names in the order the station offers them.
struct TouchMicTemplate {
    // Leaves the definitions to TouchMicTemplate.cpp, whose macro line must name this same type.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(TouchMicTemplate);

    std::optional<QString> BackgroundImageHash;
    std::optional<QString> VerticalBackgroundImageHash;
    qint32 ID = 0;
    std::optional<QList<TouchMicTemplatePage>> Pages;
    // An absent map and a present but empty one are different states; test the optional before
    // reading it.
    std::optional<OrderedMap<qint32, QString>> AlternateMicTemplates;
    std::optional<QString> HeaderBackgroundColor;
    std::optional<QString> HeaderTextColor;
    std::optional<QString> BackgroundColor;
    qint32 Height = 0;
    std::optional<bool> IsHorizontal;
    qint32 Width = 0;
    std::optional<QString> Name;
    std::optional<QString> LanguageCode;
    std::optional<bool> Overridable;
    std::optional<QString> BackgroundImageFilename;
    std::optional<QString> VerticalBackgroundImageFilename;

    // A new member needs a line here as well, or no visitor will meet it.
    template <class V> void Fields(V& v)
    {
        v("BackgroundImageHash", BackgroundImageHash);
        v("VerticalBackgroundImageHash", VerticalBackgroundImageHash);
        v("ID", ID);
        v("Pages", Pages);
        v("AlternateMicTemplates", AlternateMicTemplates);
        v("HeaderBackgroundColor", HeaderBackgroundColor);
        v("HeaderTextColor", HeaderTextColor);
        v("BackgroundColor", BackgroundColor);
        v("Height", Height);
        v("IsHorizontal", IsHorizontal);
        v("Width", Width);
        v("Name", Name);
        v("LanguageCode", LanguageCode);
        v("Overridable", Overridable);
        v("BackgroundImageFilename", BackgroundImageFilename);
        v("VerticalBackgroundImageFilename", VerticalBackgroundImageFilename);
    }
};

} // namespace Model::MicTemplates
