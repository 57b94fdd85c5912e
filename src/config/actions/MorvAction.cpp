#include "config/actions/MorvAction.h"

#include "core/IMorv.h"

namespace ConfigurationObjects {

MorvAction::MorvAction(IMorv* system, Interfaces::IActionOwner* parent) : m_system(system), m_parent(parent) {}

qint32 MorvAction::ID()
{
    if (m_id == 0 && m_system) {
        m_id = -1;
        m_id = m_system->NextActionID();
    }
    return m_id;
}

} // namespace ConfigurationObjects
