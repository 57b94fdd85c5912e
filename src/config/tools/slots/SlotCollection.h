#pragma once
// The model behind a column of slots, with no items of its own; the typed collections derive from it.

#include "core/QivViewModelBase.h"

namespace ConfigurationObjects::Tools {

class SlotCollection : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    SlotCollection() = default;

    QString DisplayString() override { return QStringLiteral("Slot Collection"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

protected:
    /// Tells the operator that a synchronisation stopped half-way.
    static void reportFailure(const std::exception& failure);
};

} // namespace ConfigurationObjects::Tools
