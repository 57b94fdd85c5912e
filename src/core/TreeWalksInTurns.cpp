/*
 * Three coroutines visit an object's owned children one by one, handle each child's subtree in a
 * single plain call, and suspend between children once the shared budget is spent. The object is
 * passed as a shared pointer by value, so the coroutine frame keeps it alive across suspensions.
 * The budget is held by reference and must outlive the task.
 */
#include "core/TreeWalksInTurns.h"

#include "core/QivViewModelBase.h"

namespace GUI {

QCoro::Task<ViewModelList> TreeWalksInTurns::DirtyObjectsAsync(std::shared_ptr<QivViewModelBase> top, TurnBudget& budget)
{
    // A child's tree is dirty exactly when its walk finds something: the top object comes first
    // when it is dirty itself or anything below it is.
    ViewModelList below;
    // A local list, so the loop's iterators stay valid while the coroutine is suspended.
    const ViewModelList children = top->OwnedObjects();
    for (const auto& child : children) {
        if (child)
            below.append(child->GetDirtyObjects());
        if (budget.Spent())
            co_await budget.NextTurn();
    }
    ViewModelList result;
    if (!top->IsDirty() && top->MyDeletedObjects().isEmpty() && below.isEmpty())
        co_return result;
    result.reserve(below.size() + 1);
    result.append(top);
    result.append(std::move(below));
    co_return result;
}

QCoro::Task<ViewModelList> TreeWalksInTurns::DeletedObjectsAsync(std::shared_ptr<QivViewModelBase> top, TurnBudget& budget)
{
    // The top object's own deletions stand before those of its children.
    ViewModelList result = top->MyDeletedObjects();
    const ViewModelList children = top->OwnedObjects();
    for (const auto& child : children) {
        if (child)
            result.append(child->DeletedObjects());
        if (budget.Spent())
            co_await budget.NextTurn();
    }
    co_return result;
}

QCoro::Task<> TreeWalksInTurns::MarkCleanAsync(std::shared_ptr<QivViewModelBase> top, TurnBudget& budget)
{
    const ViewModelList children = top->OwnedObjects();
    for (const auto& child : children) {
        if (child)
            child->MarkClean();
        if (budget.Spent())
            co_await budget.NextTurn();
    }
    // Touches the top object alone; its children were marked in the loop above.
    top->MarkOwnClean();
}

} // namespace GUI
