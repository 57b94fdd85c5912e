#pragma once
// A screen of a visual information sign.

#include "core/IQivViewModelBase.h"

#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IVisScreen : public virtual GUI::IQivViewModelBase {
public:
    // Zones: a sign group has as many zones as the highest zone its displays' screens show.
    /// The sign zone the screen shows; none when unset.
    virtual std::optional<qint32> ZoneID() { return std::nullopt; }
    // Device texts: the sign's summary line lists the screens' display IDs.
    /// The display the screen is shown on; none when unset.
    virtual std::optional<qint32> DisplayID() { return std::nullopt; }
};

} // namespace ConfigurationObjects::Devices::Interfaces
