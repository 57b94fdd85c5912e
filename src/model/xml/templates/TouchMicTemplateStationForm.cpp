#include "model/xml/templates/TouchMicTemplateStationForm.h"

#include "core/types/DeviceEnumerations.h"
#include "model/records/RealText.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization::MicTemplates {

using X = XmlValues;
namespace MT = ::Model::MicTemplates;

namespace {

const QString left = QStringLiteral("left");

void set(pugi::xml_node element, const char* name, QStringView value) { X::SetAttribute(element, name, value); }
void set(pugi::xml_node element, const char* name, qint64 value) { X::SetAttribute(element, name, QString::number(value)); }
void setFlag(pugi::xml_node element, const char* name, bool flag) { set(element, name, flag ? u"1" : u"0"); }
void setText(pugi::xml_node element, const char* name, const std::optional<QString>& text)
{
    set(element, name, text.value_or(QString()));
}

template <class T> const QList<T>& listOrEmpty(const std::optional<QList<T>>& list)
{
    static const QList<T> empty;
    return list ? *list : empty;
}

// Where a page lays its objects: its number after renumbering, its kind and its offset in the strip.
struct PagePlace {
    const MT::TouchMicTemplatePage& page;

    QString meta() const { return QString::number(page.PageNumber) + u',' + page.PageTypeName.value_or(QString()); }
    qint64 offset() const { return (qint64(page.PageNumber) - 1) * page.Width; }

    void place(pugi::xml_node element, const MT::TouchMicTemplateObject& object, bool positionFirst) const
    {
        const auto position = [&] {
            set(element, "x", object.Left + offset());
            set(element, "y", object.Top);
        };
        if (positionFirst)
            position();
        set(element, "width", object.Width);
        set(element, "height", object.Height);
        if (!positionFirst)
            position();
    }
};

void appendPicker(pugi::xml_node pickers, const PagePlace& place, const MT::TouchMicTemplateZonePicker& picker)
{
    const auto& page = place.page;
    pugi::xml_node element = pickers.append_child("picker");
    set(element, "meta", place.meta());
    if (page.PickerId)
        set(element, "pickerId", *page.PickerId);
    set(element, "dataEntryId", page.DataEntryId.value_or(0));
    setText(element, "caption", picker.HeaderText);
    setFlag(element, "multiSelect", picker.MultiSelect);
    set(element, "pageButtonsPosition", left);
    place.place(element, picker, true);

    // The first list that is present decides, even an empty one.
    const QList<qint32>* ids = nullptr;
    const std::optional<QList<QString>>* names = nullptr;
    if (picker.ZoneGroupIDs) {
        ids = &*picker.ZoneGroupIDs;
        names = &picker.ZoneGroupNames;
    } else if (picker.ZoneIDs) {
        ids = &*picker.ZoneIDs;
        names = &picker.ZoneNames;
    } else if (picker.AccessCodes) {
        ids = &*picker.AccessCodes;
        names = &picker.ZoneNames;
    } else {
        return;
    }
    for (qsizetype i = 0; i < ids->size(); ++i) {
        pugi::xml_node item = element.append_child("item");
        set(item, "id", (*ids)[i]);
        if (*names && i < (*names)->size())
            set(item, "name", (**names)[i]);
    }
}

void appendDataEntry(pugi::xml_node entries, const PagePlace& place, const MT::TouchMicTemplateDataEntry& entry)
{
    const auto& page = place.page;
    pugi::xml_node element = entries.append_child("data_entry");
    set(element, "meta", place.meta());
    if (page.DataEntryId)
        set(element, "dataEntry", *page.DataEntryId);
    if (page.PickerId)
        set(element, "zonePicker", *page.PickerId);
    setFlag(element, "is_numeric", entry.IsNumeric);
    setText(element, "prompt", entry.Prompt);
    set(element, "pageButtonsPosition", left);
    place.place(element, entry, true);
}

void appendBackground(pugi::xml_node root, const PagePlace& place, const MT::TouchMicTemplate& touchTemplate)
{
    const auto& page = place.page;
    pugi::xml_node element = root.append_child("background");
    set(element, "page_number", page.PageNumber);
    set(element, "top", 0);
    set(element, "left", place.offset());
    set(element, "height", page.Height);
    set(element, "width", page.Width);
    if (X::IsBlank(page.BackgroundImageName))
        setText(element, "color", touchTemplate.BackgroundColor);
    else
        set(element, "image", *page.BackgroundImageName);
}

void appendButton(pugi::xml_node buttons, const PagePlace& place, const MT::TouchMicTemplateActionButton& button)
{
    const auto& page = place.page;
    pugi::xml_node element = buttons.append_child("button");
    set(element, "meta", place.meta());
    set(element, "buttonId", button.Index);
    setFlag(element, "confirm", button.Confirm);
    set(element, "toggle", u"0");
    setText(element, "background_color", button.BackgroundColor);
    setText(element, "text_color", button.TextColor);
    set(element, "font_size", RealText::toString(button.FontSize));
    set(element, "actionId", button.ResultId);
    set(element, "zonePicker", page.PickerId.value_or(0));
    set(element, "dataEntry", page.DataEntryId.value_or(0));
    place.place(element, button, false);
    setText(element, "caption", button.Caption);
    setText(element.append_child("action_description"), "command_type", button.ActionType);
}

void appendIcon(pugi::xml_node grid, const MT::TouchMicTemplateActionIcon& icon)
{
    if (!icon.IconType) {
        pugi::xml_node element = grid.append_child("unused");
        set(element, "text", u"");
        set(element, "color", u"");
        setText(element, "iconFile", icon.IconUrl);
        set(element, "url", u"");
    } else if (*icon.IconType == Types::IconVisualTypes::SecurityCamera) {
        pugi::xml_node element = grid.append_child("security");
        setText(element, "text", icon.Caption);
        setText(element, "color", icon.IconTextColor);
        setText(element, "iconFile", icon.IconUrl);
        setText(element, "url", icon.TargetUrl);
        set(element, "refreshMS", icon.RefreshMs);
        if (icon.ZoneId)
            set(element, "zoneId", *icon.ZoneId);
        if (icon.ActionID)
            set(element, "actionId", *icon.ActionID);
    } else {
        pugi::xml_node element = grid.append_child("web");
        setText(element, "text", icon.Caption);
        setText(element, "iconFile", icon.IconUrl);
        setText(element, "color", icon.IconTextColor);
        setText(element, "url", icon.TargetUrl);
        set(element, "refreshMS", 0);
    }
}

void appendIconGrid(pugi::xml_node grids, const PagePlace& place, const MT::TouchMicTemplateIconPanel& panel,
                    bool horizontal)
{
    pugi::xml_node element = grids.append_child("iconGrid");
    set(element, "meta", place.meta());
    set(element, "iconGridId", panel.ID);
    place.place(element, panel, false);
    set(element, "columns", horizontal ? 8 : 5);
    set(element, "rows", horizontal ? 5 : 8);
    set(element, "spacing", 0);
    set(element, "cellWidth", 96);
    set(element, "cellHeight", 88);
    for (const auto& icon : listOrEmpty(panel.Icons))
        appendIcon(element, icon);
}

void appendFasScreen(pugi::xml_node root, const PagePlace& place, const MT::TouchMicTemplateFasWidget& widget)
{
    pugi::xml_node element = root.append_child("fasScreen");
    set(element, "meta", place.meta());
    place.place(element, widget, false);
    if (!X::IsBlank(widget.FlightServiceIpAddress))
        set(element, "flightIpAddr", *widget.FlightServiceIpAddress);
    set(element, "showAllFlightsAtGate", X::SchemaBool(widget.ShowAllFlightsAtGate.value_or(true)));
    set(element, "showArrivals", X::SchemaBool(widget.ShowArrivals.value_or(false)));
    set(element, "showDepartures", X::SchemaBool(widget.ShowDepartures.value_or(true)));
}

} // namespace

pugi::xml_document TouchMicTemplateStationForm::Build(MT::TouchMicTemplate& touchTemplate)
{
    if (touchTemplate.Pages)
        for (qsizetype i = 0; i < touchTemplate.Pages->size(); ++i)
            (*touchTemplate.Pages)[i].PageNumber = qint32(i + 1);
    const QList<MT::TouchMicTemplatePage>& pages = listOrEmpty(touchTemplate.Pages);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("template");
    setText(root, "title", touchTemplate.Name);
    pugi::xml_node settings = root.append_child("settings");
    for (const char* name : {"showFaults", "showAlarms", "showZoneStatus", "showSystemStatus"})
        set(settings, name, u"0");
    if (touchTemplate.Overridable)
        setFlag(settings, "overridable", *touchTemplate.Overridable);
    set(root, "templateType", u"M61");
    setText(root, "language", touchTemplate.LanguageCode);
    setText(root, "header_background_color", touchTemplate.HeaderBackgroundColor);
    setText(root, "header_text_color", touchTemplate.HeaderTextColor);
    set(root.append_child("ptt_button"), "actionId", 0);

    pugi::xml_node pickers = root.append_child("pickers");
    for (const auto& page : pages)
        for (const auto& picker : listOrEmpty(page.Pickers))
            appendPicker(pickers, PagePlace{page}, picker);
    pugi::xml_node entries = root.append_child("data_entries");
    for (const auto& page : pages)
        for (const auto& entry : listOrEmpty(page.DataEntries))
            appendDataEntry(entries, PagePlace{page}, entry);

    for (const auto& page : pages)
        appendBackground(root, PagePlace{page}, touchTemplate);
    pugi::xml_node buttons = root.append_child("buttons");
    for (const auto& page : pages)
        for (const auto& button : listOrEmpty(page.Buttons))
            appendButton(buttons, PagePlace{page}, button);

    // One grid per panel: a page with two panels gets two grids rather than one element that
    // carries the attributes twice.
    const bool horizontal = touchTemplate.IsHorizontal.value_or(false);
    pugi::xml_node grids = root.append_child("iconGrids");
    for (const auto& page : pages)
        for (const auto& panel : listOrEmpty(page.IconPanels))
            appendIconGrid(grids, PagePlace{page}, panel, horizontal);

    for (const auto& page : pages)
        for (const auto& widget : listOrEmpty(page.FasWidgets))
            appendFasScreen(root, PagePlace{page}, widget);

    if (touchTemplate.AlternateMicTemplates) {
        pugi::xml_node alternates = root.append_child("alternateTemplates");
        for (auto it = touchTemplate.AlternateMicTemplates->cbegin(); it != touchTemplate.AlternateMicTemplates->cend(); ++it) {
            pugi::xml_node alternate = alternates.append_child("alternateTemplate");
            set(alternate, "id", it.key());
            set(alternate, "name", it.value());
        }
    }
    return document;
}

} // namespace Model::Serialization::MicTemplates
