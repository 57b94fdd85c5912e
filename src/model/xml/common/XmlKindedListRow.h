#pragma once
// The items of several lists, each list of a record kind of its own, in one child, every item
// naming its kind in an attribute: <objects><object type="action_button" .../>...</objects>.
//
//   kindedLists<"objects", "object", "type", &Page::Buttons, &Page::IconPanels, &Page::Pickers>(),
//
// Written always, list after list, each item by its kind's element serializer
// (XmlElementSerializer<T>, whose header the element includes). Read when the child is there:
// each item goes to the list of the kind whose TypeName its attribute names exactly (the kinds are
// tried in the order given; an item without the attribute or of another kind is passed over), and
// every list becomes the items read, absent when there are none. An item's error fails the read.
//
// XmlKinds::readOneOf gives one such item as a variant of the kinds.
#include "model/xml/common/XmlElementSerializer.h"
#include "model/xml/common/XmlLiteral.h"
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlRowReader.h"

#include <QList>
#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>
#include <variant>
#include <pugixml.hpp>

namespace Model::Serialization {

namespace XmlKinds {

// Reads `element` as the kind among Kinds whose TypeName is `type` and hands the record read to
// `take`. False when no kind has that name.
template <class Kind, class Take> bool readIfKind(const char* type, pugi::xml_node element, Take& take)
{
    if (std::strcmp(type, Kind::TypeName) != 0)
        return false;
    Kind record;
    XmlElementSerializer<Kind>::LoadXml(record, element);
    take(std::move(record));
    return true;
}
template <class... Kinds, class Take> bool readKind(const char* type, pugi::xml_node element, Take&& take)
{
    return (readIfKind<Kinds>(type, element, take) || ...);
}

template <class Variant> struct OneOf;
template <class... Kinds> struct OneOf<std::variant<Kinds...>> {
    static std::optional<std::variant<Kinds...>> read(pugi::xml_node element, const char* typeAttribute)
    {
        const pugi::xml_attribute type = element.attribute(typeAttribute);
        if (!type)
            return std::nullopt;
        std::optional<std::variant<Kinds...>> made;
        readKind<Kinds...>(type.value(), element, [&made](auto&& record) { made.emplace(std::move(record)); });
        return made;
    }
};

// The item `element` describes, of the kind its `typeAttribute` names; none when it names none.
template <class Variant> std::optional<Variant> readOneOf(pugi::xml_node element, const char* typeAttribute)
{
    return OneOf<Variant>::read(element, typeAttribute);
}

template <class F> struct ListField;
template <class R, class T> struct ListField<std::optional<QList<T>> R::*> {
    using Record = R;
    using Item = T;
};

} // namespace XmlKinds

namespace XmlRows {

template <XmlLiteral Wrapper, XmlLiteral Item, XmlLiteral TypeAttribute, auto First, auto... Lists>
XmlHookRow<typename XmlKinds::ListField<decltype(First)>::Record> kindedLists()
{
    using R = typename XmlKinds::ListField<decltype(First)>::Record;
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        pugi::xml_node wrapper = element.append_child(Wrapper.text);
        const auto writeList = [&wrapper](const auto& list) {
            if (list)
                for (const auto& item : *list)
                    XmlElementSerializer<std::remove_cvref_t<decltype(item)>>::AppendXml(wrapper, item);
        };
        writeList(record.*First);
        (writeList(record.*Lists), ...);
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        const pugi::xml_node wrapper = reader.first(Wrapper.text);
        if (!wrapper)
            return;
        std::tuple<QList<typename XmlKinds::ListField<decltype(First)>::Item>,
                   QList<typename XmlKinds::ListField<decltype(Lists)>::Item>...>
            read;
        for (const pugi::xml_node item : wrapper.children(Item.text))
            if (const pugi::xml_attribute type = item.attribute(TypeAttribute.text))
                std::apply([&](auto&... lists) {
                    XmlKinds::readKind<typename std::remove_cvref_t<decltype(lists)>::value_type...>(
                        type.value(), item, [&read]<class T>(T&& record) { std::get<QList<T>>(read).append(std::move(record)); });
                }, read);
        [&]<size_t... I>(std::index_sequence<I...>) {
            constexpr std::tuple fields{First, Lists...};
            ((record.*std::get<I>(fields) = std::get<I>(read).isEmpty() ? std::nullopt : std::make_optional(std::move(std::get<I>(read)))),
             ...);
        }(std::make_index_sequence<1 + sizeof...(Lists)>());
    };
    return {Wrapper.text, write, read};
}

} // namespace XmlRows

} // namespace Model::Serialization
