#include "model/xml/common/XmlReadAhead.h"

#include <algorithm>

namespace Model::Serialization {

XmlReadAhead::XmlReadAhead(const char* elementName, std::vector<std::size_t> standIns)
    : m_elementName(elementName), m_standIns(std::move(standIns)),
      m_taken(std::make_unique<std::atomic<bool>[]>(m_standIns.size()))
{
    for (std::size_t i = 0; i < m_standIns.size(); ++i)
        m_taken[i].store(false, std::memory_order_relaxed);
}

qsizetype XmlReadAhead::take(pugi::xml_node element) const
{
    const std::ptrdiff_t offset = element.offset_debug();
    Scope* const scope = s_open && s_open->m_ahead == this ? s_open : nullptr;
    std::size_t index = scope ? scope->m_next : m_standIns.size();
    if (offset < 0 || index >= m_standIns.size() || m_standIns[index] != std::size_t(offset))
        index = std::size_t(std::lower_bound(m_standIns.begin(), m_standIns.end(), std::size_t(offset)) - m_standIns.begin());
    if (offset < 0 || index == m_standIns.size() || m_standIns[index] != std::size_t(offset))
        return -1; // an element of the text as it stood
    if (m_taken[index].exchange(true, std::memory_order_relaxed)) {
        m_failed.store(true, std::memory_order_relaxed);
        return -1;
    }
    if (scope)
        scope->m_next = index + 1;
    m_takenCount.fetch_add(1, std::memory_order_relaxed);
    return qsizetype(index);
}

bool XmlReadAhead::allTaken() const
{
    return !m_failed.load(std::memory_order_relaxed) && m_takenCount.load(std::memory_order_relaxed) == m_standIns.size();
}

} // namespace Model::Serialization
