/*
 * Matches the system's fault list against the facts of one device to tell which faults belong to
 * it, whether it can be reached, and what its fault text says. The small predicates in the unnamed
 * namespace hold the matching rules, and both the listing and the online check build on them.
 * Nothing is stored between calls, and null entries in the list are skipped throughout.
 */
#include "config/devices/DeviceFaultView.h"

namespace ConfigurationObjects::Devices {

namespace {

// The controller's "device unreachable" fault: type 9, number 10.
constexpr quint16 UnreachableType = 9;
constexpr quint16 UnreachableNumber = 10;

bool isUnreachable(const DisplayFault& fault) { return fault.FaultType() == UnreachableType && fault.FaultNumber() == UnreachableNumber; }

/// Fault types a paging station reports under its mic number: the control line and the station's
/// own supervision (30, 65 to 80).
bool isStationFaultType(quint16 type) { return type == DisplayFault::StationLineFault || type == 30 || (type >= 65 && type <= 80); }

// A device without a mic number matches no fault. Both sides are widened to 64 bits, so a negative
// mic number cannot turn into a large unsigned one and match.
bool namesMic(const DisplayFault& fault, const std::optional<qint32>& mic) { return mic && qint64(fault.FaultNumber()) == qint64(*mic); }

bool isDanteOffline(const DisplayFault& fault, qint64 id)
{
    return fault.FaultType() == DisplayFault::DanteModuleOffline && DisplayFault::SameDevice(fault.FaultNumber(), id);
}

bool raisedUnreachable(const DisplayFault& fault, qint64 id) { return DisplayFault::SameDevice(fault.DeviceID(), id) && isUnreachable(fault); }

QString dateTimeText(const QDateTime& value, const QLocale& locale) { return locale.toString(value, QLocale::ShortFormat); }

} // namespace

QList<DeviceFaultView::FaultPtr> DeviceFaultView::FaultsOf(const QList<FaultPtr>& faults, const Facts& device)
{
    QList<FaultPtr> mine;
    for (const auto& fault : faults) {
        if (fault && DisplayFault::SameDevice(fault->DeviceID(), device.ID))
            mine.append(fault);
    }
    // Station faults carry device ID 0, so only the mic number can tie them to one station.
    if (device.IsDigitalMicStation) {
        for (const auto& fault : faults) {
            if (fault && fault->DeviceID() == 0 && isStationFaultType(fault->FaultType()) && namesMic(*fault, device.MicNumber))
                mine.append(fault);
        }
    }
    for (const auto& fault : faults) {
        if (fault && isDanteOffline(*fault, device.ID))
            mine.append(fault);
    }
    return mine;
}

bool DeviceFaultView::IsOnline(const QList<FaultPtr>& faults, const Facts& device)
{
    for (const auto& fault : faults) {
        if (!fault)
            continue;
        const DisplayFault& f = *fault;
        // This comes before the branches because it holds for a Dante device of any kind: one
        // whose owner is -1 also goes offline by an unreachable fault with its own ID, which its
        // branch below does not look for.
        if (device.IsDante && (isDanteOffline(f, device.ID) || raisedUnreachable(f, device.ID)))
            return false;
        // Only the line fault counts here: with mic number 12, a line fault numbered 12 makes the
        // station offline, while types 30 and 65 to 80 are listed for it but leave it online.
        if (device.IsDigitalMicStation) {
            if ((f.DeviceID() == 0 && f.FaultType() == DisplayFault::StationLineFault && namesMic(f, device.MicNumber)) ||
                raisedUnreachable(f, device.ID))
                return false;
        } else if (device.OwnerDeviceID == -1) {
            // The controller's own devices: its unreachable fault carries no device ID.
            if (f.DeviceID() == 0 && isUnreachable(f))
                return false;
        } else if (raisedUnreachable(f, device.ID)) {
            // An empty owner ID is not equal to -1, so such a device is judged by its own ID here.
            return false;
        }
    }
    return true;
}

QString DeviceFaultView::ExpandedFaultString(const QList<FaultPtr>& faults, const QLocale& locale)
{
    const QString lineBreak = QStringLiteral("\n");
    QString text;
    for (const auto& fault : faults) {
        if (!fault)
            continue;
        // One pass over the pattern: a description holding "%1" must stay as it is.
        text = QStringLiteral("%1%2:%3 %4%5    First Occurrence: %6%7    Last Occurrence: %8%9%10")
                   .arg(text, QString::number(fault->FaultType()), QString::number(fault->FaultNumber()),
                        fault->Description().value_or(QString()), lineBreak, dateTimeText(fault->FirstOccurrence(), locale),
                        lineBreak, dateTimeText(fault->LastOccurrence(), locale), lineBreak, lineBreak);
    }
    // Each entry ends in two line breaks, which puts a blank line between entries; trimming drops
    // the pair after the last one.
    text = text.trimmed();
    return text.isEmpty() ? QStringLiteral("No Current Faults") : text;
}

} // namespace ConfigurationObjects::Devices
