#pragma once
// One walk over a whole document that finds the elements of some names wherever they stand,
// checks every element's attributes for one given twice and refuses a document nested deeper
// than a reader may recurse. The document of a large site has hundreds of thousands of elements:
// its lists are found in this one walk instead of one search each.
//
//   XmlDocumentWalk<Device> walk(setup);                  // setup.names: "device", "action", ...
//   auto found = walk.gather(root, XmlWalkCheck::LeavingReadParts, true);
//   found[walk.slotOf("action")];                         // every "action" element, in document order
//
// The elements of one name (setup.read) may be read as the walk goes, each right after the walk
// over it, while its nodes are still in the cache. Their reader checks its own parts for repeated
// attributes (XmlRepeatCheck), so the walk leaves those parts to it and counts them; a reader that
// looked at fewer than were left is followed by a full check, which gives the document's first
// refusal as a walk that checked everything would. A section with many children (the devices) is
// walked on several threads and put together in document order.
#include "model/records/TransferLimits.h"
#include "model/xml/common/ParallelRead.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlNamePrefix.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlRepeatCheck.h"
#include "model/xml/common/XmlTreeSteps.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <pugixml.hpp>

namespace Model::Serialization {

// One part of the items read as the walk goes: the elements named `name` below the item
// (`parent` -1) or below another part (its index). A part whose reader checks its attributes itself
// is `checked`; a wrapper that no reader checks is only the way to its own parts.
struct XmlWalkedPart {
    const char* name = nullptr;
    int parent = -1;
    bool checked = true;
};

// The items read as the walk goes, and their parts (the first Most at the latest, up to the
// first without a name). A part's parent comes before it.
struct XmlWalkedParts {
    static constexpr std::size_t Most = 8;
    const char* item;
    std::array<XmlWalkedPart, Most> parts;

    constexpr std::size_t count() const
    {
        std::size_t used = 0;
        while (used < Most && parts[used].name)
            ++used;
        return used;
    }

    // Compared in line, letter by letter: the names are short, and a call costs more than they do.
    static bool same(const char* a, const char* b)
    {
        for (; *a == *b; ++a, ++b)
            if (*a == '\0')
                return true;
        return false;
    }
};

namespace XmlWalkDetail {

// Whether `node` is named as part `I` of P is (the item for -1), told letter by letter in line:
// with the name known when compiled, a comparison is a few instructions.
template <const XmlWalkedParts& P, int I> bool isNamedAs(const XmlTreeSteps::Node* node)
{
    constexpr const char* text = I < 0 ? P.item : P.parts[I].name;
    constexpr std::size_t length = std::char_traits<char>::length(text);
    if (!node || !node->name)
        return false;
    const char* name = node->name;
    return [name]<std::size_t... K>(std::index_sequence<K...>) {
        return ((name[K] == text[K]) && ...) && name[length] == '\0';
    }(std::make_index_sequence<length>());
}

// Whether the element `node` stands where part `I` of P does: named so, below its parent part
// or below an item.
template <const XmlWalkedParts& P, int I> bool standsAt(const XmlTreeSteps::Node* node)
{
    constexpr int parent = P.parts[I].parent;
    static_assert(parent < I, "a part's parent comes before it");
    if (!isNamedAs<P, I>(node))
        return false;
    if constexpr (parent < 0)
        return isNamedAs<P, -1>(node->parent);
    else
        return standsAt<P, parent>(node->parent);
}

} // namespace XmlWalkDetail

// The function a repeat check counts the parts of P by: whether `element` is such a part of such an
// item, one that its reader checks. The names are compared in line: a check asks for every element
// its readers look at.
template <const XmlWalkedParts& P> bool isWalkedPart(pugi::xml_node element)
{
    const XmlTreeSteps::Node* node = XmlTreeSteps::of(element);
    if (!node || !node->name || !XmlTreeSteps::isElement(node))
        return false;
    return [node]<std::size_t... I>(std::index_sequence<I...>) {
        return ((P.parts[I].checked && XmlWalkDetail::standsAt<P, int(I)>(node)) || ...);
    }(std::make_index_sequence<P.count()>());
}

// Whether the walk looks at every element's attributes itself, or leaves the read items' parts to
// their reader.
enum class XmlWalkCheck { Everything, LeavingReadParts };

namespace XmlWalkDetail {

// Nodes nest at most this deep below the document element.
constexpr int MaxDepth = TransferLimits::MaxElementDepth;

[[noreturn]] inline void tooDeep(const char* root)
{
    throw XmlReadError(QStringLiteral("`%1`: the document nests deeper than %2 levels").arg(QLatin1String(root)).arg(MaxDepth));
}

inline bool isElement(pugi::xml_node node, const char* name)
{
    const char* own = node.name(); // "" for a node without a name
    return own[0] == name[0] && std::strcmp(own, name) == 0 && node.type() == pugi::node_element;
}

} // namespace XmlWalkDetail

// Every node below `root` in document order: `enter(node)` before its children, `leave(node)`
// after them; refused ("`root`: the document nests deeper ...") when the nodes nest deeper than a
// document may.
template <class Enter, class Leave> void xmlWalkBelow(pugi::xml_node root, const char* rootName, Enter enter, Leave leave)
{
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        enter(node);
        if (const pugi::xml_node child = node.first_child()) {
            if (++depth > XmlWalkDetail::MaxDepth)
                XmlWalkDetail::tooDeep(rootName);
            node = child;
            continue;
        }
        // The node and what lies below it are done: leave it and each ancestor without a next sibling.
        for (;;) {
            leave(node);
            if (const pugi::xml_node next = node.next_sibling()) {
                node = next;
                break;
            }
            node = node.parent();
            --depth;
            if (node == root)
                return;
        }
    }
}

template <class T> class XmlDocumentWalk {
public:
    struct Setup {
        std::vector<const char*> names;         // the elements gathered, by slot
        const XmlWalkedParts* read = nullptr;   // the items read as walked (one of the names), or none
        XmlRepeatCheck::Counted counted = nullptr; // isWalkedPart<*read>
        void (*readItem)(T& record, pugi::xml_node element) = nullptr;
        const char* document = "the document"; // for the attribute check's errors
        const char* root = "";                 // the document element's name, for the depth's
    };

    // The items read as the walk went: from the first found, in order, until one was refused.
    struct Reads {
        bool wanted = false;
        QList<T> records;
        std::exception_ptr failure; // what reading the next one threw; no further one is read
        size_t partsLookedAt = 0;   // the parts their reader checked (XmlRepeatCheck)
    };

    struct Gathered {
        std::vector<std::vector<pugi::xml_node>> found; // by slot
        size_t leftToReaders = 0; // elements whose attributes the walk left to the item reader
        Reads reads;
        std::vector<pugi::xml_node>& operator[](size_t slot) { return found[slot]; }
        const std::vector<pugi::xml_node>& operator[](size_t slot) const { return found[slot]; }
    };

    explicit XmlDocumentWalk(Setup setup) : m_setup(std::move(setup))
    {
        // The slots grouped by the first letter of their names, in slot order within a letter.
        for (size_t letter = 0; letter < m_byLetter.size(); ++letter) {
            m_byLetter[letter].first = quint16(m_lettered.size());
            for (size_t i = 0; i < m_setup.names.size(); ++i)
                if (static_cast<unsigned char>(m_setup.names[i][0]) == letter)
                    m_lettered.push_back(i);
            m_byLetter[letter].count = quint16(m_lettered.size() - m_byLetter[letter].first);
        }
        m_readSlot = m_setup.read ? slotOf(m_setup.read->item) : m_setup.names.size();
        // By level (1 for an item, 2 on for its parts), the parts that stand below it and a
        // bit for each of their first letters.
        const size_t parts = m_setup.read ? m_setup.read->count() : 0;
        for (size_t i = 0; i < parts; ++i) {
            const XmlWalkedPart& part = m_setup.read->parts[i];
            Below& below = m_below[size_t(part.parent + 2)];
            below.letters |= letterBit(part.name);
            below.parts[below.count++] = {part.name, xmlNamePrefix8(part.name), Level(i + 2), part.checked,
                                          slotOf(part.name) < m_setup.names.size()};
        }
    }

    size_t slotOf(const char* name) const
    {
        for (size_t i = 0; i < m_setup.names.size(); ++i)
            if (std::string_view(m_setup.names[i]) == name)
                return i;
        return m_setup.names.size();
    }

    // With `readItems`, the items of setup.read found are read too (Gathered::reads).
    Gathered gather(pugi::xml_node root, XmlWalkCheck check, bool readItems = false) const
    {
        Gathered gathered = fresh(readItems);
        gatherBelow(XmlTreeSteps::of(root), 1, gathered, check, 0);
        readNew(gathered);
        return gathered;
    }

    // The read items of a walk that left their parts to them; a refusal names the item.
    QList<T> take(Gathered& gathered, QString (*place)(pugi::xml_node, qsizetype)) const
    {
        if (const std::exception_ptr failure = gathered.reads.failure) {
            const qsizetype index = gathered.reads.records.size();
            try {
                std::rethrow_exception(failure);
            } catch (const XmlReadError& error) {
                throw XmlReadError(place(gathered[m_readSlot][size_t(index)], index) + QStringLiteral(": ") + error.message());
            }
        }
        return std::move(gathered.reads.records);
    }

private:
    // What a node is to the check left to the item reader, as the parent of the nodes below: 0 for
    // nothing, 1 for a read item, 2 + i for its part parts[i].
    using Level = quint8;

    // A section with this many children (the devices of a large site) is walked on several threads.
    static constexpr size_t ParallelFrom = 512;
    static constexpr size_t ChildrenPerPart = 64;

    Gathered fresh(bool readItems) const
    {
        Gathered gathered;
        gathered.found.resize(m_setup.names.size());
        gathered.reads.wanted = readItems && m_setup.read;
        return gathered;
    }

    // Gathers the node if it is one of the names, checks its attributes unless they are left to
    // the item reader, and says what it is as a parent.
    Level gatherNode(XmlTreeSteps::Node* node, Gathered& gathered, XmlWalkCheck check, Level parent) const
    {
        // The name first: nearly every node is some other element, and a node without a name has "" here.
        const char* name = XmlTreeSteps::nameOf(node);
        if (name[0] == '\0')
            return 0;
        Level level = 0;
        bool left = false;
        bool gatheredName = true; // whether the name may be one of those gathered
        if (check == XmlWalkCheck::LeavingReadParts && parent != 0 && (m_below[parent].letters & letterBit(name)))
            if (const Part* part = partNamed(m_below[parent], name); part && XmlTreeSteps::isElement(node)) {
                level = part->level;
                left = part->checked;
                gatheredName = part->gathered;
            }
        if (left)
            ++gathered.leftToReaders;
        else
            XmlDocumentText::CheckAttributes(node, m_setup.document);
        const Letter candidates = gatheredName ? m_byLetter[static_cast<unsigned char>(name[0])] : Letter{};
        for (size_t at = candidates.first, end = at + candidates.count; at < end; ++at)
            if (const size_t i = m_lettered[at]; XmlWalkedParts::same(name + 1, m_setup.names[i] + 1)) {
                if (XmlTreeSteps::isElement(node)) {
                    gathered[i].push_back(XmlTreeSteps::handle(node));
                    if (i == m_readSlot)
                        level = 1;
                }
                break;
            }
        return level;
    }

    // A part by level: its name, the name's first eight bytes (xmlNamePrefix8), its own level, and
    // whether its reader checks it.
    struct Part {
        const char* name = nullptr;
        quint64 prefix = 0;
        Level level = 0;
        bool checked = false;
        bool gathered = false; // its name is one of those gathered
    };
    struct Below {
        quint64 letters = 0; // letterBit of each part's name
        size_t count = 0;
        std::array<Part, XmlWalkedParts::Most> parts{};
    };

    static quint64 letterBit(const char* name) { return quint64(1) << (static_cast<unsigned char>(name[0]) & 63); }

    // The part of `below` named `name`, or null; told by the first eight bytes (a part's name is
    // rarely longer).
    static const Part* partNamed(const Below& below, const char* name)
    {
        const quint64 prefix = xmlNamePrefix8(name);
        for (size_t i = 0; i < below.count; ++i)
            if (const Part& part = below.parts[i];
                prefix == part.prefix && xmlSameAfterPrefix8(prefix, name, part.name))
                return &part;
        return nullptr;
    }

    // Reads the items found since the last call, each under a repeat check, until one is refused.
    void readNew(Gathered& gathered) const
    {
        Reads& reads = gathered.reads;
        if (!reads.wanted || reads.failure || size_t(reads.records.size()) >= gathered[m_readSlot].size())
            return;
        const std::vector<pugi::xml_node>& found = gathered[m_readSlot];
        if (reads.records.capacity() < qsizetype(found.size()))
            reads.records.reserve(std::max(qsizetype(found.size()), 2 * reads.records.capacity()));
        while (size_t(reads.records.size()) < found.size()) {
            try {
                const XmlRepeatCheck repeats(m_setup.counted);
                const pugi::xml_node element = found[size_t(reads.records.size())];
                m_setup.readItem(reads.records.emplace_back(), element);
                reads.partsLookedAt += repeats.count();
            } catch (...) {
                reads.records.removeLast();
                reads.failure = std::current_exception();
                return;
            }
        }
    }

    // Takes over a part's read items after those of `gathered` (all read).
    static void appendReads(Gathered& gathered, Gathered& part)
    {
        Reads& reads = gathered.reads;
        if (!reads.wanted || reads.failure)
            return;
        reads.records.append(std::move(part.reads.records));
        reads.failure = part.reads.failure;
        reads.partsLookedAt += part.reads.partsLookedAt;
    }

    static bool hasManyChildren(const XmlTreeSteps::Node* node)
    {
        size_t count = 0;
        for (const XmlTreeSteps::Node* child = node->firstChild; child; child = child->nextSibling)
            if (++count >= ParallelFrom)
                return true;
        return false;
    }

    // Everything below `root` in document order; its children stand at `childDepth`, and `level`
    // is what `root` is to them.
    void gatherBelow(XmlTreeSteps::Node* root, int childDepth, Gathered& gathered, XmlWalkCheck check, Level level) const
    {
        constexpr int MaxDepth = XmlWalkDetail::MaxDepth;
        XmlTreeSteps::Node* node = root->firstChild;
        if (node && childDepth > MaxDepth)
            XmlWalkDetail::tooDeep(m_setup.root);
        int depth = childDepth;
        std::array<Level, MaxDepth + 1> levels{}; // by depth, what the node there is to its children
        levels[depth - 1] = level;
        while (node) {
            // The walk waits on memory, node after node: the next sibling is fetched while the
            // children are walked.
            if (node->nextSibling)
                __builtin_prefetch(node->nextSibling);
            levels[depth] = gatherNode(node, gathered, check, levels[depth - 1]);
            if (node->firstChild) {
                if (depth + 1 > MaxDepth)
                    XmlWalkDetail::tooDeep(m_setup.root);
                if (depth == 1 && hasManyChildren(node)) {
                    gatherChildren(node, depth + 1, gathered, check, levels[depth]);
                } else {
                    node = node->firstChild;
                    ++depth;
                    continue;
                }
            }
            while (node && node != root && !node->nextSibling) {
                node = node->parent;
                --depth;
            }
            if (!node || node == root)
                break;
            node = node->nextSibling;
        }
    }

    // The children of a long section and what lies below them, in parts read side by side and put
    // together in document order.
    void gatherChildren(XmlTreeSteps::Node* parent, int childDepth, Gathered& gathered, XmlWalkCheck check, Level level) const
    {
        std::vector<XmlTreeSteps::Node*> children;
        for (XmlTreeSteps::Node* child = parent->firstChild; child; child = child->nextSibling)
            children.push_back(child);
        std::vector<Gathered> parts((children.size() + ChildrenPerPart - 1) / ChildrenPerPart);
        ParallelRead::forEachIndex(
            parts.size(),
            [&](size_t at) {
                parts[at] = fresh(gathered.reads.wanted);
                const size_t end = std::min(children.size(), (at + 1) * ChildrenPerPart);
                if (gathered.reads.wanted)
                    parts[at].reads.records.reserve(qsizetype(end - at * ChildrenPerPart));
                for (size_t i = at * ChildrenPerPart; i < end; ++i) {
                    gatherBelow(children[i], childDepth + 1, parts[at], check, gatherNode(children[i], parts[at], check, level));
                    readNew(parts[at]);
                }
            },
            1);
        // The items found before the section come first.
        readNew(gathered);
        qsizetype records = gathered.reads.records.size();
        for (const Gathered& found : parts)
            records += found.reads.records.size();
        gathered.reads.records.reserve(records);
        for (Gathered& found : parts) {
            for (size_t i = 0; i < found.found.size(); ++i)
                gathered[i].insert(gathered[i].end(), found[i].begin(), found[i].end());
            gathered.leftToReaders += found.leftToReaders;
            appendReads(gathered, found);
        }
    }

    Setup m_setup;
    // By first letter, the slots whose names begin with it: most elements are told apart at once.
    struct Letter {
        quint16 first = 0;
        quint16 count = 0;
    };
    std::array<Letter, 256> m_byLetter{};
    std::vector<size_t> m_lettered;
    size_t m_readSlot;
    std::array<Below, XmlWalkedParts::Most + 2> m_below{}; // by level, the parts below it
};

} // namespace Model::Serialization
