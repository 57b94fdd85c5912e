#pragma once

#include "core/ObservableList.h"

#include <QList>
#include <QVariant>

#include <utility>

namespace Types {

// One group of a grouped list: the group's items, observable like any list of the model, and the
// key that a grouped view shows as the group's heading. Changing the key tells nobody; a view
// reads it when it builds the heading. (It sits with the observable lists it extends, not with
// the string catalogue, which needs nothing of this folder.)
template <class T>
class GroupInfoCollection : public GUI::ObservableList<T>
{
public:
    GroupInfoCollection() = default;

    const QVariant& Key() const { return key_; }
    void SetKey(QVariant key) { key_ = std::move(key); }

    // The group's items in list order.
    const QList<T>& GetEnumerator() const { return this->items(); }

private:
    QVariant key_;
};

} // namespace Types
