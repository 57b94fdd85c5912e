#pragma once
// One configured action.

#include "core/QivViewModelBase.h"

#include <optional>

namespace ConfigurationObjects {

class IMorv;
namespace Interfaces {
class IActionOwner;
}

class MorvAction : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    MorvAction(IMorv* system, Interfaces::IActionOwner* parent);

    qint32 ID();
    std::optional<qint32> EntryCode() const { return m_entryCode; }

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return QString::number(ID()); }

private:
    IMorv* m_system;
    Interfaces::IActionOwner* m_parent;
    qint32 m_id = 0;
    std::optional<qint32> m_entryCode;
};

} // namespace ConfigurationObjects
