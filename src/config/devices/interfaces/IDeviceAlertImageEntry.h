#pragma once
// The alert image a sign's screen shows for one alert-image category.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"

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
    virtual qint32 CategoryID() = 0;
    virtual void SetCategoryID(qint32 value) = 0;
    virtual CategoryPtr Category() = 0;
    virtual void SetCategory(const CategoryPtr& value) = 0;
    virtual std::optional<qint32> AlertImageID() = 0;
    virtual void SetAlertImageID(const std::optional<qint32>& value) = 0;
    virtual ImagePtr Image() = 0;
    virtual void SetImage(const ImagePtr& value) = 0;
    /// The root's images of the entry's category, looked up on every call.
    virtual QList<ImagePtr> PotentialImages() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
