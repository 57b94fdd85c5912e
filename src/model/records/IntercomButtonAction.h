/*
 * Describes one station button: a number, an action type, and optional parameters that Fields
 * passes to a visitor along with them.
 */
#pragma once

#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// What one button of an intercom station does.
struct IntercomButtonAction {
    qint32 ButtonNumber = 0;
    // Nothing here ties the type to the optional parameters below, so code that switches on it
    // must check that the parameter it needs is set.
    Types::IntercomButtonActionType ActionType = {};
    std::optional<qint32> IntercomRequestAcknowledgementToneID;
    std::optional<qint32> IntercomAnnouncementClassID;
    std::optional<qint32> EventIDToStart;
    // Kept as text, so leading zeros survive: "0123" does not become 123.
    std::optional<QString> NumbersToDial;
    std::optional<qint32> GlobalActionID;
    std::optional<Types::LogicStates> ActiveState;

    template <class V> void Fields(V& v)
    {
        v("ButtonNumber", ButtonNumber);
        v("ActionType", ActionType);
        v("IntercomRequestAcknowledgementToneID", IntercomRequestAcknowledgementToneID);
        v("IntercomAnnouncementClassID", IntercomAnnouncementClassID);
        v("EventIDToStart", EventIDToStart);
        v("NumbersToDial", NumbersToDial);
        v("GlobalActionID", GlobalActionID);
        v("ActiveState", ActiveState);
    }
};

} // namespace Model
