#pragma once
// A whole document declared as rows over its record: the lists as sections, the values and
// nested elements of the document element as parts, records held in a child of their own. The
// rows stand in written order; each names the step at which the reader takes it, so that of two
// refusals the earlier step's is the document's. The steps from `walkStep` on are read after one
// walk over the whole document (XmlDocumentWalk), which finds the items read from anywhere:
//
//   static const XmlDocumentRows document("QIVMorvConfig", "the root document", 7, XmlRowTuple(
//       XmlRows::part(0, "QIVMorvConfig", XmlRows::value<XmlForms::Guid>("uid", &Morv::UId, ...)),
//       XmlRows::section<TakeXmlSerializer>("takes", "take", &Morv::Takes, XmlItemsAt::Children, 2),
//       XmlRows::record<TrunkXmlSerializer>("sip_configuration", &Morv::SipConfiguration, 5),
//       XmlRows::walkedSection<DeviceXmlSerializer, DeviceParts>("devices", &Morv::Devices, 18), ...));
//   document.Append(parent, morv);  document.Print(text, morv);  document.Read(element, morv);
//
// A section is one element holding an element per item, written (when the list is there, an empty
// one too) and read in ascending key order, equal keys in list order; an item's refusal names it
// ("`action` #3 (id "12"): ..."). Long lists are read on several threads; a section whose items
// print into an element of their own (WriteXmlText) is printed on several threads when it is long.
#include "model/xml/common/HeldMemoryPrefetch.h"
#include "model/xml/common/ParallelRead.h"
#include "model/xml/common/XmlDocumentWalk.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRowTable.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlValues.h"

#include <QList>
#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>
#include <pugixml.hpp>

namespace Model::Serialization {

// Where the reader finds a section's items.
enum class XmlItemsAt : quint8 {
    Children,    // the section's own item children; without the section the list stays as it is
    Descendants, // every item element below the section; the same without it
    Anywhere,    // every item element of the document (one walk finds them all); always a new list
};

// What a section does beyond writing and reading every item by its serializer.
template <class T> struct XmlSectionRule {
    bool (*writes)(const T&) = nullptr; // the items written, all when none
    bool (*keeps)(const T&) = nullptr;  // the items read that stay, all when none
    // The order the items are read in, the document's when none.
    std::vector<pugi::xml_node> (*arrange)(const std::vector<pugi::xml_node>&) = nullptr;
    pugi::xml_node (*append)(pugi::xml_node, const T&) = nullptr; // the item's element, its serializer's when none
};

namespace XmlKeys {
inline constexpr auto byID = [](const auto& item) { return item.ID; };
} // namespace XmlKeys

// A list of the document's record as a section. A walked section's items are read as the walk
// goes (XmlDocumentWalk), their parts left to their reader's repeat check.
template <class R, class S, class T, class Key, bool Walked = false> struct XmlSectionRow {
    using Record = R;
    using Serializer = S;
    using Item = T;
    static constexpr bool walked = Walked;
    const char* name;
    const char* item;
    std::optional<QList<T>> R::*field;
    Key key;
    XmlItemsAt at;
    int step;
    XmlSectionRule<T> rule;
    const XmlWalkedParts* parts = nullptr;      // walked only
    XmlRepeatCheck::Counted counted = nullptr; // walked only
};

// Rows of the document element (a table named after it) or, with `wrapper`, of an element in a
// child of its own (<tts><defaults>...): written always, read at `step` when the element is there.
template <class R, class Table> struct XmlPartRow {
    using Record = R;
    int step;
    const char* wrapper;
    Table table;
};

// A record held in a child of its own, its serializer's element the child's first element
// whatever its name: written when present; read when there is one, a refusal as "`name`: ...".
template <class R, class S, class F> struct XmlRecordRow {
    using Record = R;
    const char* name;
    F R::*field;
    int step;
};

template <class... Rows> std::tuple<Rows...> XmlRowTuple(Rows... rows) { return {std::move(rows)...}; }

namespace XmlRows {

template <class S, class R, class T, class Key = decltype(XmlKeys::byID)>
XmlSectionRow<R, S, T, Key> section(const char* name, const char* item, std::optional<QList<T>> R::*field, XmlItemsAt at,
                                    int step, XmlSectionRule<std::type_identity_t<T>> rule = {}, Key key = XmlKeys::byID)
{
    return {name, item, field, key, at, step, rule};
}

template <class S, const XmlWalkedParts& Parts, class R, class T, class Key = decltype(XmlKeys::byID)>
XmlSectionRow<R, S, T, Key, true> walkedSection(const char* name, std::optional<QList<T>> R::*field, int step,
                                                XmlSectionRule<std::type_identity_t<T>> rule = {}, Key key = XmlKeys::byID)
{
    return {name, Parts.item, field, key, XmlItemsAt::Anywhere, step, rule, &Parts, &isWalkedPart<Parts>};
}

template <class Row, class... Rows> auto part(int step, const char* element, Row row, Rows... rows)
{
    using R = typename Row::Record;
    return XmlPartRow<R, decltype(XmlRowTable<R>::Of(element, row, rows...))>{step, nullptr, XmlRowTable<R>::Of(element, row, rows...)};
}

// The same in a child of its own: wrappedPart(1, "tts", "defaults", rows...) is <tts><defaults>...
template <class Row, class... Rows> auto wrappedPart(int step, const char* wrapper, const char* element, Row row, Rows... rows)
{
    using R = typename Row::Record;
    return XmlPartRow<R, decltype(XmlRowTable<R>::Of(element, row, rows...))>{step, wrapper, XmlRowTable<R>::Of(element, row, rows...)};
}

template <class S, class R, class F> XmlRecordRow<R, S, F> record(const char* name, F R::*field, int step)
{
    return {name, field, step};
}

} // namespace XmlRows

// Where the item `element`, the list's item at `index`, stands: "`action` #3 (id "12")", for
// the error of a reader that refused it.
inline QString xmlPlaceOf(pugi::xml_node element, qsizetype index)
{
    QString place = QStringLiteral("`%1` #%2").arg(QString::fromUtf8(element.name())).arg(index + 1);
    if (const auto id = XmlValues::ReadAttributeValue(element, "id"))
        place += QStringLiteral(" (id \"%1\")").arg(*id);
    return place;
}

// Reads each item found into a new record by `read(record, found)`; a refusal names the item's
// element (found.element).
template <class T, class Found, class Read> QList<T> xmlReadEach(const std::vector<Found>& found, Read read)
{
    QList<T> items(qsizetype(found.size()));
    for (size_t i = 0; i < found.size(); ++i) {
        try {
            read(items[qsizetype(i)], found[i]);
        } catch (const XmlReadError& error) {
            throw XmlReadError(xmlPlaceOf(found[i].element, qsizetype(i)) + QStringLiteral(": ") + error.message());
        }
    }
    return items;
}

namespace XmlDocumentDetail {

template <class Row> struct WalkedItem {
    using type = void;
};
template <class R, class S, class T, class Key> struct WalkedItem<XmlSectionRow<R, S, T, Key, true>> {
    using type = T;
};
struct NoWalkedItem {};
template <class... Ts> struct FirstItem {
    using type = NoWalkedItem;
};
template <class T, class... Ts> struct FirstItem<T, Ts...> {
    using type = std::conditional_t<std::is_void_v<T>, typename FirstItem<Ts...>::type, T>;
};


// The items of a list in ascending key order; items of equal keys keep their order, and absent
// optional keys come first. Sorting addresses leaves the record untouched and copies nothing.
template <class T, class Key> std::vector<const T*> sortedBy(const QList<T>& list, Key key)
{
    std::vector<const T*> items;
    items.reserve(size_t(list.size()));
    for (const T& item : list)
        items.push_back(&item);
    std::ranges::stable_sort(items, {}, [&key](const T* item) { return key(*item); });
    return items;
}

template <class T, class Key> void sortBy(QList<T>& list, Key key)
{
    const auto projection = [&key](const T& item) { return key(item); };
    if (!std::ranges::is_sorted(list, {}, projection))
        std::ranges::stable_sort(list, {}, projection);
}

// Reads every element with its serializer, each into a new record; a refusal names the element it
// came from. Long lists are read on several threads (the document is only read meanwhile).
template <class S, class T> QList<T> readItems(const std::vector<pugi::xml_node>& elements)
{
    QList<T> items(qsizetype(elements.size()));
    T* const records = items.data(); // detached once here, not per thread
    ParallelRead::forEachIndex(elements.size(), [&](size_t i) {
        try {
            S(records[i]).LoadXml(elements[i]);
        } catch (const XmlReadError& error) {
            throw XmlReadError(xmlPlaceOf(elements[i], qsizetype(i)) + QStringLiteral(": ") + error.message());
        }
    });
    return items;
}

constexpr size_t ItemsPerPrintedPart = 64;

// The items in their order into `section`, each into an element of its own: in parts printed side
// by side when the list is long enough and the process may use several threads (each part has its
// own text and scratch document, so no two threads touch one), else one after another straight
// into the text.
template <class S, class T> void printItems(XmlTextElement& section, const char* name, const std::vector<const T*>& items)
{
    const size_t partCount = (items.size() + ItemsPerPrintedPart - 1) / ItemsPerPrintedPart;
    if (ParallelRead::threadsFor(partCount, 1) <= 1) {
        XmlTextOut& text = section.out();
        for (size_t i = 0; i < items.size(); ++i) {
            if (const size_t ahead = i + size_t(HeldMemoryPrefetch::Ahead); ahead < items.size())
                HeldMemoryPrefetch::of(*items[ahead]);
            const size_t before = text.size();
            {
                XmlTextElement element = section.child(name);
                S(*items[i]).WriteXmlText(element, false);
            }
            // Room for the others at the size of the first, so that the text is not copied as it grows.
            if (i == 0)
                text.reserve(text.size() + (text.size() - before) * items.size() * 5 / 4);
        }
        return;
    }
    std::vector<XmlTextOut> parts(partCount);
    ParallelRead::forEachIndex(
        parts.size(),
        [&](size_t part) {
            XmlTextElement::Scratch scratch;
            XmlTextOut& text = parts[part];
            const size_t begin = part * ItemsPerPrintedPart;
            const size_t end = std::min(items.size(), begin + ItemsPerPrintedPart);
            for (size_t i = begin; i < end; ++i) {
                if (const size_t ahead = i + size_t(HeldMemoryPrefetch::Ahead); ahead < end)
                    HeldMemoryPrefetch::of(*items[ahead]);
                {
                    XmlTextElement element(text, name, scratch);
                    S(*items[i]).WriteXmlText(element, false);
                }
                if (i == begin)
                    text.reserve(text.size() * (end - begin) * 5 / 4);
            }
        },
        1);
    for (const XmlTextOut& part : parts)
        section.appendPrinted(part.view());
}

} // namespace XmlDocumentDetail

template <class R, class... Rows> class XmlDocumentRows {
    using Item = typename XmlDocumentDetail::FirstItem<typename XmlDocumentDetail::WalkedItem<Rows>::type...>::type;
    using Walk = XmlDocumentWalk<Item>;
    static constexpr int StepCount = int(sizeof...(Rows));

public:
    // `document` names the document in the errors of the attribute check.
    XmlDocumentRows(const char* name, const char* document, int walkStep, std::tuple<Rows...> rows)
        : m_name(name), m_walkStep(walkStep), m_rows(std::move(rows)), m_walk(walkSetup(document))
    {
    }

    const char* elementName() const { return m_name; }

    pugi::xml_node Append(pugi::xml_node parent, const R& record) const
    {
        pugi::xml_node root = parent.append_child(m_name);
        std::apply([&](const auto&... rows) { (write(rows, root, record), ...); }, m_rows);
        return root;
    }

    // The same bytes (or the same first refusal) as Append printed without indentation: the rows
    // in document order, the sections whose items print themselves straight to text.
    void Print(XmlTextOut& text, const R& record) const
    {
        XmlTextElement::Scratch scratch;
        XmlTextElement root(text, m_name, scratch);
        std::apply([&](const auto&... rows) { (print(rows, root, record), ...); }, m_rows);
    }

    // Reads the rows step by step into `record`; the items read from anywhere after one walk. The
    // document element's attributes are the caller's.
    void Read(pugi::xml_node element, R& record) const
    {
        Reading read{element, {}};
        readSteps(0, m_walkStep, read, record);
        // The walk leaves the parts of the walked items to their reader. Whatever fails first, the
        // document's first attribute given twice (or its first level too deep) is what a failed
        // read reports, as when the walk checked everything.
        try {
            read.gathered = m_walk.gather(element, XmlWalkCheck::LeavingReadParts, true);
            readSteps(m_walkStep, StepCount, read, record);
            // Parts the item readers did not look at (none in a document they read whole) are
            // checked here, as the walk would have.
            if (read.gathered.reads.partsLookedAt != read.gathered.leftToReaders)
                m_walk.gather(element, XmlWalkCheck::Everything);
        } catch (...) {
            m_walk.gather(element, XmlWalkCheck::Everything);
            throw;
        }
    }

private:
    struct Reading {
        pugi::xml_node root;
        typename Walk::Gathered gathered; // from the walk step on
    };

    typename Walk::Setup walkSetup(const char* document) const
    {
        typename Walk::Setup setup;
        setup.document = document;
        setup.root = m_name;
        for (int step = 0; step < StepCount; ++step)
            std::apply([&](const auto&... rows) { (addGathered(rows, step, setup), ...); }, m_rows);
        return setup;
    }
    template <class Row> static void addGathered(const Row&, int, typename Walk::Setup&) {}
    template <class S, class T, class Key, bool W>
    static void addGathered(const XmlSectionRow<R, S, T, Key, W>& row, int step, typename Walk::Setup& setup)
    {
        if (row.at != XmlItemsAt::Anywhere || row.step != step)
            return;
        setup.names.push_back(row.item);
        if constexpr (W) {
            setup.read = row.parts;
            setup.counted = row.counted;
            setup.readItem = [](T& item, pugi::xml_node element) { S(item).LoadXml(element); };
        }
    }

    // ---- writing ----
    template <class S, class T, class Key, bool W>
    static void write(const XmlSectionRow<R, S, T, Key, W>& row, pugi::xml_node root, const R& record)
    {
        const auto& list = record.*row.field;
        if (!list)
            return;
        pugi::xml_node section = root.append_child(row.name);
        for (const T* item : XmlDocumentDetail::sortedBy(*list, row.key)) {
            if (row.rule.writes && !row.rule.writes(*item))
                continue;
            if (row.rule.append)
                row.rule.append(section, *item);
            else
                S(*item).AppendXml(section);
        }
    }
    template <class Table> static void write(const XmlPartRow<R, Table>& row, pugi::xml_node root, const R& record)
    {
        if (row.wrapper)
            row.table.Append(root.append_child(row.wrapper), record);
        else
            row.table.Write(root, record);
    }
    template <class S, class F> static void write(const XmlRecordRow<R, S, F>& row, pugi::xml_node root, const R& record)
    {
        if (const auto& held = record.*row.field)
            S(*held).AppendXml(root.append_child(row.name));
    }

    // A row printed straight to text: sections whose items have a text form of their own; the
    // others are built as nodes and printed.
    template <class Row> static void print(const Row& row, XmlTextElement& root, const R& record)
    {
        if constexpr (requires { typename Row::Item; }) {
            using T = typename Row::Item;
            using S = typename Row::Serializer;
            const auto& list = record.*row.field;
            if constexpr (requires(const T& item, XmlTextElement& text) { S(item).WriteXmlText(text, false); }) {
                if (list) {
                    XmlTextElement section = root.child(row.name);
                    XmlDocumentDetail::printItems<S>(section, row.item, XmlDocumentDetail::sortedBy(*list, row.key));
                }
                return;
            } else if constexpr (requires(const T& item, XmlTextElement& text) { S(item).AppendXmlText(text); }) {
                if (!list)
                    return;
                XmlTextElement section = root.child(row.name);
                for (const T* item : XmlDocumentDetail::sortedBy(*list, row.key))
                    if (!row.rule.writes || row.rule.writes(*item))
                        S(*item).AppendXmlText(section);
                return;
            }
        }
        root.writeAsNode([&](pugi::xml_node node) { write(row, node, record); });
    }

    // ---- reading ----
    void readSteps(int first, int end, Reading& read, R& record) const
    {
        for (int step = first; step < end; ++step)
            std::apply([&](const auto&... rows) { ((rows.step == step ? readRow(rows, read, record) : void()), ...); }, m_rows);
    }

    template <class Table> void readRow(const XmlPartRow<R, Table>& row, Reading& read, R& record) const
    {
        const pugi::xml_node element = row.wrapper ? read.root.child(row.wrapper).child(row.table.elementName()) : read.root;
        if (element)
            row.table.Read(element, record);
    }

    template <class S, class F> void readRow(const XmlRecordRow<R, S, F>& row, Reading& read, R& record) const
    {
        for (pugi::xml_node first = read.root.child(row.name).first_child(); first; first = first.next_sibling()) {
            if (first.type() != pugi::node_element)
                continue;
            try {
                S reader;
                reader.LoadXml(first);
                record.*row.field = std::move(reader.model());
            } catch (const XmlReadError& error) {
                throw XmlReadError(QStringLiteral("`%1`: ").arg(QLatin1String(row.name)) + error.message());
            }
            return;
        }
    }

    template <class S, class T, class Key, bool W> void readRow(const XmlSectionRow<R, S, T, Key, W>& row, Reading& read, R& record) const
    {
        std::vector<pugi::xml_node> found;
        const std::vector<pugi::xml_node>* elements = &found;
        if (row.at == XmlItemsAt::Anywhere) {
            elements = &read.gathered[m_walk.slotOf(row.item)];
        } else {
            const pugi::xml_node section = read.root.child(row.name);
            if (!section)
                return;
            if (row.at == XmlItemsAt::Children)
                for (pugi::xml_node child : section.children(row.item))
                    found.push_back(child);
            else
                for (const pugi::xml_node item : XmlValues::Descendants(section, row.item))
                    found.push_back(item);
        }
        std::vector<pugi::xml_node> arranged;
        if (row.rule.arrange) {
            arranged = row.rule.arrange(*elements);
            elements = &arranged;
        }
        QList<T> items;
        if constexpr (W)
            items = m_walk.take(read.gathered, xmlPlaceOf);
        else
            items = XmlDocumentDetail::readItems<S, T>(*elements);
        if (row.rule.keeps)
            items.removeIf([&row](const T& item) { return !row.rule.keeps(item); });
        XmlDocumentDetail::sortBy(items, row.key);
        record.*row.field = std::move(items);
    }

    const char* m_name;
    int m_walkStep;
    std::tuple<Rows...> m_rows;
    Walk m_walk;
};

template <class... Rows>
XmlDocumentRows(const char*, const char*, int, std::tuple<Rows...>)
    -> XmlDocumentRows<typename std::tuple_element_t<0, std::tuple<Rows...>>::Record, Rows...>;

} // namespace Model::Serialization
