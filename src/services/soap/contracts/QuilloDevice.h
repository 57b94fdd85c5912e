/*
 * Holds one device's number and two optional readings, offered by name through Fields.
 */
#pragma once
// One wireless device with its radio readings.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QtGlobal>
#include <optional>

namespace DomainServices {

struct QuilloDevice {
    static constexpr const char* DataContractName = "QuilloDevice";
    // This record uses the Quillo namespace, where LogEntry and LurmetPlaylist use Entities.
    static constexpr const char* DataContractNamespace = Namespaces::Quillo;

    // An absent reading is not the same as 0.0.
    std::optional<double> BatteryVoltage;
    qint32 ID = 0;
    std::optional<double> Rssi;

    template <class V> void Fields(V& v)
    {
        v("BatteryVoltage", BatteryVoltage);
        v("ID", ID);
        v("Rssi", Rssi);
    }
    friend bool operator==(const QuilloDevice& a, const QuilloDevice& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
