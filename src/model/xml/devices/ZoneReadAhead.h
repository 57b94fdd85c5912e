#pragma once
// The zones of a root document read straight from its text, ahead of the parse (XmlReadAhead):
// a large site's zones are three quarters of its text, and a zone written as the writer writes
// it reads from the text in a fraction of what parsing it and walking its tree costs.
//
// Only plain zones are read ahead: a "Zone" start tag of ASCII names and double-quoted values
// without references, one blank between attributes, and children that are plain triggers (their
// four attributes in the written order) and nothing else. Any other zone, or one whose values
// its rows refuse, stays in the text as it stands, and the zone reader reads it from the tree. A
// text with bytes the parse would look at differently (no UTF-8, characters XML forbids, tabs or
// line ends) is not read ahead at all, and neither is one without a plain zone: the reader reads
// the original text and words every refusal as it always has.
#include "model/records/TransferLimits.h"
#include "model/records/Zone.h"
#include "model/xml/common/XmlReadAhead.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <vector>

namespace Model::Serialization {

class ZoneReadAhead : public XmlReadAhead {
public:
    static constexpr char ElementName[] = "Zone";

    // The zones of `text` read, or none (see above); none too for a text without zones.
    static std::unique_ptr<ZoneReadAhead> Of(QByteArrayView text);

    // The document with each zone read ahead made a stand-in "<Zone/>", and what the scan of it
    // for XmlDocumentText::Parse found (the zones' own bytes were checked as they were read).
    QByteArrayView text() const { return m_text; }
    const TransferLimits::Utf8Scan& scan() const { return m_scan; }

    // The zone reader's question: the zones read ahead on this thread, if any.
    static const ZoneReadAhead* Open();
    // The zone read ahead for the stand-in `element`, moved into `zone`; false when `element` is
    // no stand-in (a zone left in the text), or its zone was taken before (the read is then not
    // used).
    bool TakeInto(pugi::xml_node element, ::Model::Zone& zone) const;

private:
    // The zones by stand-in, in blocks that stay where they are as more are added.
    class Zones {
    public:
        ::Model::Zone& add()
        {
            if (m_blocks.empty() || m_blocks.back().size() == BlockSize)
                m_blocks.emplace_back().reserve(BlockSize);
            return m_blocks.back().emplace_back();
        }
        void dropLast() { m_blocks.back().pop_back(); }
        ::Model::Zone& at(std::size_t index) { return m_blocks[index / BlockSize][index % BlockSize]; }

    private:
        static constexpr std::size_t BlockSize = 1024;
        std::vector<std::vector<::Model::Zone>> m_blocks;
    };
    ZoneReadAhead(QByteArray text, const TransferLimits::Utf8Scan& scan, std::vector<std::size_t> standIns, Zones zones);

    QByteArray m_text;
    TransferLimits::Utf8Scan m_scan;
    mutable Zones m_zones; // each moved out when taken, once
};

} // namespace Model::Serialization
