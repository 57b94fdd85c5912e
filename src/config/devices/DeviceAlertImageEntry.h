#pragma once
// The alert image a sign's screen shows for one alert-image category. The category and the image
// are kept as IDs and looked up in the root on every read, so they follow the root's lists.
//
// Choosing another image is an edit of the sign: the setters mark the entry dirty and announce the
// change (with the resolved `Category` / `Image`), so that the device the screen belongs to is saved.

#include "config/devices/interfaces/IDeviceAlertImageEntry.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

namespace ConfigurationObjects::Devices {

class DeviceAlertImageEntry : public GUI::QivViewModelBase, public virtual Interfaces::IDeviceAlertImageEntry {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, qint32, CategoryID, CategoryProperty, PotentialImagesProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, AlertImageID, ImageProperty)
    /// "Alert Image Entry: 3".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `parentSystem` is non-owning.
    DeviceAlertImageEntry(IMorv* parentSystem, qint32 categoryID, std::optional<qint32> alertImageID);

    IMorv* ParentSystem() override { return m_parentSystem; }
    /// None when no category of the root has the ID.
    CategoryPtr Category() override;
    /// Stores the category's ID; 0 for none.
    void SetCategory(const CategoryPtr& value) override;
    ImagePtr Image() override;
    /// Stores the image's ID; none for none.
    void SetImage(const ImagePtr& value) override;
    QList<ImagePtr> PotentialImages() override;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    std::shared_ptr<DeviceAlertImageEntry> Clone();

private:
    IMorv* m_parentSystem;
};

} // namespace ConfigurationObjects::Devices
