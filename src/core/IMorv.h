#pragma once
// The configuration root as other parts of the console see it. The root (`Morv`) implements it.
//
// Only the members that callers need so far are here; each later caller adds what it uses. The
// collections are snapshots in configuration order, handed out as configuration objects so that
// generic machinery (the uniqueness rule of the annotations) can look into them by name.

#include "core/IQivViewModelBase.h"

#include <QMetaType>

namespace ConfigurationObjects {

class IMorv {
public:
    virtual ~IMorv() = default;

    /// Every controller of the configuration, the local one included.
    virtual GUI::ViewModelList Controllers() = 0;
    /// Every event of the configuration.
    virtual GUI::ViewModelList Events() = 0;
    /// Every object that has IPv4 addresses (controllers and devices); each exposes its addresses
    /// as the property `AllIpAddresses`.
    virtual GUI::ViewModelList IPv4Devices() = 0;
};

} // namespace ConfigurationObjects

Q_DECLARE_METATYPE(ConfigurationObjects::IMorv*)
