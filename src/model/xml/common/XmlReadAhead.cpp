#include "model/xml/common/XmlReadAhead.h"

#include <algorithm>
#include <cstring>

namespace Model::Serialization {

XmlReadAhead::XmlReadAhead(const char* elementName, QByteArray text, const TransferLimits::Utf8Scan& scan,
                           std::vector<std::size_t> standIns)
    : m_elementName(elementName), m_text(std::move(text)), m_scan(scan), m_standIns(std::move(standIns)),
      m_taken(std::make_unique<std::atomic<bool>[]>(m_standIns.size()))
{
    for (std::size_t i = 0; i < m_standIns.size(); ++i)
        m_taken[i].store(false, std::memory_order_relaxed);
}

char* XmlReadAhead::nextElement(char* from, const char* end, const char* name, std::size_t nameLength)
{
    for (char* at = from; (at = static_cast<char*>(std::memchr(at, '<', std::size_t(end - at)))); ++at)
        // Most elements are told apart by their first letter, without a call.
        if (std::size_t(end - at) > nameLength && at[1] == name[0] && std::memcmp(at + 1, name, nameLength) == 0) {
            // The name must end here, so a search for Zone passes over <Zones> but takes <Zone>,
            // <Zone/> and <Zone ID="1">.
            const char* after = at + 1 + nameLength;
            if (after == end || *after == ' ' || *after == '/' || *after == '>')
                return at;
        }
    return nullptr;
}

void XmlReadAhead::putBack(char* found, const char* at, const char* end, const char* original)
{
    // One byte past the stopping point is restored too, clamped so that a read that stopped at the
    // end copies nothing beyond it.
    std::memcpy(found, original, std::size_t(std::min(at + 1, end) - found));
}

std::size_t XmlReadAhead::writeStandIn(char* begin, char*& written, const char* copied, const char* found, const char* name,
                                       std::size_t nameLength)
{
    std::memmove(written, copied, std::size_t(found - copied));
    written += found - copied;
    const std::size_t standIn = std::size_t(written - begin) + 1;
    *written++ = '<';
    std::memcpy(written, name, nameLength);
    written += nameLength;
    *written++ = '/';
    *written++ = '>';
    return standIn;
}

std::optional<TransferLimits::Utf8Scan> XmlReadAhead::finish(QByteArray& cut, char* written, const char* copied)
{
    const char* const end = cut.constData() + cut.size();
    std::memmove(written, copied, std::size_t(end - copied));
    // The new length needs the old end, so the tail is moved before the cut.
    cut.truncate((written - cut.data()) + (end - copied));
    cut.squeeze(); // most of the text may be gone: what it took goes back to the allocator now
    const TransferLimits::Utf8Scan scan = TransferLimits::ScanUtf8(cut, true);
    if (scan.invalidAt >= 0 || scan.forbiddenAt >= 0 || scan.whiteSpaceControls)
        return std::nullopt;
    return scan;
}

qsizetype XmlReadAhead::take(pugi::xml_node element) const
{
    const std::ptrdiff_t offset = element.offset_debug();
    if (offset < 0)
        return -1;
    const auto isAt = [&](std::size_t index) { return index < m_standIns.size() && m_standIns[index] == std::size_t(offset); };
    Scope* const scope = s_open && s_open->m_ahead == this ? s_open : nullptr;
    std::size_t index = scope ? scope->m_next : m_standIns.size();
    // The scope's guess failed or there is no scope: search by offset, which relies on the
    // ascending order.
    if (!isAt(index))
        index = std::size_t(std::lower_bound(m_standIns.begin(), m_standIns.end(), std::size_t(offset)) - m_standIns.begin());
    if (!isAt(index))
        return -1; // an element of the text as it stood
    if (m_taken[index].exchange(true, std::memory_order_relaxed)) {
        m_failed.store(true, std::memory_order_relaxed);
        return -1;
    }
    if (scope)
        scope->m_next = index + 1;
    return qsizetype(index);
}

bool XmlReadAhead::allTaken() const
{
    if (m_failed.load(std::memory_order_relaxed))
        return false;
    for (std::size_t i = 0; i < m_standIns.size(); ++i)
        if (!m_taken[i].load(std::memory_order_relaxed))
            return false;
    return true;
}

} // namespace Model::Serialization
