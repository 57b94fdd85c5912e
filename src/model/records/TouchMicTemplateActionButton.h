/*
 * Adds a button's caption, colours and action to the common page-object fields, and marks the
 * record with its kind on construction.
 */
#pragma once
#include "model/records/TouchMicTemplateObject.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// A button on a touch-template page that runs a configured action.
struct TouchMicTemplateActionButton : TouchMicTemplateObject {
    static constexpr const char* TypeName = "action_button";
    // A fresh button already has the ObjectTypeName "action_button"; visitors get that member by
    // reference and can replace it.
    TouchMicTemplateActionButton() : TouchMicTemplateObject(TypeName) {}

    std::optional<QString> Caption;
    qint32 ActionID = 0;
    bool Confirm = false;
    std::optional<QString> TextColor;
    std::optional<QString> BackgroundColor;
    qint32 Index = 0;
    double FontSize = 0;
    qint32 ResultId = 0;
    std::optional<QString> ActionType;

    template <class V> void Fields(V& v)
    {
        // Qualified because this Fields hides the base's: a plain Fields(v) would call itself
        // without end.
        TouchMicTemplateObject::Fields(v);
        v("Caption", Caption);
        v("ActionID", ActionID);
        v("Confirm", Confirm);
        v("TextColor", TextColor);
        v("BackgroundColor", BackgroundColor);
        v("Index", Index);
        v("FontSize", FontSize);
        v("ResultId", ResultId);
        v("ActionType", ActionType);
    }
};

} // namespace Model::MicTemplates
