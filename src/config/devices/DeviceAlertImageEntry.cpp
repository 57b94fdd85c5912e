/*
 * Pairs a category ID with an optional image ID and resolves both by searching the root's lists.
 * No resolved object is kept, so a lookup gives null once its ID has left the list or when there
 * is no root. The object setters reduce their argument to an ID and pass it to the ID setters.
 */
#include "config/devices/DeviceAlertImageEntry.h"

#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "core/IMorv.h"

namespace ConfigurationObjects::Devices {

DeviceAlertImageEntry::DeviceAlertImageEntry(IMorv* parentSystem, qint32 categoryID, std::optional<qint32> alertImageID)
    : m_CategoryID(categoryID), m_AlertImageID(alertImageID), m_parentSystem(parentSystem)
{
}

DeviceAlertImageEntry::CategoryPtr DeviceAlertImageEntry::Category()
{
    if (!m_parentSystem)
        return nullptr;
    for (const auto& category : m_parentSystem->AlertImageCategories()) {
        if (category && category->ID() == m_CategoryID)
            return category;
    }
    return nullptr;
}

// A null category becomes ID 0 because the category ID, unlike the image ID, has no empty state.
void DeviceAlertImageEntry::SetCategory(const CategoryPtr& value) { SetCategoryID(value ? value->ID() : 0); }

DeviceAlertImageEntry::ImagePtr DeviceAlertImageEntry::Image()
{
    if (!m_parentSystem || !m_AlertImageID)
        return nullptr;
    for (const auto& image : m_parentSystem->AlertImages()) {
        // Only the image ID is matched; the image's own category is not compared with
        // m_CategoryID.
        if (image && image->ID() == *m_AlertImageID)
            return image;
    }
    return nullptr;
}

void DeviceAlertImageEntry::SetImage(const ImagePtr& value) { SetAlertImageID(value ? std::optional<qint32>(value->ID()) : std::nullopt); }

QList<DeviceAlertImageEntry::ImagePtr> DeviceAlertImageEntry::PotentialImages()
{
    QList<ImagePtr> images;
    if (!m_parentSystem)
        return images;
    for (const auto& image : m_parentSystem->AlertImages()) {
        if (image && image->CategoryID() == m_CategoryID)
            images.append(image);
    }
    return images;
}

QString DeviceAlertImageEntry::DisplayString() { return QStringLiteral("Alert Image Entry: %1").arg(m_CategoryID); }

std::shared_ptr<DeviceAlertImageEntry> DeviceAlertImageEntry::Clone()
{
    // The copy gets the same root pointer and both IDs, so it resolves against the same lists.
    return DeepCopy<DeviceAlertImageEntry>(
        [this] { return std::make_shared<DeviceAlertImageEntry>(m_parentSystem, m_CategoryID, m_AlertImageID); });
}

} // namespace ConfigurationObjects::Devices

#include "moc_DeviceAlertImageEntry.cpp"
