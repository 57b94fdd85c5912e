// Reading and writing the SOAP values of a large site: the discovery answer of thousands of
// devices (GetOnlineDevices, polled every minute by the devices page) and the permissions sent
// back by the users page.
#include "services/soap/SoapValueXml.h"
#include "services/soap/contracts/DiscoveredDevice.h"
#include "services/soap/contracts/UserPermissions.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace DomainServices;

namespace {

// Times SoapValueXml in both directions on input built before the timed loops, so the generating
// of test data stays out of the figures. Reading parses a generated text with pugixml and fills a
// list of DiscoveredDevice; writing turns a UserPermissions value into a pugixml tree and then
// into text. The two benchmarks share no state, and each takes its size from Arg through
// state.range(0).
QByteArray discoveryAnswer(int devices)
{
    QByteArray text = R"(<r xmlns:a="http://schemas.datacontract.org/2004/07/Qiv.Calderix.Orn.Web.Entities")"
                      R"( xmlns:b="http://schemas.microsoft.com/2003/10/Serialization/Arrays" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)";
    for (int i = 0; i < devices; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "<a:DiscoveredDevice><a:DanteModules><a:DanteModule><a:Name>dante-" + n +
                "</a:Name><a:Receivers><b:string>rx1</b:string><b:string>rx2</b:string></a:Receivers><a:Transmitters/></a:DanteModule>"
                "</a:DanteModules><a:Description i:nil=\"true\"/><a:DeviceName>Station " + n +
                "</a:DeviceName><a:FrameNumber>1</a:FrameNumber><a:GroupNumber i:nil=\"true\"/><a:ID>" + n +
                "</a:ID><a:IpAddresses><b:string>10.0." + QByteArray::number(i / 250) + "." + QByteArray::number(i % 250) +
                "</b:string></a:IpAddresses><a:IsHorizontal>false</a:IsHorizontal><a:IsOnline>true</a:IsOnline><a:Location>Floor 2</a:Location>"
                "<a:Macs><b:string>00:11:22:33:44:55</b:string></a:Macs><a:MicNumber>3</a:MicNumber><a:Model>M33</a:Model>"
                "<a:Type>StationM33</a:Type><a:Version>4.2.1</a:Version><a:WEMBOType i:nil=\"true\"/></a:DiscoveredDevice>";
    }
    return text + "</r>";
}

void ReadDiscoveredDevices(benchmark::State& state)
{
    const QByteArray text = discoveryAnswer(int(state.range(0)));
    for (auto _ : state) {
        // Document and list are new in each pass: the time covers parsing as well as Read, and no
        // devices carry over.
        pugi::xml_document document;
        document.load_buffer(text.constData(), size_t(text.size()));
        QList<DiscoveredDevice> devices;
        SoapValueXml::Read(document.first_child(), devices);
        benchmark::DoNotOptimize(devices.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(ReadDiscoveredDevices)->Arg(5000)->Unit(benchmark::kMillisecond);

void WritePermissions(benchmark::State& state)
{
    UserPermissions permissions;
    // The list must exist before the loop below appends through it; the same holds for each
    // entry's Permissions.
    permissions.RoleMembership.emplace();
    for (int i = 0; i < state.range(0); ++i) {
        UserOrGroupPermission entry;
        entry.UserOrGroupName = QStringLiteral("user %1").arg(i);
        entry.Permissions.emplace();
        // Every third permission is granted, 0, 3 up to 18, so 7 of 20; 500 users make 10000
        // permissions.
        for (int p = 0; p < 20; ++p)
            entry.Permissions->append({QStringLiteral("Permission %1").arg(p), p % 3 == 0});
        permissions.RoleMembership->append(entry);
    }
    for (auto _ : state) {
        // A fresh document keeps one root per pass; a reused one would grow with each
        // append_child.
        pugi::xml_document document;
        SoapValueXml::Write(document.append_child("t:permissions"), permissions);
        std::ostringstream out;
        // Raw format adds no indentation or line breaks, so the time goes into the values
        // themselves.
        document.save(out, "", pugi::format_raw);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WritePermissions)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
