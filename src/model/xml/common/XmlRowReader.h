#pragma once
// Reads an element into its record by walking the element's rows in order (XmlRowTable::Read).
//
// The element's children are gathered once, in one pass: each child is matched against the names
// of the rows from the row after the last match, so a document in the written order costs one
// comparison per row and per child, however many rows are missing. The attributes are gathered
// the same way: read in the order they are written, each is found at the first look, like
// pugixml's hinted lookup, but a row whose attribute is missing costs one comparison instead of a
// look at every attribute. Of repeated attributes the first is read; while a repeat check is open
// on the thread (XmlRepeatCheck), an element with an attribute twice is refused instead.
//
// Rows see "the first child of that name", as the value readers of XmlValues do; hooks
// get the same through first(), instance() and each().
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlNamedAttribute.h"
#include "model/xml/common/XmlNamePrefix.h"
#include "model/xml/common/XmlTreeSteps.h"
#include "model/xml/common/XmlValues.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <pugixml.hpp>

namespace Model::Serialization {

// A name with its terminator as two words, to compare with a name whose bytes up to that length
// may be read: the first eight bytes and the last eight (for 8 to 16 bytes), or the first four and
// the last four (4 to 7); other lengths are compared byte for byte.
struct XmlNameWords {
    const char* text = nullptr;
    quint64 head = 0;
    quint64 tail = 0;
    std::size_t bytes = 0; // with the terminator

    explicit XmlNameWords(const char* name) : text(name), bytes(std::strlen(name) + 1)
    {
        if (bytes >= 8 && bytes <= 16) {
            std::memcpy(&head, name, 8);
            std::memcpy(&tail, name + bytes - 8, 8);
        } else if (bytes >= 4 && bytes < 8) {
            quint32 first, last;
            std::memcpy(&first, name, 4);
            std::memcpy(&last, name + bytes - 4, 4);
            head = first;
            tail = last;
        }
    }
    // Whether `name` is this name; its first `bytes` bytes must be readable.
    bool sameAs(const char* name) const
    {
        if (bytes >= 8 && bytes <= 16) {
            quint64 first, last;
            std::memcpy(&first, name, 8);
            std::memcpy(&last, name + bytes - 8, 8);
            return first == head && last == tail;
        }
        if (bytes >= 4 && bytes < 8) {
            quint32 first, last;
            std::memcpy(&first, name, 4);
            std::memcpy(&last, name + bytes - 4, 4);
            return first == quint32(head) && last == quint32(tail);
        }
        return std::memcmp(name, text, bytes) == 0;
    }
};

// The child names a table reads, in row order, and the slot of each distinct one.
struct XmlChildNames {
    QList<const char*> names;     // in row order; a name may come more than once
    QList<quint64> namePrefixes;  // xmlNamePrefix8 of names[i]
    QList<qsizetype> slotIndexes; // the slot of names[i]
    QList<const char*> distinct;  // by slot
    QList<qsizetype> rowSlots;    // by row: its child's slot (-1 for none), its attribute's, or its hook set in hookSlots
    QList<std::array<qsizetype, 5>> hookSlots;
    std::unordered_map<std::string_view, qsizetype> slotByName;
    QList<const char*> attributes; // the attributes rows read, in row order; the index is the slot
    QList<XmlNameWords> attributeWords; // by slot
    quint64 attributeMarks = 0;    // a bit per attribute name (markOf): a name whose bit is clear is no row's

    qsizetype addAttribute(const char* name)
    {
        for (qsizetype i = 0; i < attributes.size(); ++i)
            if (std::strcmp(attributes[i], name) == 0)
                return i;
        attributes.append(name);
        attributeWords.append(XmlNameWords(name));
        attributeMarks |= markOf(name);
        return attributes.size() - 1;
    }
    // A bit picked by the first four bytes of a name, so that most of the attributes no row reads
    // (a zone's levels) are told apart without a comparison.
    static quint64 markOf(const char* name) { return xmlPrefixMark(xmlNamePrefix(name)); }

    // Adds a child a row reads; the slot of its name.
    qsizetype add(const char* name)
    {
        if (!name)
            return -1;
        auto [at, added] = slotByName.try_emplace(std::string_view(name), distinct.size());
        if (added)
            distinct.append(name);
        names.append(name);
        namePrefixes.append(xmlNamePrefix8(name));
        slotIndexes.append(at->second);
        return at->second;
    }
    qsizetype slotOf(const char* name) const
    {
        const auto found = slotByName.find(std::string_view(name));
        return found != slotByName.end() ? found->second : -1;
    }
};

class XmlRowReader {
public:
    // `describe(table, record)` gives the owner's text for errors ("`Zone` 4").
    using Describe = QString (*)(const void* table, const void* record);
    XmlRowReader(pugi::xml_node element, const XmlChildNames& names, Describe describe, const void* table,
                 const void* record);

    // An element's attributes alone, as a parser gives them (each value after its name in one
    // buffer, so that the bytes from a name up to its value may be read); no children. Attributes
    // given twice are refused.
    using NamedAttribute = XmlNamedAttribute;
    XmlRowReader(std::span<const NamedAttribute> attributes, const char* elementName, const XmlChildNames& names,
                 Describe describe, const void* table, const void* record);

    pugi::xml_node element() const { return m_element; }
    // The first direct child of that name; a null node when there is none.
    pugi::xml_node first(const char* name) const;
    // Among the children of that name, the first whose "instance" reads as `instance`; a child
    // without a readable "instance" counts as instance 1.
    pugi::xml_node instance(const char* name, qint32 instance) const;
    // Every direct child of that name, in document order.
    template <class Use> void each(const char* name, Use use) const { XmlValues::EachOfItsName(first(name), use); }

    // The element's attributes that no row reads, in document order, with their names: what a
    // hook reading attributes by a rule of its own (a zone's levels) looks at. A repeat of an
    // attribute a row reads is not among them.
    std::span<const NamedAttribute> otherAttributes() const;

    // "`Zone` 4", or "`device`": who owns the values, for an error text.
    QString owner() const;
    // Fails the read: "attribute `ActivationType` of `Zone` 4: 'blink' is not a relay type".
    // With `refusedAs`, the value's place is that text instead (a form's own, XmlPlacedForm.h).
    [[noreturn]] void refuse(XmlPlace place, const char* name, const QString& why, const char* refusedAs = nullptr) const;

    template <class Table, class R> static void Read(const Table& table, pugi::xml_node element, R& record);
    // The table's rows over attributes alone (the constructor above): a row of a child reads none.
    template <class Table, class R> static void ReadAttributes(const Table& table, std::span<const NamedAttribute> attributes, R& record);

private:
    const char* elementName() const { return m_elementName ? m_elementName : m_element.name(); }
    void takeAttribute(const char* name, const char* value, std::size_t readable, qsizetype& next, bool refuseRepeats);
    void checkOthers() const;
    template <class Table, class R> void readRows(const Table& table, R& record);

    pugi::xml_node firstInSlot(qsizetype slot, const char* name) const
    {
        return slot >= 0 ? pugi::xml_node(m_found[slot]) : m_element.child(name);
    }
    pugi::xml_node instanceInSlot(qsizetype slot, const char* name, qint32 instance) const;

    template <class R, class Access, class Form, XmlPlace Place>
    void readRow(const XmlValueRow<R, Access, Form, Place>& row, R& record, qsizetype slot);
    template <class R> void readRow(const XmlHookRow<R>& row, R& record, qsizetype hookSet)
    {
        if (!row.read)
            return;
        // A name the hook asks for is first compared by address with its row's child and further
        // children (one literal in the file gives both), and looked up only when it is none of them.
        m_hook = {row.child, row.alsoChildren, &m_names->hookSlots[hookSet]};
        row.read(*this, record);
        m_hook = {};
    }
    qsizetype slotOf(const char* name) const;
    template <class Form> static constexpr const char* refusedAs()
    {
        if constexpr (requires { Form::refusedAs; })
            return Form::refusedAs;
        return nullptr;
    }
    template <class R, class Serializer, class T> void readRow(const XmlListRow<R, Serializer, T>& row, R& record, qsizetype slot);
    template <class R, class Serializer, class T>
    void readRow(const XmlWrappedListRow<R, Serializer, T>& row, R& record, qsizetype slot);
    template <class R, class Serializer, class T> void readRow(const XmlItemsRow<R, Serializer, T>& row, R& record, qsizetype slot);
    template <class R, class Form> void readRow(const XmlTextListRow<R, Form>& row, R& record, qsizetype slot);

    pugi::xml_node m_element;
    const XmlChildNames* m_names;
    Describe m_describe;
    const void* m_table;
    const void* m_record;
    // Raw node pointers rather than pugixml handles (each handle is made by a call into the
    // library); the constructor clears them in one go.
    QVarLengthArray<pugi::xml_node_struct*, 64> m_found;           // by slot
    // By attribute slot, the value of the attribute found for it, null when there is none: a row
    // then reads it without another call into the library.
    QVarLengthArray<const char*, 32> m_attributes;
    mutable QVarLengthArray<NamedAttribute, 8> m_others;
    mutable bool m_othersTaken = false; // by the constructor, or else on first use
    const char* m_elementName = nullptr; // without an element
    struct HookNames {
        const char* child = nullptr;
        std::array<const char*, 4> alsoChildren{};
        const std::array<qsizetype, 5>* slotsOfNames = nullptr; // of child, then of alsoChildren
    } m_hook;                                            // while a hook reads
};

template <class Table, class R> void XmlRowReader::Read(const Table& table, pugi::xml_node element, R& record)
{
    const Describe describe = [](const void* owner, const void* read) {
        return static_cast<const Table*>(owner)->Describe(*static_cast<const R*>(read));
    };
    XmlRowReader(element, table.childNames(), describe, &table, &record).readRows(table, record);
}

template <class Table, class R>
void XmlRowReader::ReadAttributes(const Table& table, std::span<const NamedAttribute> attributes, R& record)
{
    const Describe describe = [](const void* owner, const void* read) {
        return static_cast<const Table*>(owner)->Describe(*static_cast<const R*>(read));
    };
    XmlRowReader(attributes, table.elementName(), table.childNames(), describe, &table, &record).readRows(table, record);
}

template <class Table, class R> void XmlRowReader::readRows(const Table& table, R& record)
{
    const qsizetype* const rowSlots = table.childNames().rowSlots.constData();
    [&]<size_t... I>(std::index_sequence<I...>) {
        (readRow(std::get<I>(table.rows()), record, rowSlots[I]), ...);
    }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(table.rows())>>>());
}

template <class R, class Access, class Form, XmlPlace Place>
void XmlRowReader::readRow(const XmlValueRow<R, Access, Form, Place>& row, R& record, qsizetype slot)
{
    using Value = typename Form::Value;
    using Field = typename Access::Field;
    const XmlRule<Value>& rule = row.rule;
    if (rule.read == XmlRead::Never)
        return;

    const char* text = nullptr; // null when missing
    [[maybe_unused]] std::conditional_t<Place == XmlPlace::Text, QByteArray, char> content{}; // a Text row's text
    if constexpr (Place == XmlPlace::Attribute) {
        text = m_attributes[slot];
    } else if (slot < 0 || m_found[slot]) { // a gathered child that is not there has no value
        const pugi::xml_node node = rule.instance ? instanceInSlot(slot, row.name, rule.instance) : firstInSlot(slot, row.name);
        if constexpr (Place == XmlPlace::ValueElement) {
            if (const pugi::xml_attribute found = node.attribute("value"))
                text = found.value();
        } else if constexpr (Place == XmlPlace::ChildAttribute) {
            if (const pugi::xml_attribute found = node.attribute(row.inner))
                text = found.value();
        } else if (node) {
            content = XmlElementText::AllText(node).toUtf8();
            text = content.constData();
        }
    }

    // A form may have texts that count as none: they are neither read nor refused.
    if constexpr (requires { Form::none(text); })
        if (text && Form::none(text))
            text = nullptr;
    std::optional<Value> value = text ? Form::read(text) : std::nullopt;
    if (rule.strict && text && !value)
        refuse(Place, row.name, Form::refusal(QString::fromUtf8(text)), refusedAs<Form>());
    // A value of the form that its member cannot hold (a number beyond its bits) fails even a
    // lenient row: read as none it would come back as another value without a word.
    if constexpr (requires { Form::beyond(text); })
        if (text && !value)
            if (const auto why = Form::beyond(text))
                refuse(Place, row.name, *why, refusedAs<Form>());

    switch (rule.read) {
    case XmlRead::Assign:
        if constexpr (IsOptional<Field>::value) {
            if (value)
                row.access.make(record) = std::move(value);
            else if (Field* field = row.access.existing(record))
                field->reset();
        } else {
            row.access.make(record) = value ? std::move(*value) : rule.otherwise;
        }
        break;
    case XmlRead::WhenRead:
        if (value)
            row.access.make(record) = std::move(*value);
        break;
    case XmlRead::OrDefault:
        row.access.make(record) = value ? std::move(*value) : rule.otherwise;
        break;
    case XmlRead::WhenDefault:
        if (value) {
            Field& field = row.access.make(record);
            if (field == Field(rule.otherwise))
                field = std::move(*value);
        }
        break;
    case XmlRead::Default:
    case XmlRead::Never:
        break;
    }
}

template <class R, class Serializer, class T>
void XmlRowReader::readRow(const XmlListRow<R, Serializer, T>& row, R& record, qsizetype slot)
{
    QVarLengthArray<pugi::xml_node, 16> nodes;
    if (row.anyDepth) {
        for (const pugi::xml_node found : XmlValues::Descendants(m_element, row.name))
            nodes.append(found);
    } else {
        XmlValues::EachOfItsName(firstInSlot(slot, row.name), [&nodes](pugi::xml_node node) { nodes.append(node); });
    }
    if (nodes.isEmpty())
        return;
    if (row.sortedById)
        std::stable_sort(nodes.begin(), nodes.end(), [](pugi::xml_node a, pugi::xml_node b) {
            return XmlValues::ReadInt(a, "ID").value_or(0) < XmlValues::ReadInt(b, "ID").value_or(0);
        });
    QList<T> items(nodes.size());
    T* const records = items.data();
    for (qsizetype i = 0; i < nodes.size(); ++i)
        Serializer(records[i]).LoadXml(nodes[i]);
    record.*row.field = std::move(items);
}

template <class R, class Serializer, class T>
void XmlRowReader::readRow(const XmlWrappedListRow<R, Serializer, T>& row, R& record, qsizetype slot)
{
    const pugi::xml_node wrapper = firstInSlot(slot, row.name);
    if (!wrapper)
        return;
    QList<T> items;
    for (pugi::xml_node child = row.item ? wrapper.child(row.item) : wrapper.first_child(); child;
         child = row.item ? child.next_sibling(row.item) : child.next_sibling())
        if (child.type() == pugi::node_element)
            Serializer(items.emplace_back()).LoadXml(child);
    record.*row.field = std::move(items);
}

template <class R, class Serializer, class T>
void XmlRowReader::readRow(const XmlItemsRow<R, Serializer, T>& row, R& record, qsizetype slot)
{
    QList<T> items;
    for (pugi::xml_node child = firstInSlot(slot, row.name); child; child = child.next_sibling(row.name))
        Serializer::LoadXml(items.emplace_back(), child);
    record.*row.field = std::move(items);
}

template <class R, class Form> void XmlRowReader::readRow(const XmlTextListRow<R, Form>& row, R& record, qsizetype slot)
{
    const pugi::xml_node wrapper = firstInSlot(slot, row.name);
    if (!wrapper)
        return;
    QList<typename Form::Value> values;
    for (pugi::xml_node child = wrapper.child(row.item); child; child = child.next_sibling(row.item))
        values.append(Form::read(XmlElementText::AllText(child).toUtf8().constData()).value_or(row.otherwise));
    record.*row.field = std::move(values);
}

} // namespace Model::Serialization
