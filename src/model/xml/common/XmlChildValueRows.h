#pragma once
// A list whose items are each the value of one attribute of a child of their own:
//
//   XmlRows::childValues<"CoControllerIP", "value", &Device::CoControllerIPs, XmlChildValues::WhenAnyChild>(),
//   // <CoControllerIP value="10.0.0.2"/><CoControllerIP value="10.0.0.3"/>
//
// Written when the list is present, one child per item, in list order. Read from every child of
// that name whose attribute reads in the item's form (XmlForms::DefaultForm unless named), into a
// new list: when at least one item reads, or with WhenAnyChild as soon as there is such a child
// (an empty list when none of them reads). A whole number beyond the 32 bits of its item fails the
// read, naming the attribute and the child, as XmlValues::ReadInt does.
//
// The row is a hook (XmlHookRow) whose functions the template arguments make, so it needs nothing
// of the row walkers; the names are template arguments for that (XmlFixedName).
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlRowReader.h"

#include <algorithm>
#include <cstddef>

namespace Model::Serialization {

// A name as a template argument: a literal, kept for the program's run in the argument's object.
template <size_t N> struct XmlFixedName {
    char text[N];
    consteval XmlFixedName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// When a list of child values is read (see above).
enum class XmlChildValues : quint8 { WhenAnyReads, WhenAnyChild };

namespace XmlRowDetail {

template <class P> struct ListFieldOf;
template <class R, class T> struct ListFieldOf<std::optional<QList<T>> R::*> {
    using Record = R;
    using Item = T;
};

} // namespace XmlRowDetail

namespace XmlRows {

template <XmlFixedName Child, XmlFixedName Attribute, auto Field, XmlChildValues Read = XmlChildValues::WhenAnyReads,
          class Form = void>
auto childValues()
{
    using R = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Record;
    using T = typename XmlRowDetail::ListFieldOf<decltype(Field)>::Item;
    using F = XmlRowDetail::FormFor<Form, T>;
    static_assert(std::is_same_v<typename F::Value, T>, "the form must read the list's items");
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        if (const auto& list = record.*Field)
            for (const T& item : *list)
                F::write(element.append_child(Child.text), Attribute.text, item);
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        if (Read == XmlChildValues::WhenAnyChild && !reader.first(Child.text))
            return;
        QList<T> items;
        reader.each(Child.text, [&items](pugi::xml_node child) {
            const pugi::xml_attribute found = child.attribute(Attribute.text);
            if (!found)
                return;
            if (auto value = F::read(found.value())) {
                items.append(std::move(*value));
                return;
            }
            if constexpr (requires { F::beyond(""); })
                if (const auto why = F::beyond(found.value()))
                    throw XmlReadError(QStringLiteral("attribute `%1` of `%2`: %3")
                                           .arg(QLatin1StringView(Attribute.text), QLatin1StringView(Child.text), *why));
        });
        if (Read == XmlChildValues::WhenAnyChild || !items.isEmpty())
            record.*Field = std::move(items);
    };
    return hook<R>(Child.text, write, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
