#pragma once
// The items of a list in a child of their own, read by a rule of the list's own: a wrapped list
// (XmlRows::wrappedList) that leaves out the items a check refuses, or that keeps no empty list.
//
//   XmlRows::wrappedItems<"Playlists", "Playlist", &Device::Playlists, PlaylistXmlSerializer, hasPlaylistId>(),
//   // <Playlists><Playlist Id="1" .../>...</Playlists>
//   XmlRows::wrappedItems<"points", "point", &Test::Points, PointXmlSerializer, nullptr, XmlWrappedItems::WhenAnyItem>(),
//
// Written when the list is present (an empty one too), each item by its serializer. Read when the
// child is there, from each item element (every element in the child for an item name "") that
// `takes(element)` accepts (every one without it), into a new list: always, or with WhenAnyItem
// only when an item was read.
//
// The row is a hook (XmlHookRow) whose functions the template arguments make (XmlFixedName).
#include "model/xml/common/XmlChildValueRows.h"

#include <cstring>

namespace Model::Serialization {

enum class XmlWrappedItems : quint8 { EvenNone, WhenAnyItem };

namespace XmlRows {

template <XmlFixedName Wrapper, XmlFixedName Item, auto Field, class Serializer, auto Takes = nullptr,
          XmlWrappedItems Read = XmlWrappedItems::EvenNone>
auto wrappedItems()
{
    using R = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Record;
    using T = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Item;
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        if (const auto& list = record.*Field) {
            pugi::xml_node wrapper = element.append_child(Wrapper.text);
            for (const T& item : *list)
                Serializer(item).AppendXml(wrapper);
        }
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        const pugi::xml_node wrapper = reader.first(Wrapper.text);
        if (!wrapper)
            return;
        QList<T> items;
        for (const pugi::xml_node child : wrapper.children()) {
            if (Item.text[0] ? std::strcmp(child.name(), Item.text) != 0 : child.type() != pugi::node_element)
                continue;
            if constexpr (!std::is_null_pointer_v<decltype(Takes)>)
                if (!Takes(child))
                    continue;
            Serializer(items.emplace_back()).LoadXml(child);
        }
        if (Read == XmlWrappedItems::EvenNone || !items.isEmpty())
            record.*Field = std::move(items);
    };
    return hook<R>(Wrapper.text, write, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
