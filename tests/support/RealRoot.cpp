/*
 * Assembles a small tree from real configuration objects: the root, its local controller, then one
 * device per row, numbered and set up before it joins the root.
 */
#include "support/RealRoot.h"

namespace TestSupport {

RealSite BuildRealRoot(std::initializer_list<RealDevice> devices)
{
    RealSite site;
    site.Root = std::make_shared<ConfigurationObjects::Morv>();
    site.Local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(site.Root.get());
    site.Local->SetDescription(QStringLiteral("Site"));
    site.Root->AddController(site.Local);
    qint32 id = 0;
    for (const auto& row : devices) {
        auto device = std::make_shared<ConfigurationObjects::Devices::Device>(site.Root.get(), row.Type);
        // Counts up before use, so site.Devices[i] has ID i + 1 and a later row can name an
        // earlier one as its owner.
        device->SetID(++id);
        // Tests whether a number was given, not whether it is non-zero; without one the device
        // keeps what its constructor set.
        if (row.MicNumber)
            device->SetMicNumber(row.MicNumber);
        if (row.OwnerDeviceID)
            device->SetOwnerDeviceID(row.OwnerDeviceID);
        site.Root->AddDevice(device);
        site.Devices.append(device);
    }
    // Clears the changes made while building, so a test sees only its own edits.
    site.Root->MarkClean();
    return site;
}

// Const because the RealSite itself stays the same; the voice is added to the controller it points
// to.
std::shared_ptr<ConfigurationObjects::TtsVoice> RealSite::AddVoice(const QString& name) const
{
    auto voice = std::make_shared<ConfigurationObjects::TtsVoice>(Local.get());
    voice->SetName(name);
    Local->AddTtsVoice(voice);
    return voice;
}

} // namespace TestSupport
