/*
 * Gathers a station template's texts, buttons and defaults into one record. Fields passes both
 * lists as whole values, and a visitor that wants the contents goes on to the Fields of each
 * entry.
 */
#pragma once
#include "model/records/MicM33Button.h"
#include "model/records/MicM33TextTableEntry.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// A template of the button/LCD paging station; colours are palette indexes.
struct MicM33Template {
    std::optional<QString> Description;
    qint32 ID = 0;
    std::optional<QList<MicM33TextTableEntry>> TextTableEntries;
    std::optional<QList<MicM33Button>> ButtonList;
    // The default colours are optional too, so a button without its own colour may find no default
    // here either.
    std::optional<qint32> DefaultTextColorID;
    std::optional<qint32> DefaultButtonColorID;
    bool EnableKeypad = false;
    std::optional<qint32> LockTimeout;
    // Not optional, so a width that was never given reads as 0.
    qint32 ButtonWidth = 0;

    template <class V> void Fields(V& v)
    {
        v("Description", Description);
        v("ID", ID);
        v("TextTableEntries", TextTableEntries);
        v("ButtonList", ButtonList);
        v("DefaultTextColorID", DefaultTextColorID);
        v("DefaultButtonColorID", DefaultButtonColorID);
        v("EnableKeypad", EnableKeypad);
        v("LockTimeout", LockTimeout);
        v("ButtonWidth", ButtonWidth);
    }
};

} // namespace Model::MicTemplates
