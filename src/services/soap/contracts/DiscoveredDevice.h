/*
 * Describes a device as a record whose Fields method drives SOAP reading and writing. Most details
 * are optional and stay unset when the answer has no element for them; ID, IsOnline and Type
 * instead become 0, false and the zero value.
 */
#pragma once
// A device the controller found on the network.
#include "core/types/DeviceEnumerations.h"
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/DanteModule.h"

#include <QString>
#include <QList>
#include <QtGlobal>
#include <optional>

namespace DomainServices {

struct DiscoveredDevice {
    static constexpr const char* DataContractName = "DiscoveredDevice";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    // A contract nested in a list: each item is read by DanteModule's own Fields, and an error
    // inside it carries this name and the item's index.
    std::optional<QList<DanteModule>> DanteModules;
    std::optional<QString> Description;
    std::optional<QString> DeviceName;
    std::optional<qint32> FrameNumber;
    std::optional<qint32> GroupNumber;
    qint32 ID = 0;
    std::optional<QList<QString>> IpAddresses;
    // Three states: true, false and not given. IsOnline below has only two, so a nil there is a
    // read error.
    std::optional<bool> IsHorizontal;
    bool IsOnline = false;
    std::optional<QString> Location;
    std::optional<QList<QString>> Macs;
    std::optional<qint32> MicNumber;
    std::optional<QString> Model;
    Types::DeviceTypes Type{};
    std::optional<QString> Version;
    // Unset when the element is nil or missing, whereas Type cannot show that it was not given.
    std::optional<Types::WEMBOType> WEMBOType;

    // The calls already follow the ordinal order, with "ID" before "IpAddresses" and
    // "IsHorizontal", though membersInOrder sorts them in any case.
    template <class V> void Fields(V& v)
    {
        v("DanteModules", DanteModules);
        v("Description", Description);
        v("DeviceName", DeviceName);
        v("FrameNumber", FrameNumber);
        v("GroupNumber", GroupNumber);
        v("ID", ID);
        v("IpAddresses", IpAddresses);
        v("IsHorizontal", IsHorizontal);
        v("IsOnline", IsOnline);
        v("Location", Location);
        v("Macs", Macs);
        v("MicNumber", MicNumber);
        v("Model", Model);
        v("Type", Type);
        v("Version", Version);
        v("WEMBOType", WEMBOType);
    }
    friend bool operator==(const DiscoveredDevice& a, const DiscoveredDevice& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
