#pragma once
// Writes a record as its element by walking the element's rows in order (XmlRowTable::Append).
// `fullForm` is handed to the hooks and to the item serializers that have a full form (a zone with
// its documents).
#include "model/xml/common/XmlRow.h"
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

private:
    template <class R, class Access, class Form, XmlPlace Place>
    static void writeRow(const XmlValueRow<R, Access, Form, Place>& row, pugi::xml_node element, const R& record, bool)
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
                pugi::xml_node child = element.append_child(row.name);
                if (rule.instance)
                    XmlAttributes::SetNumber(child, "instance", rule.instance);
                Form::write(child, "value", *value);
            }
        } else if constexpr (Place == XmlPlace::ChildAttribute) {
            Form::write(element.append_child(row.name), row.inner, *value);
        } else {
            writeText<Form>(element.append_child(row.name), *value);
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
        if (!list)
            return;
        pugi::xml_node wrapper = element.append_child(row.name);
        for (const T& item : *list)
            Serializer(item).AppendXml(wrapper);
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
