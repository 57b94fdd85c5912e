// The root's allocators: the numbering rules over this root's own lists.

#include "config/root/Morv.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/root/MorvNumbering.h"
#include "config/root/SaveIndex.h"
#include "core/ChangeCount.h"

#include <algorithm>
#include <limits>

namespace ConfigurationObjects {

using Rules = MorvNumbering;
using Kind = MorvNumbering::Kind;

qint32 Morv::NextActionID() { return Rules::NextActionID(*this); }
qint32 Morv::NextDeviceID()
{
    // Outside a batch, or with a device that cannot tell of a change of its ID, the list is read
    // whole. The largest ID in use plus one, as the rule gives it, unless the top is reached.
    if (m_deviceBatchDepth == 0 || m_unwatchedDevices)
        return Rules::NextID(*this, Kind::Device);
    // Reading an unnumbered device's ID numbers it, which asks here again: the devices read are
    // counted only once each has its number.
    qint64 largest = m_largestCountedDeviceID;
    bool counting = true;
    for (qsizetype index = m_deviceIDsCounted; index < m_deviceList.size(); ++index) {
        const DevicePtr device = m_deviceList.at(index);
        const qint32 id = device ? device->ID() : 0;
        largest = std::max<qint64>(largest, id);
        counting = counting && id > 0;
        if (counting) {
            m_largestCountedDeviceID = std::max<qint64>(m_largestCountedDeviceID, id);
            m_deviceIDsCounted = index + 1;
        }
    }
    if (largest < std::numeric_limits<qint32>::max())
        return qint32(largest + 1);
    return Rules::NextID(*this, Kind::Device);
}

void Morv::forgetCountedDeviceIDs()
{
    m_largestCountedDeviceID = 0;
    m_deviceIDsCounted = 0;
}
qint32 Morv::NextEventID() { return Rules::NextID(*this, Kind::Event); }
qint32 Morv::NextGlobalActionID() { return Rules::NextID(*this, Kind::GlobalAction); }
qint32 Morv::NextScheduledActionID() { return Rules::NextID(*this, Kind::ScheduledAction); }
qint32 Morv::NextAnnouncementClassID(const IAnnouncementClass* asking) { return Rules::NextAnnouncementClassID(*this, asking); }
qint32 Morv::NextZoneGroupID() { return Rules::NextID(*this, Kind::ZoneGroup); }
qint32 Morv::NextTakeID() { return Rules::NextID(*this, Kind::Take); }
qint32 Morv::NextEmailListID() { return Rules::NextID(*this, Kind::EmailList); }
qint32 Morv::NextPasswordID() { return Rules::NextID(*this, Kind::Password); }
qint32 Morv::NextGroupID() { return Rules::NextID(*this, Kind::Group); }
qint32 Morv::NextImageID() { return Rules::NextID(*this, Kind::Image); }
qint32 Morv::NextAlertImageCategoryID() { return Rules::NextID(*this, Kind::AlertImageCategory); }
qint32 Morv::NextEntryCode() { return Rules::NextEntryCode(*this, m_entryCodes); }
qint32 Morv::NextPromptEntryCode() { return Rules::NextPromptEntryCode(m_entryCodes); }
qint32 Morv::NextTemplateID() { return Rules::NextID(*this, Kind::Template); }
qint32 Morv::NextSystemID() { return Rules::NextID(*this, Kind::System); }
qint32 Morv::NextTelephoneTemplateID() { return Rules::NextID(*this, Kind::TelephoneTemplate); }
qint32 Morv::NextSIPExtensionID() { return Rules::NextID(*this, Kind::SIPExtension); }
qint32 Morv::NextTouchMicTemplateID() { return Rules::NextID(*this, Kind::TouchMicTemplate); }
qint32 Morv::GetNextToneTemplateID() { return Rules::NextID(*this, Kind::ToneTemplate); }
qint32 Morv::NextBundleNumber(IDevice& device) { return Rules::NextBundleNumber(*this, device); }
bool Morv::BundleExists(qint32 bundle, qint32 systemNumber) { return Rules::BundleExists(*this, bundle, systemNumber); }
// While a save writes, the numbers in use come from its index (SaveIndex.h says why); otherwise
// from the standing one, unless a listed device cannot tell of its changes: then from a new one.
std::shared_ptr<SaveIndex> Morv::numbersInUse()
{
    if (m_saveIndex)
        return std::shared_ptr<SaveIndex>(m_saveIndex.get(), [](SaveIndex*) {});
    if (!m_numbersInUse || m_unwatchedDevices)
        m_numbersInUse = std::make_shared<SaveIndex>();
    return m_numbersInUse;
}
std::optional<qint32> Morv::NextMicNumber() { return numbersInUse()->NextMicNumber(*this); }
std::optional<qint32> Morv::NextVirtualMicNumber() { return numbersInUse()->NextVirtualMicNumber(*this); }
std::optional<qint32> Morv::NextBrantisAmpFrameNumber(qint32 id) { return numbersInUse()->NextFrameNumber(*this, id, false); }
std::optional<qint32> Morv::NextBrantisBridgeFrameNumber(qint32 id) { return numbersInUse()->NextFrameNumber(*this, id, true); }
qint32 Morv::NextZoneNumber(qint32 start, qint32 count, const IDevice* asking)
{
    // A search for no numbers answers the number after `start` whoever holds which: it runs for
    // what it does on the way (it numbers the unnumbered devices and reads every list of zones).
    // One that did nothing, with nothing announced since, would do nothing again.
    if (count <= 0 && m_zoneSearchIdleAt == GUI::ChangeCount())
        return qint32(std::min(qint64(start) + 1, qint64(std::numeric_limits<qint32>::max())));
    const quint64 before = GUI::ChangeCount();
    const qint32 number = Rules::NextZoneNumber(*this, start, count, asking);
    if (count <= 0 && GUI::ChangeCount() == before)
        m_zoneSearchIdleAt = before;
    return number;
}
bool Morv::IpExists(const QString& address) { return Rules::IpExists(*this, address); }
std::optional<QString> Morv::NextIPAddress() { return Rules::NextIPAddress(*this); }
void Morv::ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress)
{
    Rules::ChangeLocalSystemIpAddress(*this, oldAddress, newAddress);
}
bool Morv::ValidateOutgoing() { return Rules::ValidateOutgoing(*this); }

} // namespace ConfigurationObjects
