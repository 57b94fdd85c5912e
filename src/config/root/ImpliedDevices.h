#pragma once
// The devices a system implies rather than the operator configures: the controller's sound card
// and its stand-by partner's, the controller's telephone interface and logic unit, and a sound
// card for each telephone interface the operator added. They are told apart by their owner ID.
#include <QtGlobal>

namespace ConfigurationObjects {

class IMorv;

class ImpliedDevices {
public:
    ImpliedDevices() = delete;

    /// Owner IDs of what the local controller and its stand-by partner imply.
    static constexpr qint32 LocalSystemOwner = -1;
    static constexpr qint32 PartnerOwner = -2;

    /// Adds the implied devices the root lacks and removes those that no longer apply, through the
    /// root's own add and remove operations; devices that exist are not changed. With no sound card
    /// at most one implied sound card goes per call.
    static void FillOutDevices(IMorv& root);
};

} // namespace ConfigurationObjects
