#include "printing/AmbientPrinter.h"

#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "printing/PrinterRows.h"

#include <stdexcept>

namespace Printing {

namespace {

using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient;
using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner;
using ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient;

IAmbientOwner& zoneOf(IAmbient& a)
{
    IAmbientOwner* zone = a.ParentZone();
    if (zone == nullptr)
        throw std::runtime_error("an ambient setting has no zone");
    return *zone;
}

IBrantisAmbient* brantis(IAmbient& a) { return dynamic_cast<IBrantisAmbient*>(&a); }

constexpr PairRow<IAmbient> rows[] = {
    {u"Device ID", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, a.Owner()->ID()); },
     [](IAmbient& a) { return a.Owner() != nullptr; }},
    {u"Zone ID", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, zoneOf(a).ID()); }},
    {u"Attack Seconds", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, a.AttackSeconds()); }},
    {u"Calibration Constant", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, a.CalibrationConstant()); }},
    {u"Limit Gain Range", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, a.LimitGainRange()); }},
    {u"Noise Sensor Device ID", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, brantis(a)->NoiseSensorDevice()->ID()); },
     [](IAmbient& a) { return brantis(a) && brantis(a)->NoiseSensorDevice(); }},
    {u"Noise Sensor IDs",
     [](QString& sb, IAmbient& a) {
         bool first = true;
         for (const qint32 id : brantis(a)->NoiseSensorIDs()) {
             if (!first)
                 sb.append(u',');
             first = false;
             Values::appendWhole(sb, id);
         }
     },
     [](IAmbient& a) { return brantis(a) && !brantis(a)->NoiseSensorIDs().isEmpty(); }},
    {u"Slave Device ID", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, *brantis(a)->SlaveDeviceID()); },
     [](IAmbient& a) { return brantis(a) && brantis(a)->SlaveDeviceID(); }},
    {u"Slave Zone ID", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, *brantis(a)->SlaveZoneID()); },
     [](IAmbient& a) { return brantis(a) && brantis(a)->SlaveZoneID(); }},
    {u"Release Seconds", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, a.ReleaseSeconds()); }},
    {u"Scaling Constant", [](QString& sb, IAmbient& a) { Values::appendNumber(sb, *a.ScalingConstant()); },
     [](IAmbient& a) { return Values::isSet(a.ScalingConstant()); }},
    {u"Sensor Threshold", [](QString& sb, IAmbient& a) { Values::appendWhole(sb, a.SensorThreshold()); }},
};

} // namespace

void AmbientPrinter::PrintHtmlString(QString& sb)
{
    IAmbient& ambient = Model();
    IAmbientOwner& zone = zoneOf(ambient);
    PrintableHtmlExtensions::Header(
        sb, 2,
        [&](QString& out) {
            out.append(u"Ambient analysis for ");
            appendDisplayStringOf(out, &zone);
            out.append(u" (");
            appendDisplayStringOf(out, ambient.Owner());
            out.append(u':');
            Values::appendWhole(out, zone.ZoneNumber());
            out.append(u')');
        },
        true);
    BuildPropertyPairsTable<IAmbient>(sb, ambient, rows);
}

} // namespace Printing
