#include "model/xml/common/XmlRowReader.h"

#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/common/XmlTreeSteps.h"
#include "model/xml/common/XmlValues.h"

#include <algorithm>
#include <cstring>

namespace Model::Serialization {

namespace Steps = XmlTreeSteps;

namespace {

// Under a repeat check; the document's reader words the error as its own check would.
[[noreturn]] void refuseRepeated(const char* element, const char* name)
{
    throw XmlReadError(QStringLiteral("the element `%1` has the attribute `%2` twice")
                           .arg(QString::fromUtf8(element), QString::fromUtf8(name)));
}

// Whether two names are the same. The names of a large document are compared millions of times:
// most comparisons that fail do at the first letter, told here in line; the rest of a name is
// compared by strcmp, which takes many letters at a time.
bool sameName(const char* a, const char* b)
{
    return a[0] == b[0] && (a[0] == '\0' || std::strcmp(a + 1, b + 1) == 0);
}

template <class T> void clear(T** cells, qsizetype count)
{
    if (count > 16) {
        std::fill_n(cells, count, nullptr);
        return;
    }
    for (qsizetype i = 0; i < count; ++i)
        cells[i] = nullptr;
}

// Beyond this many attributes no row reads, they are told apart by the document's own check
// rather than pair by pair.
constexpr qsizetype FewOthers = 16;

} // namespace

// The attribute at `name` (its first `readable` bytes may be read) given to the row whose name it
// is, or else among the others. `next` is the attribute row after the last one matched.
inline void XmlRowReader::takeAttribute(const char* name, const char* value, std::size_t readable, qsizetype& next,
                                        bool refuseRepeats)
{
    const XmlChildNames& names = *m_names;
    const qsizetype count = names.attributes.size();
    const char* const* const rowNames = names.attributes.constData();
    const XmlNameWords* const rowWords = names.attributeWords.constData();
    // A parsed document's name is compared a word at a time where the bytes may be read.
    const auto sameAsRow = [&](qsizetype row) {
        return readable >= rowWords[row].bytes ? rowWords[row].sameAs(name) : sameName(rowNames[row], name);
    };
    qsizetype at = next; // in the written order, the next row's
    if (!sameAsRow(at)) {
        at = -1;
        if (names.attributeMarks & XmlChildNames::markOf(name))
            for (qsizetype looked = 1, row = next; looked < count; ++looked) {
                row = row + 1 == count ? 0 : row + 1;
                if (sameAsRow(row)) {
                    at = row;
                    break;
                }
            }
        if (at < 0) {
            m_others.append({name, value});
            return;
        }
    }
    if (!m_attributes[at])
        m_attributes[at] = value; // never null
    else if (refuseRepeats)
        refuseRepeated(elementName(), name);
    next = at + 1 == count ? 0 : at + 1;
}

// Under a repeat check, the others told apart pair by pair (a row's name given twice was found on
// the way, by its slot being taken).
inline void XmlRowReader::checkOthers() const
{
    for (qsizetype i = 1; i < m_others.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (sameName(m_others[j].name, m_others[i].name))
                refuseRepeated(elementName(), m_others[i].name);
}

XmlRowReader::XmlRowReader(pugi::xml_node element, const XmlChildNames& names, Describe describe, const void* table,
                           const void* record)
    : m_element(element), m_names(&names), m_describe(describe), m_table(table),
      m_record(record), m_found(names.distinct.size()), m_attributes(names.attributes.size())
{
    // Cleared here in one go (the arrays' own fill stores one slot at a time); most tables have
    // few slots, which stores in line clear faster than a call to memset.
    clear(m_found.data(), m_found.size());
    clear(m_attributes.data(), m_attributes.size());
    const Steps::Node* const node = Steps::of(element);
    if (names.attributes.size()) {
        qsizetype next = 0;
        // Under a repeat check, a name that comes twice is found on the way: a row's name by its
        // slot being taken, another among the others afterwards.
        XmlRepeatCheck* const check = XmlRepeatCheck::current();
        for (const Steps::Attribute* attribute = node ? node->firstAttribute : nullptr; attribute; attribute = attribute->next)
            takeAttribute(Steps::nameOf(attribute), Steps::valueOf(attribute), Steps::readableFromName(attribute), next, check != nullptr);
        m_othersTaken = true;
        if (check) {
            if (m_others.size() > FewOthers)
                XmlDocumentText::CheckAttributes(element, "the document");
            else
                checkOthers();
            check->lookedAt(element);
        }
    }
    const qsizetype count = names.names.size();
    if (count == 0)
        return;
    const char* const* const rowNames = names.names.constData();
    const quint64* const rowPrefixes = names.namePrefixes.constData();
    const qsizetype* const slotIndexes = names.slotIndexes.constData();
    // Names compared by their first eight bytes, the rest (of the few that agree there) by strcmp.
    qsizetype next = 0;         // the row after the last one matched
    const char* last = nullptr; // the name of the last child matched
    quint64 lastPrefix = 0;
    for (Steps::Node* child = node ? node->firstChild : nullptr; child; child = child->nextSibling) {
        if (!Steps::isElement(child))
            continue;
        const char* name = Steps::nameOf(child);
        const quint64 prefix = xmlNamePrefix8(name);
        // Children of one name usually stand together: the first of them is the one rows read.
        if (last && prefix == lastPrefix && xmlSameAfterPrefix8(prefix, name, last))
            continue;
        last = nullptr;
        for (qsizetype looked = 0, at = next; looked < count; ++looked) {
            if (rowPrefixes[at] == prefix && xmlSameAfterPrefix8(prefix, rowNames[at], name)) {
                pugi::xml_node_struct*& slot = m_found[slotIndexes[at]];
                if (!slot)
                    slot = reinterpret_cast<pugi::xml_node_struct*>(child);
                last = rowNames[at];
                lastPrefix = prefix;
                next = at + 1 == count ? 0 : at + 1;
                break;
            }
            if (++at == count)
                at = 0;
        }
    }
}

XmlRowReader::XmlRowReader(std::span<const NamedAttribute> attributes, const char* elementName, const XmlChildNames& names,
                           Describe describe, const void* table, const void* record)
    : m_names(&names), m_describe(describe), m_table(table), m_record(record), m_found(names.distinct.size()),
      m_attributes(names.attributes.size()), m_elementName(elementName)
{
    clear(m_found.data(), m_found.size());
    clear(m_attributes.data(), m_attributes.size());
    // Repeats are always refused: the element stands in a document whose reader would refuse them.
    qsizetype next = 0;
    for (const NamedAttribute& attribute : attributes) {
        if (names.attributes.isEmpty())
            m_others.append(attribute);
        else
            takeAttribute(attribute.name, attribute.value, std::size_t(attribute.value - attribute.name), next, true);
    }
    m_othersTaken = true;
    checkOthers();
}

std::span<const XmlRowReader::NamedAttribute> XmlRowReader::otherAttributes() const
{
    if (!m_othersTaken) { // a table without attribute rows: every attribute is another's
        const Steps::Node* const node = Steps::of(m_element);
        for (const Steps::Attribute* attribute = node ? node->firstAttribute : nullptr; attribute; attribute = attribute->next)
            m_others.append({Steps::nameOf(attribute), Steps::valueOf(attribute)});
        m_othersTaken = true;
    }
    return {m_others.constData(), size_t(m_others.size())};
}

qsizetype XmlRowReader::slotOf(const char* name) const
{
    if (m_hook.slotsOfNames) {
        if (name == m_hook.child)
            return (*m_hook.slotsOfNames)[0];
        for (size_t i = 0; i < m_hook.alsoChildren.size(); ++i)
            if (name == m_hook.alsoChildren[i])
                return (*m_hook.slotsOfNames)[i + 1];
    }
    return m_names->slotOf(name);
}

pugi::xml_node XmlRowReader::first(const char* name) const { return firstInSlot(slotOf(name), name); }

pugi::xml_node XmlRowReader::instance(const char* name, qint32 instance) const
{
    return instanceInSlot(slotOf(name), name, instance);
}

pugi::xml_node XmlRowReader::instanceInSlot(qsizetype slot, const char* name, qint32 instance) const
{
    for (pugi::xml_node node = firstInSlot(slot, name); node; node = node.next_sibling(name))
        if (XmlValues::ReadInt(node, "instance").value_or(1) == instance)
            return node;
    return pugi::xml_node();
}

QString XmlRowReader::owner() const
{
    return m_describe(m_table, m_record);
}

void XmlRowReader::refuse(XmlPlace place, const char* name, const QString& why, const char* refusedAs) const
{
    if (refusedAs)
        throw XmlReadError(QStringLiteral("%1: %2").arg(QString::fromUtf8(refusedAs), why));
    const char* kind = place == XmlPlace::Attribute ? "attribute" : place == XmlPlace::ValueElement ? "value element" : "element";
    throw XmlReadError(QStringLiteral("%1 `%2` of %3: %4").arg(QLatin1StringView(kind), QString::fromUtf8(name), owner(), why));
}

} // namespace Model::Serialization
