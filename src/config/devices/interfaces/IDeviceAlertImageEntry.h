#pragma once
// The alert image a sign's screen shows for one alert-image category.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDeviceAlertImageEntry : public virtual GUI::IQivViewModelBase {
public:
    using ImagePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImage>;
    using CategoryPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImageCategory>;

    virtual IMorv* ParentSystem() = 0;
    /// 0 for none.
    QIV_INTERFACE_PROPERTY(qint32, CategoryID)
    QIV_INTERFACE_PROPERTY(CategoryPtr, Category)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, AlertImageID)
    QIV_INTERFACE_PROPERTY(ImagePtr, Image)
    /// The root's images of the entry's category, looked up on every call.
    virtual QList<ImagePtr> PotentialImages() = 0;
    QIV_PROPERTY_NAME(PotentialImages)
};

} // namespace ConfigurationObjects::Devices::Interfaces
