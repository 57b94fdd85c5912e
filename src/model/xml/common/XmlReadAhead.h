#pragma once
// Elements of a document read straight from its text before the text is parsed, each left in the
// text the parser gets as an empty element of its name, a stand-in, at the place it stood. A
// large site's zones are most of its text: read this way they cost a fraction of a parse and a
// walk over a tree. Their reader takes the element read ahead for each stand-in it meets.
//
//   auto ahead = XmlReadAheadOf<Zone>::Of(text, ...); // the zones read, the text with stand-ins
//   const XmlReadAhead::Scope open(ahead.get());     // on this thread (and ParallelRead's helpers)
//   ... parse ahead->text(), read it: the zone reader asks XmlReadAheadOf<Zone>::Open() ...
//   if (!ahead->allTaken()) ...                      // read the original text instead
//
// A stand-in is known by the place of its name in the text parsed (pugixml's offset of the
// node): an element at that place is one the parser made of the stand-in there, so the element
// read ahead stood at the same place in the document, among the same elements. Each is taken
// once; a read that took fewer than there are, or one twice, did not read the document as the
// parse of the original text would have, and its result is not used.
#include "model/records/TransferLimits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlReadAhead {
public:
    XmlReadAhead(const XmlReadAhead&) = delete;
    XmlReadAhead& operator=(const XmlReadAhead&) = delete;

    const char* elementName() const { return m_elementName; }
    std::size_t size() const { return m_standIns.size(); }
    // The document with a stand-in ("<Zone/>") for each element read ahead, and what the scan of
    // it for XmlDocumentText::Parse found (the elements' own bytes were checked as they were read).
    QByteArrayView text() const { return m_text; }
    // The same text for a parse in place (XmlDocumentText::ParseInPlace), which may change it:
    // nothing reads it as it was afterwards.
    QByteArray& textToParse() { return m_text; }
    const TransferLimits::Utf8Scan& scan() const { return m_scan; }

    // The index of the element read ahead for `element`, taken now; -1 when `element` is no
    // stand-in (an element the text holds as it stood, read from the tree), or its element was
    // taken before (the read is then not used: see allTaken()).
    qsizetype take(pugi::xml_node element) const;
    // Whether every element read ahead was taken, none of them twice.
    bool allTaken() const;

    // The read-ahead open on this thread, or null.
    static const XmlReadAhead* current() { return s_open ? s_open->m_ahead : nullptr; }
    // Opens a read-ahead on this thread for its lifetime (null: none).
    class Scope {
    public:
        explicit Scope(const XmlReadAhead* ahead) : m_ahead(ahead), m_outer(s_open) { s_open = this; }
        ~Scope() { s_open = m_outer; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class XmlReadAhead;
        const XmlReadAhead* m_ahead;
        Scope* m_outer;
        // The stand-in after the one this thread took last: a thread reads its stand-ins in
        // document order, so it is nearly always the next one asked for.
        std::size_t m_next = 0;
    };

protected:
    // `standIns`: the offsets of the stand-ins' names in `text`, ascending.
    XmlReadAhead(const char* elementName, QByteArray text, const TransferLimits::Utf8Scan& scan, std::vector<std::size_t> standIns);

    // The steps of reading elements ahead (XmlReadAheadOf::Of) in a copy of the text, in place,
    // while the text around them moves down over what they took: an element is no shorter than
    // its stand-in, so what moves never overtakes what is still to be read.
    //
    // The next "<name" from `from` followed by what may follow an element's name; null for none.
    static char* nextElement(char* from, const char* end, const char* name, std::size_t nameLength);
    // The bytes from `found` up to `at` (and the one there) as `original` holds them: what a read
    // that gave up had ended in place.
    static void putBack(char* found, const char* at, const char* end, const char* original);
    // Moves the text from `copied` up to `found` down to `written`, and a stand-in after it: where
    // the stand-in's name now stands, and the end of what is written.
    static std::size_t writeStandIn(char* begin, char*& written, const char* copied, const char* found, const char* name,
                                    std::size_t nameLength);
    // Moves the rest of the text down and gives back what it no longer takes: the scan of the
    // text made, none when the parse would look at its bytes differently.
    static std::optional<TransferLimits::Utf8Scan> finish(QByteArray& cut, char* written, const char* copied);

private:
    const char* m_elementName;
    QByteArray m_text;
    TransferLimits::Utf8Scan m_scan;
    std::vector<std::size_t> m_standIns;
    std::unique_ptr<std::atomic<bool>[]> m_taken; // by stand-in
    mutable std::atomic<bool> m_failed{false};    // one was asked for twice
    // Asked for by every zone reader: one load in the initial-exec model (see XmlRepeatCheck).
    __attribute__((tls_model("initial-exec"))) static inline thread_local Scope* s_open = nullptr;
};

} // namespace Model::Serialization
