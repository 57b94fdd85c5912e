#pragma once
// The elements of one name read ahead of the parse (XmlReadAhead) into records of type T:
//
//   auto ahead = XmlReadAheadOf<Zone>::Of(text, zoneName, [](char*& at, const char* end, Zone& zone) {
//       return ...;  // reads the element from just after its name (XmlPlainText), `at` past it
//   });
//   // its reader, meeting an element of that name:
//   if (const auto* open = XmlReadAheadOf<Zone>::Open(zoneName); open && open->TakeInto(element, zone))
//       return;
#include "model/xml/common/XmlReadAhead.h"
#include "model/xml/common/XmlRepeatCheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>
#include <memory>
#include <vector>

namespace Model::Serialization {

template <class T> class XmlReadAheadOf : public XmlReadAhead {
public:
    // The elements named `name` in `text` that `read(at, end, record)` reads: from `at`, just after
    // the element's name, in place, true with `at` past the element; false leaves the element in
    // the text for its reader to read from the tree. None when none was read, or when the text's
    // bytes would parse differently (XmlReadAhead::finish). `name` is the one the reader asks
    // Open() with: the same pointer.
    template <class Read> static std::unique_ptr<XmlReadAheadOf> Of(QByteArrayView text, const char* name, Read read)
    {
        QByteArray cut = text.toByteArray(); // terminated, as XmlPlainText reads it
        char* const begin = cut.data();
        const char* const end = begin + cut.size();
        const std::size_t nameLength = std::strlen(name);
        std::vector<std::size_t> standIns;
        Records records;
        char* written = begin;      // the text with stand-ins ends here
        const char* copied = begin; // the text up to here is there
        for (char* found = nextElement(begin, end, name, nameLength); found; found = nextElement(found, end, name, nameLength)) {
            char* at = found + 1 + nameLength;
            if (!read(at, end, records.add())) {
                records.dropLast();
                putBack(found, at, end, text.data() + (found - begin));
                ++found;
                continue;
            }
            standIns.push_back(writeStandIn(begin, written, copied, found, name, nameLength));
            copied = found = at;
        }
        if (standIns.empty())
            return nullptr;
        const std::optional<TransferLimits::Utf8Scan> scan = finish(cut, written, copied);
        if (!scan)
            return nullptr;
        return std::unique_ptr<XmlReadAheadOf>(new XmlReadAheadOf(name, std::move(cut), *scan, std::move(standIns), std::move(records)));
    }

    // The elements named `name` read ahead on this thread, if any.
    static const XmlReadAheadOf* Open(const char* name)
    {
        const XmlReadAhead* const ahead = current();
        return ahead && ahead->elementName() == name ? static_cast<const XmlReadAheadOf*>(ahead) : nullptr;
    }

    // The record read ahead for the stand-in `element`, moved into `record`; false when `element`
    // is no stand-in (an element left in the text), or its record was taken before (the read is
    // then not used).
    bool TakeInto(pugi::xml_node element, T& record) const
    {
        const qsizetype index = take(element);
        if (index < 0)
            return false;
        record = std::move(m_records.at(std::size_t(index)));
        // Its attributes were looked at when it was read, as its reader looks at an element's.
        if (XmlRepeatCheck* const check = XmlRepeatCheck::current())
            check->lookedAt(element);
        return true;
    }

private:
    // The records by stand-in, in blocks that stay where they are as more are added.
    class Records {
    public:
        T& add()
        {
            if (m_blocks.empty() || m_blocks.back().size() == BlockSize)
                m_blocks.emplace_back().reserve(BlockSize);
            return m_blocks.back().emplace_back();
        }
        void dropLast() { m_blocks.back().pop_back(); }
        T& at(std::size_t index) { return m_blocks[index / BlockSize][index % BlockSize]; }

    private:
        static constexpr std::size_t BlockSize = 1024;
        std::vector<std::vector<T>> m_blocks;
    };

    XmlReadAheadOf(const char* name, QByteArray text, const TransferLimits::Utf8Scan& scan, std::vector<std::size_t> standIns,
                   Records records)
        : XmlReadAhead(name, std::move(text), scan, std::move(standIns)), m_records(std::move(records))
    {
    }

    mutable Records m_records; // each moved out when taken, once
};

} // namespace Model::Serialization
