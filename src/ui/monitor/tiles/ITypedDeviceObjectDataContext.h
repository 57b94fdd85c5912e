#pragma once
// A tile bound to one object of type T (an announcement row on the live monitor, the edited action
// on the zone picker) and told which object is selected. SetAttachedObject always announces the
// attachment, even of the object already attached, so that a tile re-reads an object whose state
// changed in place.

#include "ui/monitor/tiles/IDeviceObjectDataContext.h"

#include <memory>

namespace ViewModels::Devices {

template <class T>
class ITypedDeviceObjectDataContext : public IDeviceObjectDataContext {
public:
    using ObjectPtr = std::shared_ptr<T>;

    virtual ObjectPtr AttachedObject() const = 0;
    virtual void SetAttachedObjectValue(const ObjectPtr& value) = 0;
    virtual ObjectPtr SelectedObject() const = 0;
    virtual void SetSelectedObject(const ObjectPtr& value) = 0;

    /// Detaches, then attaches `value`: two notifications even when `value` is attached already.
    void SetAttachedObject(const ObjectPtr& value)
    {
        SetAttachedObjectValue(nullptr);
        SetAttachedObjectValue(value);
    }
};

} // namespace ViewModels::Devices
