/*
 * Holds a scroll box's title, width, colours and choices. Fields presents the list of choices
 * first and the title last, each with its name.
 */
#pragma once
#include "model/records/MicM33ScrollItem.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// The list of further choices a button opens; colours are palette indexes.
struct MicM33ScrollBox {
    // Unset means no list was given, while a set list may still have no items; check for a value
    // before iterating.
    std::optional<QList<MicM33ScrollItem>> ScrollItems;
    // Index 0 is a value like any other; an unset optional is what marks a colour as not chosen.
    std::optional<qint32> SelectedItemTextColorID;
    std::optional<qint32> ItemTextColorID;
    std::optional<qint32> TitleTextColorID;
    std::optional<qint32> SelectedItemBackgroundColorID;
    std::optional<qint32> ItemBackgroundColorID;
    std::optional<qint32> TitleBackgroundColorID;
    std::optional<qint32> Width;
    std::optional<QString> Title;

    template <class V> void Fields(V& v)
    {
        v("ScrollItems", ScrollItems);
        v("SelectedItemTextColorID", SelectedItemTextColorID);
        v("ItemTextColorID", ItemTextColorID);
        v("TitleTextColorID", TitleTextColorID);
        v("SelectedItemBackgroundColorID", SelectedItemBackgroundColorID);
        v("ItemBackgroundColorID", ItemBackgroundColorID);
        v("TitleBackgroundColorID", TitleBackgroundColorID);
        v("Width", Width);
        v("Title", Title);
    }
};

} // namespace Model::MicTemplates
