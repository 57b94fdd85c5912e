#pragma once
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One node of a telephone menu: the key that selects it and either an action to run, possibly
// after asking the caller for a zone, zone group, event or access code, or further nodes.
struct TelephoneTemplateNode {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(TelephoneTemplateNode);

    std::optional<QList<TelephoneTemplateNode>> TemplateNodes;
    std::optional<qint32> ActionID;
    std::optional<QString> Take;
    std::optional<QString> Description;
    std::optional<quint16> KeyPress; // the character code of the key
    std::optional<QString> EntryCodeRange;
    bool PromptForZone = false;
    bool PromptForEvent = false;
    bool PromptForZoneGroup = false;
    bool PromptForAccessCode = false;
    std::optional<qint32> PromptId;

    template <class V> void Fields(V& v)
    {
        v("TemplateNodes", TemplateNodes);
        v("ActionID", ActionID);
        v("Take", Take);
        v("Description", Description);
        v("KeyPress", KeyPress);
        v("EntryCodeRange", EntryCodeRange);
        v("PromptForZone", PromptForZone);
        v("PromptForEvent", PromptForEvent);
        v("PromptForZoneGroup", PromptForZoneGroup);
        v("PromptForAccessCode", PromptForAccessCode);
        v("PromptId", PromptId);
    }
};

} // namespace Model
