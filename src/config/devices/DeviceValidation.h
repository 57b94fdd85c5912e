#pragma once
// The check a device passes before it is saved: first the rules of its type, in the order the
// table gives them, then the rules every device follows (frame number and handle, room number,
// bundles, mic numbers, addresses). Only the first failure is answered; the operator mends one
// problem at a time.
//
// UI thread only. The check reads the root's lists while it walks them; reading a device's numbers
// may allocate the ones it lacks, and a transmitter that waits for a free bundle asks again.

#include "core/annotations/ValidationResult.h"
#include "logging/LocatedException.h"

namespace ConfigurationObjects::Devices {

class Device;

class DeviceValidation {
public:
    DeviceValidation() = delete;

    /// A rule that failed by fault rather than by finding a problem. The message is
    /// "Validation Error: " and the fault's own message; the full detail goes to the log.
    class Error : public Logging::LocatedException {
    public:
        using LocatedException::LocatedException;
    };

    /// The first rule `device` breaks; none when it breaks none. Throws Error.
    static GUI::DataAnnotations::ValidationResultPtr Validate(Device& device);

    /// The largest frame number a frame may have (eight handles per frame, 512 per system).
    static constexpr qint32 MaxFrameNumber = 64;
    /// The largest bundle number a transmitter may carry.
    static constexpr qint32 MaxBundleNumber = 65535;
};

} // namespace ConfigurationObjects::Devices
