#pragma once
// An element declared as rows: its name, the rows in written order, and what its errors call it.
// One table per element, made once:
//
//   const auto& zoneRows()
//   {
//       static const auto table = XmlRowTable<Zone>::Of("Zone", XmlRows::attribute("ID", &Zone::ID), ...);
//       return table;
//   }
//   pugi::xml_node element = zoneRows().Append(parent, zone);   // the writer
//   zoneRows().Read(element, zone);                             // the reader
//
// Reading never checks the element's name; a serializer that must, checks it first.
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlRowReader.h"
#include "model/xml/common/XmlRowWriter.h"

#include <tuple>

namespace Model::Serialization {

template <class R, class... Rows> class XmlRowTable;

template <class R> class XmlRowTable<R> {
public:
    // `describe` names the owner in error texts ("`Zone` 4"); without it "`name`" does.
    template <class... Rows> static XmlRowTable<R, Rows...> Of(const char* name, Rows... rows)
    {
        return XmlRowTable<R, Rows...>(name, nullptr, std::move(rows)...);
    }
    template <class... Rows> static XmlRowTable<R, Rows...> Of(const char* name, QString (*describe)(const R&), Rows... rows)
    {
        return XmlRowTable<R, Rows...>(name, describe, std::move(rows)...);
    }
};

template <class R, class... Rows> class XmlRowTable {
    static_assert(sizeof...(Rows) > 0);
    static_assert((std::is_same_v<typename Rows::Record, R> && ...), "every row belongs to the table's record");

public:
    XmlRowTable(const char* name, QString (*describe)(const R&), Rows... rows)
        : m_name(name), m_describe(describe), m_rows(std::move(rows)...)
    {
        std::apply([&](const auto&... row) { (addNames(row), ...); }, m_rows);
    }

    const char* elementName() const { return m_name; }
    const std::tuple<Rows...>& rows() const { return m_rows; }
    const XmlChildNames& childNames() const { return m_childNames; }
    // The owner's text for an error about `record`.
    QString Describe(const R& record) const
    {
        return m_describe ? m_describe(record) : QStringLiteral("`%1`").arg(QLatin1StringView(m_name));
    }

    // Appends the record's element to `parent` and returns it.
    pugi::xml_node Append(pugi::xml_node parent, const R& record, bool fullForm = false) const
    {
        pugi::xml_node element = parent.append_child(m_name);
        XmlRowWriter::Write(*this, element, record, fullForm);
        return element;
    }
    // Writes the record's rows into an element made elsewhere.
    void Write(pugi::xml_node element, const R& record, bool fullForm = false) const
    {
        XmlRowWriter::Write(*this, element, record, fullForm);
    }
    // The same element printed straight to text as the last child of `parent` (XmlRowWriter::WriteText).
    void AppendText(XmlTextElement& parent, const R& record, bool fullForm = false) const
    {
        XmlTextElement element = parent.child(m_name);
        XmlRowWriter::WriteText(*this, element, record, fullForm);
    }
    void WriteText(XmlTextElement& element, const R& record, bool fullForm = false) const
    {
        XmlRowWriter::WriteText(*this, element, record, fullForm);
    }
    void Read(pugi::xml_node element, R& record) const { XmlRowReader::Read(*this, element, record); }
    // The rows over an element's attributes alone, read from its text (XmlRowReader's second constructor).
    void ReadAttributes(std::span<const XmlRowReader::NamedAttribute> attributes, R& record) const
    {
        XmlRowReader::ReadAttributes(*this, attributes, record);
    }

private:
    template <class Access, class Form, XmlPlace Place> void addNames(const XmlValueRow<R, Access, Form, Place>& row)
    {
        m_childNames.rowSlots.append(Place != XmlPlace::Attribute ? m_childNames.add(row.name) : m_childNames.addAttribute(row.name));
    }
    void addNames(const XmlHookRow<R>& row)
    {
        std::array<qsizetype, 5> found{};
        found[0] = m_childNames.add(row.child);
        for (size_t i = 0; i < row.alsoChildren.size(); ++i)
            found[i + 1] = m_childNames.add(row.alsoChildren[i]);
        m_childNames.rowSlots.append(m_childNames.hookSlots.size());
        m_childNames.hookSlots.append(found);
    }
    template <class Serializer, class T> void addNames(const XmlListRow<R, Serializer, T>& row)
    {
        m_childNames.rowSlots.append(m_childNames.add(row.name));
    }
    template <class Serializer, class T> void addNames(const XmlWrappedListRow<R, Serializer, T>& row)
    {
        m_childNames.rowSlots.append(m_childNames.add(row.name));
    }
    template <class Serializer, class T> void addNames(const XmlItemsRow<R, Serializer, T>& row)
    {
        m_childNames.rowSlots.append(m_childNames.add(row.name));
    }
    template <class Form> void addNames(const XmlTextListRow<R, Form>& row)
    {
        m_childNames.rowSlots.append(m_childNames.add(row.name));
    }

    const char* m_name;
    QString (*m_describe)(const R&);
    std::tuple<Rows...> m_rows;
    XmlChildNames m_childNames;
};

} // namespace Model::Serialization
