#pragma once
// A list whose items are the values of numbered instances of one value element:
//
//   XmlRows::instanceValues<"MicNumber", &Device::MicNumbers>(),
//   // <MicNumber instance="1" value="201"/><MicNumber instance="2" value="202"/>
//
// Written when the list is present, one element per item numbered from 1. Read from instance 1,
// 2, 3, ... up to the first that is missing or whose value does not read in the item's form
// (XmlForms::DefaultForm unless named), into a new list when at least one item reads.
// XmlInstances::consecutive gives the same texts to a hook that reads such elements its own way, and
// consecutiveNodes the elements.
//
// The row is a hook (XmlHookRow) whose functions the template arguments make (XmlFixedName).
#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlValues.h"

#include <QVarLengthArray>
#include <algorithm>
#include <utility>

namespace Model::Serialization {

namespace XmlInstances {

// The children of that name with instance 1, 2, 3, ... up to the first that is missing, the first
// of each instance in document order. A child without a readable "instance" is instance 1.
inline QVarLengthArray<pugi::xml_node, 8> consecutiveNodes(const XmlRowReader& reader, const char* name)
{
    // In ascending instance, and of one instance in document order: the first of each is the one.
    QVarLengthArray<std::pair<qint32, pugi::xml_node>, 8> byInstance;
    XmlValues::EachOfItsName(reader.first(name), [&byInstance](pugi::xml_node node) {
        byInstance.append({XmlValues::ReadInt(node, "instance").value_or(1), node});
    });
    const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(byInstance.begin(), byInstance.end(), byNumber)) // as written, they are
        std::stable_sort(byInstance.begin(), byInstance.end(), byNumber);
    QVarLengthArray<pugi::xml_node, 8> nodes;
    qint32 wanted = 1;
    for (const auto& [instance, node] : byInstance) {
        if (instance < wanted) // below 1, or a later one of an instance already taken
            continue;
        if (instance > wanted)
            break;
        nodes.append(node);
        ++wanted;
    }
    return nodes;
}

// The "value" of each of those children, up to the first without one.
inline QList<QString> consecutive(const XmlRowReader& reader, const char* name)
{
    QList<QString> values;
    for (const pugi::xml_node node : consecutiveNodes(reader, name)) {
        auto text = XmlValues::ReadAttributeValue(node, "value");
        if (!text)
            break;
        values.append(std::move(*text));
    }
    return values;
}

} // namespace XmlInstances

namespace XmlRows {

template <XmlFixedName Child, auto Field, class Form = void> auto instanceValues()
{
    using R = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Record;
    using T = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Item;
    using F = XmlRowDetail::FormFor<Form, T>;
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        if (const auto& list = record.*Field)
            for (qsizetype i = 0; i < list->size(); ++i) {
                pugi::xml_node child = element.append_child(Child.text);
                XmlAttributes::SetNumber(child, "instance", qint32(i + 1));
                F::write(child, "value", list->at(i));
            }
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        const QList<QString> texts = XmlInstances::consecutive(reader, Child.text); // const: no detach per read
        QList<T> items;
        for (const QString& text : texts) {
            auto value = F::read(text.toUtf8().constData());
            if (!value)
                break;
            items.append(std::move(*value));
        }
        if (!items.isEmpty())
            record.*Field = std::move(items);
    };
    return hook<R>(Child.text, write, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
