#pragma once
// The walks of a whole tree that a save makes on the UI thread (its dirty objects, its pending
// deletions, marking it clean), cut into turns of the event loop: the top object's children one at
// a time, each child's whole subtree in one piece (a device with its zones and actions), and a
// later turn whenever the budget is spent. Each answers what the object's own walk of the same name
// answers (GetDirtyObjects, DeletedObjects, MarkClean), in the same order, for an object whose
// class keeps the base's walks. UI thread only; nothing may change the tree between turns.

#include "core/IQivViewModelBase.h"
#include "core/TurnBudget.h"

#include <QCoro/QCoroTask>

namespace GUI {

class QivViewModelBase;

class TreeWalksInTurns {
public:
    TreeWalksInTurns() = delete;

    static QCoro::Task<ViewModelList> DirtyObjectsAsync(std::shared_ptr<QivViewModelBase> top, TurnBudget& budget);
    static QCoro::Task<ViewModelList> DeletedObjectsAsync(std::shared_ptr<QivViewModelBase> top, TurnBudget& budget);
    static QCoro::Task<> MarkCleanAsync(std::shared_ptr<QivViewModelBase> top, TurnBudget& budget);
};

} // namespace GUI
