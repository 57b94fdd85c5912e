#pragma once
// The systems one stand-by controller watches, edited as one object.

#include "config/controllers/IRemoteMorvSystem.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <memory>

namespace ConfigurationObjects::Interfaces {

class ISkerritConfig : public virtual GUI::IQivViewModelBase {
public:
    using SystemPtr = std::shared_ptr<IRemoteMorvSystem>;

    QIV_INTERFACE_PROPERTY(SystemPtr, CurrentlySelectedRemoteSystem)
    virtual GUI::RelayCommand& AddRemoteSystemCommand() = 0;
    virtual GUI::RelayCommand& RemoveRemoteSystemCommand() = 0;
    virtual const GUI::ReadOnlyObservableList<SystemPtr>& RemoteSystems() const = 0;
};

} // namespace ConfigurationObjects::Interfaces
