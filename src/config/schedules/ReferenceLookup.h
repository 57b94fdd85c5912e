#pragma once
// Resolving an object reference kept as an ID, through the holder's value cache: a found object is
// reused while it is cached, a miss is looked up again on the next read (the object may have been
// added since).

#include "core/QivViewModelBase.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules {

template <class T>
std::shared_ptr<T> ResolveById(GUI::QivViewModelBase& holder, const QString& cacheName,
                               const QList<std::shared_ptr<T>>& items, const std::optional<qint32>& id)
{
    if (holder.HasCachedValue(cacheName)) {
        if (auto cached = holder.GetCachedValue<std::shared_ptr<T>>(cacheName))
            return cached;
    }
    std::shared_ptr<T> found;
    if (id) {
        for (const auto& item : items) {
            if (item && item->ID() == *id) {
                found = item;
                break;
            }
        }
    }
    holder.SetCachedValue(cacheName, found);
    return found;
}

} // namespace ConfigurationObjects::ToneSchedules
