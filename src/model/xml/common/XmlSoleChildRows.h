#pragma once
// A nested record that is the one element of a wrapper of its own:
//
//   XmlRows::soleChild<"InputEQ", &AudioFeed::EQ, EQXmlSerializer, describe>(),
//   // <InputEQ><EQ gain="2">...</EQ></InputEQ>
//
// Written, wrapper and record (by its serializer, printed as it is written when the serializer
// has AppendXmlText), when the record is there. Read from the first wrapper of its name, which
// must hold exactly one element, else the read fails ("`InputEQ` of `ChannelDescription` 3 must
// hold exactly one element", `describe` naming the owner); no wrapper leaves the field as it was.
//
// The row is a hook (XmlHookRow) whose functions the template arguments make (XmlFixedName).
#include "model/records/Record.h"
#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlTextElement.h"

#include <QString>
#include <type_traits>
#include <utility>

namespace Model::Serialization {

namespace XmlRowDetail {

template <class P> struct NestedFieldOf;
template <class R, class T> struct NestedFieldOf<Nested<T> R::*> {
    using Record = R;
};

} // namespace XmlRowDetail

namespace XmlRows {

template <XmlFixedName Wrapper, auto Field, class Serializer, auto Describe> auto soleChild()
{
    using R = typename XmlRowDetail::NestedFieldOf<decltype(Field)>::Record;
    static_assert(std::is_convertible_v<decltype(Describe), QString (*)(const R&)>, "`describe` takes the record");
    const auto write = [](pugi::xml_node element, const R& record, bool) {
        if (const auto& nested = record.*Field)
            Serializer(*nested).AppendXml(element.append_child(Wrapper.text));
    };
    const auto writeText = [](XmlTextElement& element, const R& record, bool) {
        if (const auto& nested = record.*Field) {
            XmlTextElement wrapper = element.child(Wrapper.text);
            if constexpr (requires(const Serializer& s) { s.AppendXmlText(wrapper); })
                Serializer(*nested).AppendXmlText(wrapper);
            else
                wrapper.writeAsNode([&nested](pugi::xml_node node) { Serializer(*nested).AppendXml(node); });
        }
    };
    const auto read = [](XmlRowReader& reader, R& record) {
        const pugi::xml_node wrapper = reader.first(Wrapper.text);
        if (!wrapper)
            return;
        pugi::xml_node sole;
        int elements = 0;
        for (const pugi::xml_node child : wrapper.children())
            if (child.type() == pugi::node_element && ++elements == 1)
                sole = child;
        if (elements != 1)
            throw XmlReadError(QStringLiteral("`%1` of %2 must hold exactly one element").arg(QLatin1StringView(Wrapper.text), Describe(record)));
        // Read where it is kept: one record made, none moved.
        std::remove_cvref_t<decltype(record.*Field)> nested;
        Serializer(nested.emplace()).LoadXml(sole);
        record.*Field = std::move(nested);
    };
    return hook<R>(Wrapper.text, write, writeText, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
