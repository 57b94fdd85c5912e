#pragma once
// The repairs a configuration needs before it is saved. Deleting an object leaves the references
// other objects hold to it; these steps drop them, in a fixed order:
//    1-3  default actions of the touch-screen stations and the telephone interface that no
//         template uses any more;
//    4    actions without an owner, and actions of accessory ports that are not fitted;
//    5    bridge devices that are gone;
//    6    actions of deleted events, scheduled actions and global actions;
//    7-8  zone numbers no device has, in actions and zone groups; zone-group IDs in pickers;
//    9    actions of deleted devices;
//   10-12 recorded messages and chimes that are gone, in actions and tone schedules.
// Removed actions go through the root's RemoveActions, each step's in one pass (or a default
// device's RemoveAction, which also rebuilds its lists), so the save deletes them on the controller. Whatever a step removes from a list is
// copied out first: no list changes while it is walked. Nothing is kept between runs, and a second
// run right after the first changes nothing. UI thread only. RunInTurnsAsync runs the same steps,
// handing the event loop back between two of them once the budget is spent; nothing may change the
// tree until it ends.

#include "core/TurnBudget.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace ConfigurationObjects {

class Morv;

class ReferenceCleanup {
public:
    static void Run(Morv& root);
    static QCoro::Task<> RunInTurnsAsync(std::shared_ptr<Morv> root, GUI::TurnBudget& budget);
};

} // namespace ConfigurationObjects
