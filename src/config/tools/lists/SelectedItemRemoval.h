#pragma once
// The remove command of an editor list: ask the operator about the selected item, remove it and
// select the item that takes its place (the new last one when it was last), or nothing when the
// list is empty. Any failure is reported with `failure` and leaves the list as the failed step did.
//
// UI thread only. `keepAlive` holds the list's owner while the question is open; the item selected
// when the command started is the one removed.

#include "core/Messages.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

namespace ConfigurationObjects::Tools {

template <class Item>
struct SelectedItemRemoval {
    using ItemPtr = std::shared_ptr<Item>;

    std::function<QList<ItemPtr>()> Items;
    std::function<void(const ItemPtr&)> Remove;
    std::function<void(const ItemPtr&)> Select;
    QString Failure;

    /// Everything is taken by value: the coroutine outlives the caller's statement.
    /// `keepAlive` lives in the coroutine frame for the whole run.
    static QCoro::Task<> RunAsync(SelectedItemRemoval self, [[maybe_unused]] std::shared_ptr<void> keepAlive, ItemPtr asked, QString question)
    {
        if (!asked)
            co_return;
        try {
            const bool yes = co_await GUI::Messages::UserVerifyDeletionAsync(question);
            if (!yes)
                co_return;
            // A second run that waited on its question while the first removed the item finds it
            // gone, and removes nothing.
            const qsizetype position = self.Items().indexOf(asked);
            if (position < 0)
                co_return;
            self.Remove(asked);
            const QList<ItemPtr> left = self.Items();
            self.Select(left.isEmpty() ? nullptr : left.at(std::clamp<qsizetype>(position, 0, left.size() - 1)));
        } catch (...) {
            GUI::Messages::SendError(self.Failure);
        }
    }
};

} // namespace ConfigurationObjects::Tools
