#pragma once
// The scheduled actions of the configuration: the list (the root's selection), a data form
// (ScheduleForm) over the selected one, the root's add and remove commands, and Edit, which opens
// the selected one's action in the action editor. UI thread only.

#include "ui/pages/configuration/RootListPage.h"

namespace Views::Schedule {

class ScheduledActions : public Configuration::RootListPage {
    Q_OBJECT

public:
    explicit ScheduledActions(QWidget* parent = nullptr);

    void btnEditScheduledAction_Click() { EditScheduledAction(); }
    /// Opens the action of the selected scheduled action (an action of ID 0 takes the next free
    /// action ID now); nothing without a selection, an action or a context.
    void EditScheduledAction();
};

} // namespace Views::Schedule
