/*
 * Holds one button's captions, colours and action number, together with the scroll box it may
 * open, and passes them to a visitor.
 */
#pragma once
#include "model/records/MicM33ScrollBox.h"
#include "model/records/Record.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// One programmable button of a button/LCD station; colours are palette indexes.
struct MicM33Button {
    std::optional<qint32> EntryCode;
    std::optional<qint32> ButtonActionID;
    // The visitor receives the Nested wrapper itself, so it needs to accept that type as well as
    // plain and optional values.
    Nested<MicM33ScrollBox> ScrollBox;
    std::optional<qint32> TextColorID;
    std::optional<qint32> BackgroundColorID;
    bool IsLogout = false;
    // Caption2 comes before Caption1 here and in Fields, so match captions by name, not by
    // position.
    std::optional<QString> Caption2;
    std::optional<QString> Caption1;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("EntryCode", EntryCode);
        v("ButtonActionID", ButtonActionID);
        v("ScrollBox", ScrollBox);
        v("TextColorID", TextColorID);
        v("BackgroundColorID", BackgroundColorID);
        v("IsLogout", IsLogout);
        v("Caption2", Caption2);
        v("Caption1", Caption1);
        v("ID", ID);
    }
};

} // namespace Model::MicTemplates
