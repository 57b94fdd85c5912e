#pragma once
// What the global-action input dialog needs of the view model that edits one logic-input slot of a
// global action: commit or discard the slot's edits, the object-level rules, and word of the clear
// command having cleared the slot.

#include "core/annotations/ValidationResult.h"

#include <QList>
#include <QMetaObject>

#include <functional>

class QObject;

namespace Controls {

class IGlobalActionInputViewModel {
public:
    virtual ~IGlobalActionInputViewModel() = default;

    /// Copies the edited slot back into the global action.
    virtual void EndEdit() = 0;
    /// Discards the edits.
    virtual void CancelEdit() = 0;
    /// The failures of the object-level rules (not every property's); empty when the slot is valid.
    virtual QList<GUI::DataAnnotations::ValidationResultPtr> ValidateObject() = 0;
    /// Calls `handler` whenever the clear command has cleared the slot, until `context` goes.
    virtual QMetaObject::Connection SubscribeSlotClear(QObject* context, std::function<void()> handler) = 0;
};

} // namespace Controls
