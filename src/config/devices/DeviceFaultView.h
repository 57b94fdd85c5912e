#pragma once
// How a device reads the system's active faults: which concern it, whether it is reachable, and
// the texts its fault column shows. Pure rules over the fault list and a few facts of the device,
// so the device and the tests share them.

#include "config/faults/DisplayFault.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class DeviceFaultView {
public:
    DeviceFaultView() = delete;

    using FaultPtr = std::shared_ptr<DisplayFault>;

    /// What the rules need to know of the device.
    struct Facts {
        qint64 ID = 0;
        bool IsDigitalMicStation = false;
        /// The mic number of input 1.
        std::optional<qint32> MicNumber;
        bool IsDante = false;
        std::optional<qint32> OwnerDeviceID;
    };

    /// Faults raised by the device's ID; then, for a paging station, the station faults by its mic
    /// number; then the Dante-module faults naming its ID. A fault meeting two rules is listed twice.
    static QList<FaultPtr> FaultsOf(const QList<FaultPtr>& faults, const Facts& device);
    /// False at the first fault saying the device is unreachable.
    static bool IsOnline(const QList<FaultPtr>& faults, const Facts& device);
    /// Every fault on its own lines; "No Current Faults" for none.
    static QString ExpandedFaultString(const QList<FaultPtr>& faults, const QLocale& locale = QLocale());

    /// The icon-font glyphs of the fault and disabled columns.
    static constexpr char16_t FaultGlyph = u'\uEDAE';
    static constexpr char16_t DisabledGlyph = u'\uF140';
};

} // namespace ConfigurationObjects::Devices
