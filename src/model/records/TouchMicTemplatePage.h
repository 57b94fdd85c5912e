/*
 * Gathers a page's objects into one list for each kind and passes these lists, with the page's own
 * values, to a visitor. An object in a list is a complete derived record, so it brings its place,
 * size and kind name with it. PageTypeName and the lists are independent values: setting one
 * leaves the others as they are.
 */
#pragma once
#include "model/records/OutOfLineMembers.h"
#include "model/records/TouchMicTemplateActionButton.h"
#include "model/records/TouchMicTemplateDataEntry.h"
#include "model/records/TouchMicTemplateFasWidget.h"
#include "model/records/TouchMicTemplateIconPanel.h"
#include "model/records/TouchMicTemplateZonePicker.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// One page of a touch-screen template, its objects kept kind by kind. PageTypeName is the page
// kind: "2Button", "4Button", "8Button", "16Button", "ZonePickerW4", "IAccessCodePickerIM",
// "FasPage" or "IconPanel".
struct TouchMicTemplatePage {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(TouchMicTemplatePage);

    std::optional<QString> PageTypeName;
    qint32 PageNumber = 0;
    // Order is kept within a kind only: a button, a panel and a second button end up as two
    // Buttons and one entry in IconPanels, with no trace of the panel having stood between them.
    std::optional<QList<TouchMicTemplateActionButton>> Buttons;
    std::optional<QList<TouchMicTemplateIconPanel>> IconPanels;
    std::optional<QList<TouchMicTemplateZonePicker>> Pickers;
    std::optional<QList<TouchMicTemplateDataEntry>> DataEntries;
    std::optional<QList<TouchMicTemplateFasWidget>> FasWidgets;
    qint32 Width = 0;
    std::optional<qint32> PickerId;
    std::optional<qint32> DataEntryId;
    qint32 Height = 0;
    std::optional<QString> BackgroundImageName;
    std::optional<QString> VerticalBackgroundImageName;

    template <class V> void Fields(V& v)
    {
        v("PageTypeName", PageTypeName);
        v("PageNumber", PageNumber);
        v("Buttons", Buttons);
        v("IconPanels", IconPanels);
        v("Pickers", Pickers);
        v("DataEntries", DataEntries);
        v("FasWidgets", FasWidgets);
        v("Width", Width);
        v("PickerId", PickerId);
        v("DataEntryId", DataEntryId);
        v("Height", Height);
        v("BackgroundImageName", BackgroundImageName);
        v("VerticalBackgroundImageName", VerticalBackgroundImageName);
    }
};

} // namespace Model::MicTemplates
