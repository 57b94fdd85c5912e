#pragma once
// The one item-model adapter between an ObservableList and Qt's item views. Lives on the UI
// thread, like the list it follows.

#include "core/ObservableList.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <stdexcept>

namespace GUI {

template <class T>
class ObservableListModel : public QAbstractListModel {
public:
    /// `data` answers one role for one item; the model follows every change of `list`.
    using DataFunction = std::function<QVariant(const T& item, int role)>;

    /// The model keeps the list alive as long as it lives: a view may outlive the object that
    /// owned the list.
    ObservableListModel(std::shared_ptr<const ObservableList<T>> list, DataFunction data, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_list(std::move(list)), m_data(std::move(data))
    {
        if (!m_list)
            throw std::invalid_argument("ObservableListModel: no list");
        m_subscription = m_list->Subscribe(this, [this](const ListChange<T>& change) { follow(change); });
    }
    /// A list held by an object: the model keeps `owner` alive.
    template <class Owner>
    ObservableListModel(std::shared_ptr<Owner> owner, const ObservableList<T>& list, DataFunction data,
                        QObject* parent = nullptr)
        : ObservableListModel(std::shared_ptr<const ObservableList<T>>(std::move(owner), &list), std::move(data), parent)
    {
    }
    ~ObservableListModel() override { m_subscription.Disconnect(); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_list->size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_list->size())
            return {};
        return m_data(m_list->at(index.row()), role);
    }
    const T& itemAt(int row) const { return m_list->at(row); }

private:
    void follow(const ListChange<T>& change)
    {
        const int first = static_cast<int>(change.Index);
        const bool before = change.Phase == ListChangePhase::Before;
        switch (change.Action) {
        case ListChangeAction::Insert:
            before ? beginInsertRows({}, first, first + int(change.Items.size()) - 1) : endInsertRows();
            break;
        case ListChangeAction::Remove:
            before ? beginRemoveRows({}, first, first + int(change.Items.size()) - 1) : endRemoveRows();
            break;
        case ListChangeAction::Replace:
            if (!before)
                emit dataChanged(index(first), index(first));
            break;
        case ListChangeAction::Move: {
            if (before) {
                // Qt counts the target before the move: moving down lands one past the target row.
                const int to = int(change.NewIndex);
                beginMoveRows({}, first, first, {}, to > first ? to + 1 : to);
            } else {
                endMoveRows();
            }
            break;
        }
        case ListChangeAction::Reset:
            before ? beginResetModel() : endResetModel();
            break;
        }
    }

    std::shared_ptr<const ObservableList<T>> m_list;
    DataFunction m_data;
    ListSubscription m_subscription;
};

} // namespace GUI
