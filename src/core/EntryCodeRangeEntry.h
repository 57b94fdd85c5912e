#pragma once
// One range of ordinary entry codes, both ends included.

#include <QtGlobal>

namespace ConfigurationObjects {

class EntryCodeRangeEntry {
public:
    constexpr EntryCodeRangeEntry(qint32 start, qint32 end) : m_start(start), m_end(end) {}
    constexpr qint32 EntryCodeStart() const { return m_start; }
    constexpr qint32 EntryCodeEnd() const { return m_end; }
    constexpr bool Contains(qint32 code) const { return code >= m_start && code <= m_end; }

private:
    qint32 m_start;
    qint32 m_end;
};

} // namespace ConfigurationObjects
