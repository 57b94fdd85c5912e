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
    const auto found = std::lower_bound(m_standIns.begin(), m_standIns.end(), std::size_t(offset));
    if (offset < 0 || found == m_standIns.end() || *found != std::size_t(offset)
        || m_taken[std::size_t(found - m_standIns.begin())].exchange(true, std::memory_order_relaxed)) {
        m_failed.store(true, std::memory_order_relaxed);
        return -1;
    }
    m_takenCount.fetch_add(1, std::memory_order_relaxed);
    return qsizetype(found - m_standIns.begin());
}

bool XmlReadAhead::allTaken() const
{
    return !m_failed.load(std::memory_order_relaxed) && m_takenCount.load(std::memory_order_relaxed) == m_standIns.size();
}

} // namespace Model::Serialization
