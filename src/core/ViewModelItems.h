#pragma once
// The configuration objects among a list's items, in list order: what a list property shows the
// validator and the data form. Items that are none or are no configuration object are left out.

#include "core/QivViewModelBase.h"

#include <memory>

namespace GUI {

template <class Items>
ViewModelList ViewModelItems(const Items& items)
{
    ViewModelList objects;
    for (const auto& item : items) {
        if (auto object = std::dynamic_pointer_cast<QivViewModelBase>(item))
            objects.append(std::move(object));
    }
    return objects;
}

} // namespace GUI
