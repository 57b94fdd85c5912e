#pragma once
// A list whose items stand in a child of their own, in the shapes the plain wrapped list
// (XmlRows::wrappedList) does not take: items gathered from every such child or at any depth,
// written in the order of a key, a list left as it was when nothing is read, the child inside
// others that several lists share, items read wherever they stand in the element.
//
//   listIn<"icons", "icon", &Panel::Icons, XmlListShape{.read = XmlListRead::WhenItems, .everyWrapper = true}>(),
//   listIn<"tone_events", "tone_event", &Day::ToneEvents, XmlListShape{.read = XmlListRead::Always, .leftOutEmpty = true}, eventTicks>(),
//   listIn<"generic", "description", &Manager::GenericDescriptions, XmlListShape{.within = "descriptions", ...}>(),
//   listIn<"endpoints", "endpoint", &Manager::SnmpEndpoints, XmlListShape{.read = XmlListRead::WhenItems,
//          .anywhere = true, .withinAlways = true, .within = "config/snmp/trap"}>(),
//
// Each item is written and read by its element serializer (XmlElementSerializer<T>, whose header
// the element includes). The list is written when present (an empty one too, unless
// `leftOutEmpty`), in ascending `Key` when there is one (equal keys in list order), the items
// `Writes` takes when there is that; read as `read` says.
#include "model/xml/common/XmlElementSerializer.h"
#include "model/xml/common/XmlLiteral.h"
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlRowReader.h"
#include "model/xml/common/XmlValues.h"

#include <QList>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <string>
#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization {

// When a list in a child of its own is read (with `anywhere`, the child plays no part).
enum class XmlListRead : quint8 {
    WhenWrapper, // when the child is there: the items it has, none too
    WhenItems,   // when at least one item is read; otherwise the list is left
    Always,      // always: no child gives an empty list
};

// The shape of such a list. `within` names the child of the element that holds the list's child,
// or the path to it ("config/snmp/trap"), shared with the other lists within it; empty for none.
struct XmlListShape {
    XmlListRead read = XmlListRead::WhenWrapper;
    bool everyWrapper = false;   // the items of every child of the list's name, not only the first's
    bool anyDepth = false;       // items wherever they stand below the child, not only as its children
    bool leftOutEmpty = false;   // no child for an absent or empty list
    bool anywhere = false;       // items read wherever they stand below the element, in or out of the child
    bool withinAlways = false;   // the `within` child is written even when this list writes nothing
    XmlLiteral<24> within = ""; // the child holding the list's child
};

namespace XmlListInDetail {

template <class F> struct ListField;
template <class R, class T> struct ListField<std::optional<QList<T>> R::*> {
    using Record = R;
    using Item = T;
};

// The child (or the end of the path of children) that holds the list's child, made when the list
// writes or the shape always writes it; a null node when there is none.
template <XmlListShape Shape> pugi::xml_node holderFor(pugi::xml_node element, bool writes)
{
    const char* const path = Shape.within.text;
    for (const char* at = path; *at;) {
        const char* const end = std::strchr(at, '/');
        const std::string name(at, end ? size_t(end - at) : std::strlen(at));
        pugi::xml_node next = element.child(name.c_str());
        if (!next && (writes || Shape.withinAlways))
            next = element.append_child(name.c_str());
        if (!next)
            return next;
        element = next;
        at = end ? end + 1 : at + name.size();
    }
    return element;
}

// The same for reading: the element itself, its child of that name, or the end of the path.
template <XmlListShape Shape> pugi::xml_node holderIn(XmlRowReader& reader)
{
    const char* const path = Shape.within.text;
    if (!*path)
        return reader.element();
    if (!std::strchr(path, '/'))
        return reader.first(path);
    pugi::xml_node element = reader.element();
    for (const char* at = path; *at && element;) {
        const char* const end = std::strchr(at, '/');
        const std::string name(at, end ? size_t(end - at) : std::strlen(at));
        element = element.child(name.c_str());
        at = end ? end + 1 : at + name.size();
    }
    return element;
}

} // namespace XmlListInDetail

namespace XmlRows {

template <XmlLiteral Wrapper, XmlLiteral Item, auto Field, XmlListShape Shape = XmlListShape{}, auto Key = nullptr,
          auto Writes = nullptr>
XmlHookRow<typename XmlListInDetail::ListField<decltype(Field)>::Record> listIn()
{
    using R = typename XmlListInDetail::ListField<decltype(Field)>::Record;
    using T = typename XmlListInDetail::ListField<decltype(Field)>::Item;
    using Serializer = XmlElementSerializer<T>;
    constexpr bool within = Shape.within.text[0] != '\0';
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        const auto& list = record.*Field;
        const bool writes = list && !(Shape.leftOutEmpty && list->isEmpty());
        pugi::xml_node holder = XmlListInDetail::holderFor<Shape>(element, writes);
        if (!writes)
            return;
        pugi::xml_node wrapper = holder.append_child(Wrapper.text);
        QVarLengthArray<const T*, 16> order;
        for (const T& item : *list)
            if constexpr (!std::is_null_pointer_v<decltype(Writes)>) {
                if (Writes(item))
                    order.append(&item);
            } else {
                order.append(&item);
            }
        if constexpr (!std::is_null_pointer_v<decltype(Key)>)
            std::stable_sort(order.begin(), order.end(), [](const T* a, const T* b) { return Key(*a) < Key(*b); });
        for (const T* item : order)
            Serializer::AppendXml(wrapper, *item);
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        QList<T> items;
        if constexpr (Shape.anywhere) {
            for (const pugi::xml_node child : XmlValues::Descendants(reader.element(), Item.text))
                Serializer::LoadXml(items.emplace_back(), child);
        } else {
            const pugi::xml_node holder = XmlListInDetail::holderIn<Shape>(reader);
            pugi::xml_node wrapper = within ? holder.child(Wrapper.text) : reader.first(Wrapper.text);
            if (!wrapper && Shape.read == XmlListRead::WhenWrapper)
                return;
            for (; wrapper; wrapper = Shape.everyWrapper ? wrapper.next_sibling(Wrapper.text) : pugi::xml_node()) {
                if constexpr (Shape.anyDepth) {
                    for (const pugi::xml_node child : XmlValues::Descendants(wrapper, Item.text))
                        Serializer::LoadXml(items.emplace_back(), child);
                } else {
                    for (const pugi::xml_node child : wrapper.children(Item.text))
                        Serializer::LoadXml(items.emplace_back(), child);
                }
            }
        }
        if (Shape.read == XmlListRead::WhenItems && items.isEmpty())
            return;
        record.*Field = std::move(items);
    };
    return {within ? Shape.within.text : Wrapper.text, write, read};
}

} // namespace XmlRows

} // namespace Model::Serialization
