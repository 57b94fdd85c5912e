#pragma once
// A panel whose tiles are all bound to objects of type T. Keeps the tile list itself: AddObject
// appends a tile it does not hold yet, ClearObjects empties a non-empty list, both with the
// list's notification.

#include "ui/monitor/tiles/IDeviceObjectControlDataContext.h"
#include "ui/monitor/tiles/ITypedDeviceObjectDataContext.h"

#include <QList>

namespace ViewModels::Devices {

template <class T>
class ITypedDeviceObjectControlDataContext : public IDeviceObjectControlDataContext {
public:
    using TypedTile = ITypedDeviceObjectDataContext<T>;
    using TypedTilePtr = std::shared_ptr<TypedTile>;

    const GUI::ReadOnlyObservableList<TilePtr>& Objects() const final { return m_objectsView; }
    /// The tiles in their typed form; every tile of the list has it.
    QList<TypedTilePtr> TypedObjects() const
    {
        QList<TypedTilePtr> typed;
        typed.reserve(m_objects.size());
        for (const auto& tile : m_objects)
            typed.append(std::static_pointer_cast<TypedTile>(tile));
        return typed;
    }
    /// Calls `f` with every tile in its typed form, without copying the list.
    template <class F>
    void ForEachTyped(F&& f) const
    {
        for (const auto& tile : m_objects)
            f(static_cast<TypedTile&>(*tile));
    }

    void AddObject(const TypedTilePtr& tile)
    {
        if (tile && !m_objects.contains(tile))
            m_objects.Append(tile);
    }
    void ClearObjects()
    {
        if (!m_objects.isEmpty())
            m_objects.Clear();
    }

protected:
    /// Replaces the whole list with one reset notification.
    void ResetObjects(const QList<TypedTilePtr>& tiles)
    {
        QList<TilePtr> plain;
        plain.reserve(tiles.size());
        for (const auto& tile : tiles)
            plain.append(tile);
        m_objects.Reset(std::move(plain));
    }

private:
    GUI::ObservableList<TilePtr> m_objects;
    GUI::ReadOnlyObservableList<TilePtr> m_objectsView{m_objects};
};

} // namespace ViewModels::Devices
