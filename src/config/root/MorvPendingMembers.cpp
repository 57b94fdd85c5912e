// Root members whose rules belong to the allocators, the reference clean-up and the implied devices
// of the root. Until those land they answer neutral values: no number is handed out (0 or none),
// no bundle exists, nothing is changed. Each is replaced by its full rule, not extended.

#include "config/root/Morv.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZone.h"

namespace ConfigurationObjects {

qint32 Morv::NextActionID() { return 0; }
qint32 Morv::NextDeviceID() { return 0; }
qint32 Morv::NextEventID() { return 0; }
qint32 Morv::NextGlobalActionID() { return 0; }
qint32 Morv::NextScheduledActionID() { return 0; }
qint32 Morv::NextAnnouncementClassID(const IAnnouncementClass*) { return 0; }
qint32 Morv::NextZoneGroupID() { return 0; }
qint32 Morv::NextTakeID() { return 0; }
qint32 Morv::NextEmailListID() { return 0; }
qint32 Morv::NextPasswordID() { return 0; }
qint32 Morv::NextImageID() { return 0; }
qint32 Morv::NextAlertImageCategoryID() { return 0; }
qint32 Morv::NextEntryCode() { return 0; }
qint32 Morv::NextPromptEntryCode() { return 0; }
qint32 Morv::NextTemplateID() { return 0; }
qint32 Morv::NextSystemID() { return 0; }
qint32 Morv::NextTelephoneTemplateID() { return 0; }
qint32 Morv::NextSIPExtensionID() { return 0; }
qint32 Morv::NextTouchMicTemplateID() { return 0; }
qint32 Morv::GetNextToneTemplateID() { return 0; }
qint32 Morv::NextBundleNumber(IDevice&) { return 0; }
bool Morv::BundleExists(qint32, qint32) { return false; }
std::optional<qint32> Morv::NextMicNumber() { return std::nullopt; }
std::optional<qint32> Morv::NextVirtualMicNumber() { return std::nullopt; }
std::optional<qint32> Morv::NextBrantisAmpFrameNumber(qint32) { return std::nullopt; }
std::optional<qint32> Morv::NextBrantisBridgeFrameNumber(qint32) { return std::nullopt; }
qint32 Morv::NextZoneNumber(qint32 start, qint32, const IDevice*) { return start; }
void Morv::ChangeLocalSystemIpAddress(const QString&, const QString&) {}
bool Morv::ValidateOutgoing() { return true; }

IMorv::DevicePtr Morv::makeMicOutputsEntry(const QList<std::shared_ptr<Devices::Interfaces::IZone>>&) { return nullptr; }

} // namespace ConfigurationObjects
