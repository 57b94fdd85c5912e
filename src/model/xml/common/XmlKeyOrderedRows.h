#pragma once
// A list kept in the order of one of its items' fields, one element per item directly in the
// element:
//
//   XmlRows::keyOrderedList<"ChannelDescription", &Device::AudioFeeds, AudioFeedXmlSerializer, &AudioFeed::DeviceIndex>(),
//
// Written when the list is present, in ascending key (equal keys in list order), each item by its
// serializer (printed as it is written when the serializer has AppendXmlText). Read from every
// child of that name in document order, so that the first error is the document's first; the
// list read is then put in ascending key (equal keys in document order). No child leaves the
// list as it was.
//
// The same read before the items, by a number their elements carry, for a list of a fixed size:
//
//   XmlRows::numberOrderedList<"Sensor", "ID", &Group::Sensors, SensorXmlSerializer, 8>(),
//
// written in list order; read from the first `most` children of that name in ascending number
// (a text that is no number counts as 0; equal numbers in document order), into a new list when
// there is at least one. A number beyond 32 bits fails the read, as XmlValues::ReadInt does.
//
// Both rows are hooks (XmlHookRow) whose functions the template arguments make (XmlFixedName).
#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlValues.h"

#include <QVarLengthArray>
#include <algorithm>
#include <utility>

namespace Model::Serialization {

namespace XmlRowDetail {

// The items in ascending key (equal keys in list order), as pointers into the list.
template <auto Key, class T> QVarLengthArray<const T*, 16> inKeyOrder(const QList<T>& list)
{
    QVarLengthArray<const T*, 16> items;
    for (const T& item : list)
        items.append(&item);
    std::stable_sort(items.begin(), items.end(), [](const T* a, const T* b) { return a->*Key < b->*Key; });
    return items;
}

} // namespace XmlRowDetail

namespace XmlRows {

template <XmlFixedName Child, auto Field, class Serializer, auto Key> auto keyOrderedList()
{
    using R = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Record;
    using T = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Item;
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        if (const auto& list = record.*Field)
            for (const T* item : XmlRowDetail::inKeyOrder<Key>(*list))
                Serializer(*item).AppendXml(element);
    };
    const auto writeText = [](XmlTextElement& element, const R& record, bool) {
        if (const auto& list = record.*Field)
            for (const T* item : XmlRowDetail::inKeyOrder<Key>(*list)) {
                if constexpr (requires(const Serializer& s) { s.AppendXmlText(element); })
                    Serializer(*item).AppendXmlText(element);
                else
                    element.writeAsNode([item](pugi::xml_node node) { Serializer(*item).AppendXml(node); });
            }
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        QVarLengthArray<pugi::xml_node, 16> children;
        XmlValues::EachOfItsName(reader.first(Child.text), [&children](pugi::xml_node child) { children.append(child); });
        if (children.isEmpty())
            return;
        QList<T> items(children.size());
        T* const records = items.data();
        for (qsizetype i = 0; i < children.size(); ++i)
            Serializer(records[i]).LoadXml(children[i]);
        const auto byKey = [](const T& a, const T& b) { return a.*Key < b.*Key; };
        if (!std::is_sorted(items.cbegin(), items.cend(), byKey)) // as written, they are
            std::stable_sort(items.begin(), items.end(), byKey);
        record.*Field = std::move(items);
    };
    return hook<R>(Child.text, write, writeText, read);
}

template <XmlFixedName Child, XmlFixedName Number, auto Field, class Serializer, qsizetype Most> auto numberOrderedList()
{
    using R = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Record;
    using T = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Item;
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        if (const auto& list = record.*Field)
            for (const T& item : *list)
                Serializer(item).AppendXml(element);
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        QVarLengthArray<std::pair<qint32, pugi::xml_node>, 16> numbered;
        XmlValues::EachOfItsName(reader.first(Child.text), [&numbered](pugi::xml_node child) {
            numbered.append({XmlValues::ReadInt(child, Number.text).value_or(0), child});
        });
        std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<T> items;
        for (qsizetype i = 0; i < std::min<qsizetype>(numbered.size(), Most); ++i)
            Serializer(items.emplace_back()).LoadXml(numbered[i].second);
        if (!items.isEmpty())
            record.*Field = std::move(items);
    };
    return hook<R>(Child.text, write, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
