#pragma once
// Writes a record as its element by walking the element's rows in order (XmlRowTable::Append).
// `fullForm` is handed to the hooks and to the item serializers that have a full form (a zone with
// its documents).
//
// WriteText prints the same element straight to text (XmlTextElement), the same bytes as the node
// printed: value rows whose form writes text, hooks with a text writer and lists whose items have
// AppendXmlText are printed as they are written; any other row is written to a node and taken over.
#include "model/xml/common/HeldMemoryPrefetch.h"
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlValues.h"

#include <QVarLengthArray>
#include <algorithm>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlRowWriter {
public:
    template <class Table, class R> static void Write(const Table& table, pugi::xml_node element, const R& record, bool fullForm)
    {
        std::apply([&](const auto&... rows) { (writeRow(rows, element, record, fullForm), ...); }, table.rows());
    }
    template <class Table, class R> static void WriteText(const Table& table, XmlTextElement& element, const R& record, bool fullForm)
    {
        std::apply([&](const auto&... rows) { (writeRowText(rows, element, record, fullForm), ...); }, table.rows());
    }

private:
    template <class R, class Access, class Form, XmlPlace Place>
    static void writeRow(const XmlValueRow<R, Access, Form, Place>& row, pugi::xml_node element, const R& record, bool)
    {
        writeValue(row, element, record);
    }

    // Whether a value row prints straight to text: its form writes to a text element, and a
    // child's text is a text (other forms' texts are taken from the attribute they write).
    template <class Form, XmlPlace Place>
    static constexpr bool printsText = requires(XmlTextElement& element, const typename Form::Value& value) {
        Form::write(element, "", value);
    } && (Place != XmlPlace::Text || std::is_same_v<Form, XmlForms::Text>);

    template <class R, class Access, class Form, XmlPlace Place>
    static void writeRowText(const XmlValueRow<R, Access, Form, Place>& row, XmlTextElement& element, const R& record, bool fullForm)
    {
        if constexpr (printsText<Form, Place>)
            writeValue(row, element, record);
        else
            element.writeAsNode([&](pugi::xml_node node) { writeRow(row, node, record, fullForm); });
    }

    // `element` is a pugixml node or a text element.
    template <class R, class Access, class Form, XmlPlace Place, class Element>
    static void writeValue(const XmlValueRow<R, Access, Form, Place>& row, Element& element, const R& record)
    {
        using Value = typename Form::Value;
        using Field = typename Access::Field;
        const XmlRule<Value>& rule = row.rule;
        if (rule.write == XmlWrite::Never)
            return;
        const Field* field = row.access.find(record);
        if (!field)
            return;
        const Value* value = nullptr;
        if constexpr (IsOptional<Field>::value)
            value = field->has_value() ? &**field : nullptr;
        else
            value = field;
        switch (rule.write) {
        case XmlWrite::Always:
            if (!value) {
                // A form may have a text of its own for "no value" ("*" for any).
                if constexpr (requires { Form::writeAbsent(element, row.name); }) {
                    static_assert(Place == XmlPlace::Attribute, "only attributes have a text for no value");
                    Form::writeAbsent(element, row.name);
                    return;
                }
                value = &rule.otherwise;
            }
            break;
        case XmlWrite::WhenSet:
            if (!value)
                return;
            break;
        case XmlWrite::WhenNotBlank:
            if constexpr (std::is_same_v<Value, QString>) {
                if (!value || XmlValues::IsBlank(*value))
                    return;
            } else if (!value) {
                return;
            }
            break;
        case XmlWrite::WhenNotDefault:
            // Compared element by element: Qt hands equal-sized lists to memcmp, which must not be
            // given the null storage of an empty default.
            if (!value || valuesEqual(*value, rule.otherwise))
                return;
            if constexpr (std::is_same_v<Value, QString> && Place == XmlPlace::ValueElement)
                if (XmlValues::IsBlank(*value))
                    return;
            break;
        case XmlWrite::Default:
        case XmlWrite::Never:
            return;
        }
        // A form may have values it leaves out.
        if constexpr (requires { Form::writes(*value); })
            if (!Form::writes(*value))
                return;

        if constexpr (Place == XmlPlace::Attribute) {
            Form::write(element, row.name, *value);
        } else if constexpr (Place == XmlPlace::ValueElement) {
            if constexpr (std::is_same_v<Form, XmlForms::Text>) {
                XmlValues::AppendValueElement(element, row.name, *value,
                                                        rule.instance ? std::optional<qint32>(rule.instance) : std::nullopt);
            } else {
                auto&& child = element.append_child(row.name);
                if (rule.instance)
                    XmlAttributes::SetNumber(child, "instance", rule.instance);
                Form::write(child, "value", *value);
            }
        } else if constexpr (Place == XmlPlace::ChildAttribute) {
            auto&& child = element.append_child(row.name);
            Form::write(child, row.inner, *value);
        } else if constexpr (std::is_same_v<Element, XmlTextElement>) {
            XmlTextElement child = element.append_child(row.name);
            XmlValues::SetText(child, *value);
        } else {
            writeText<Form>(element.append_child(row.name), *value);
        }
    }

    // Any other row: written to a node named like the element, then taken over.
    template <class Row, class R> static void writeRowText(const Row& row, XmlTextElement& element, const R& record, bool fullForm)
    {
        element.writeAsNode([&](pugi::xml_node node) { writeRow(row, node, record, fullForm); });
    }

    template <class R> static void writeRowText(const XmlHookRow<R>& row, XmlTextElement& element, const R& record, bool fullForm)
    {
        if (row.writeText)
            row.writeText(element, record, fullForm);
        else if (row.write)
            element.writeAsNode([&](pugi::xml_node node) { row.write(node, record, fullForm); });
    }

    template <class R, class Serializer, class T>
    static void writeRowText(const XmlListRow<R, Serializer, T>& row, XmlTextElement& element, const R& record, bool fullForm)
    {
        if constexpr (requires(const Serializer& s) { s.AppendXmlText(element, fullForm); }) {
            const auto& list = record.*row.field;
            if (!list)
                return;
            const T* const items = list->constData();
            for (qsizetype i = 0, count = list->size(); i < count; ++i) {
                if (i + HeldMemoryPrefetch::Ahead < count)
                    HeldMemoryPrefetch::of(items[i + HeldMemoryPrefetch::Ahead]);
                Serializer(items[i]).AppendXmlText(element, fullForm);
            }
        } else if constexpr (requires(const Serializer& s) { s.AppendXmlText(element); }) {
            const auto& list = record.*row.field;
            if (!list)
                return;
            const T* const items = list->constData();
            for (qsizetype i = 0, count = list->size(); i < count; ++i) {
                if (i + HeldMemoryPrefetch::Ahead < count)
                    HeldMemoryPrefetch::of(items[i + HeldMemoryPrefetch::Ahead]);
                Serializer(items[i]).AppendXmlText(element);
            }
        } else {
            element.writeAsNode([&](pugi::xml_node node) { writeRow(row, node, record, fullForm); });
        }
    }

    // The text of a child: a value of another form in the text that form gives an attribute.
    template <class Form> static void writeText(pugi::xml_node child, const typename Form::Value& value)
    {
        if constexpr (std::is_same_v<Form, XmlForms::Text>) {
            XmlValues::SetText(child, value);
        } else {
            Form::write(child, "value", value);
            const pugi::xml_attribute written = child.first_attribute();
            child.text().set(written.value());
            child.remove_attribute(written);
        }
    }

    template <class R> static void writeRow(const XmlHookRow<R>& row, pugi::xml_node element, const R& record, bool fullForm)
    {
        if (row.write)
            row.write(element, record, fullForm);
    }

    template <class R, class Serializer, class T>
    static void writeRow(const XmlWrappedListRow<R, Serializer, T>& row, pugi::xml_node element, const R& record, bool)
    {
        const auto& list = record.*row.field;
        if (!writesWrapper(row, list))
            return;
        pugi::xml_node wrapper = element.append_child(row.name);
        if (list)
            for (const T& item : *list)
                if (!row.rule.writes || row.rule.writes(item))
                    Serializer(item).AppendXml(wrapper);
    }

    template <class R, class Serializer, class T>
    static bool writesWrapper(const XmlWrappedListRow<R, Serializer, T>& row, const std::optional<QList<T>>& list)
    {
        if (!list)
            return row.rule.always;
        if (!row.rule.leftOutEmpty)
            return true;
        return std::any_of(list->cbegin(), list->cend(), [&row](const T& item) { return !row.rule.writes || row.rule.writes(item); });
    }

    // Printed as it is written when the items print themselves.
    template <class R, class Serializer, class T>
    static void writeRowText(const XmlWrappedListRow<R, Serializer, T>& row, XmlTextElement& element, const R& record, bool fullForm)
    {
        if constexpr (requires(const Serializer& s) { s.AppendXmlText(element); }) {
            const auto& list = record.*row.field;
            if (!writesWrapper(row, list))
                return;
            XmlTextElement wrapper = element.child(row.name);
            if (list)
                for (const T& item : *list)
                    if (!row.rule.writes || row.rule.writes(item))
                        Serializer(item).AppendXmlText(wrapper);
        } else if (writesWrapper(row, record.*row.field)) { // a list that writes nothing costs no node
            element.writeAsNode([&](pugi::xml_node node) { writeRow(row, node, record, fullForm); });
        }
    }

    template <class R, class Serializer, class T>
    static void writeRow(const XmlItemsRow<R, Serializer, T>& row, pugi::xml_node element, const R& record, bool)
    {
        const auto& list = record.*row.field;
        if (!list)
            return;
        if (!row.key) {
            for (const T& item : *list)
                Serializer::AppendXml(element, item);
            return;
        }
        QVarLengthArray<const T*, 16> order;
        for (const T& item : *list)
            order.append(&item);
        std::stable_sort(order.begin(), order.end(), [&row](const T* a, const T* b) { return row.key(*a) < row.key(*b); });
        for (const T* item : order)
            Serializer::AppendXml(element, *item);
    }

    template <class R, class Form>
    static void writeRow(const XmlTextListRow<R, Form>& row, pugi::xml_node element, const R& record, bool)
    {
        const auto& list = record.*row.field;
        if (!list)
            return;
        pugi::xml_node wrapper = element.append_child(row.name);
        for (const auto& value : *list)
            writeText<Form>(wrapper.append_child(row.item), value);
    }

    template <class R, class Serializer, class T>
    static void writeRow(const XmlListRow<R, Serializer, T>& row, pugi::xml_node element, const R& record, bool fullForm)
    {
        const auto& list = record.*row.field;
        if (!list)
            return;
        for (const T& item : *list) {
            if constexpr (requires(const Serializer& s) { s.AppendXml(element, fullForm); })
                Serializer(item).AppendXml(element, fullForm);
            else
                Serializer(item).AppendXml(element);
        }
    }
};

} // namespace Model::Serialization
