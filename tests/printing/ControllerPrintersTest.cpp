#include "PrinterCase.h"

#include "config/controllers/RtpTransmitter.h"
#include "config/controllers/TtsVoice.h"
#include "config/root/LanguageEntry.h"
#include "printing/ControllerPrinter.h"
#include "printing/LocalMorvControllerPrinter.h"
#include "printing/MorvSkerritPrinter.h"
#include "printing/OzdControllerPrinter.h"
#include "printing/OzdSkerritPrinter.h"
#include "printing/RemoteM710ControllerPrinter.h"
#include "printing/RemoteM920ControllerPrinter.h"
#include "printing/RemoteMorvControllerPrinter.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

using namespace Printing;
using namespace PrintingTests;
using namespace ConfigurationObjects::Controllers;

namespace {

using ControllerCase = PrinterCase;

QString controllerHeading(const QString& id, const QString& name, const QString& ip)
{
    return heading(2, id + ": " + name, true) + heading(3, "IP Address: " + ip, false);
}

/// Prints through the factory, so every case also checks the printer it picks.
template <class Expected>
QString print(const std::shared_ptr<IController>& controller)
{
    const auto printer = ControllerPrinter<>::CreatePrinter(controller);
    auto* const made = printer.get();
    EXPECT_NE(dynamic_cast<Expected*>(made), nullptr) << typeid(*made).name();
    QString sb;
    printer->PrintHtmlString(sb);
    return sb;
}

template <class C>
std::shared_ptr<C> make(const Root& root, qint32 id, const std::optional<QString>& description = std::nullopt,
                        const std::optional<QString>& ip = std::nullopt)
{
    auto controller = std::make_shared<C>(root.get());
    controller->SetID(id);
    controller->SetDescription(description);
    if (ip)
        controller->SetIP(ip);
    return controller;
}

template <class C>
void clearTransmitters(C& controller)
{
    for (const auto& t : controller.Transmitters().Items())
        controller.Transmitters().Remove(t);
}

template <class C>
void addTransmitter(C& controller, qint32 id, const QString& ip, std::optional<qint32> port)
{
    auto t = std::make_shared<ConfigurationObjects::RtpTransmitter>(&controller);
    t->SetID(id);
    t->SetAudioIP(ip);
    t->SetAudioPort(port);
    controller.Transmitters().Add(t);
}

const ControllerCase controllerCases[] = {
    {"stand-by controller without description or address",
     [](const Root& root) {
         auto c = make<MorvSkerrit>(root, 7);
         c->SetCobranetDeviceIP(QString("10.0.0.9"));
         return Printed{print<MorvSkerritPrinter>(c),
                        controllerHeading("7", "7", "0.0.0.0") + pairsTable({{"Cobranet Device IP", "10.0.0.9"}})};
     }},
    {"older stand-by controller with a hostile description",
     [](const Root& root) {
         auto c = make<OzdSkerrit>(root, 8, hostile, QString("10.0.0.8"));
         return Printed{print<OzdSkerritPrinter>(c),
                        controllerHeading("8", escaped, "10.0.0.8") + pairsTable({{"Cobranet Device IP", ""}})};
     }},
    {"older controller whose system number was never set",
     [](const Root& root) {
         auto c = make<OzdController>(root, 3, QString("Old"), QString("10.0.0.3"));
         c->SetBackupIPAddress(QString("10.0.0.4"));
         c->SetRemoteTx(2);
         return Printed{print<OzdControllerPrinter>(c),
                        controllerHeading("3", "Old", "10.0.0.3")
                            + pairsTable({{"Backup IP Address", "10.0.0.4"},
                                          {"Bridge Device ID", ""},
                                          {"Remote Tx", "2"},
                                          {"System Number", "1"}})};
     }},
    {"remote M920 controller without audio bus",
     [](const Root& root) {
         auto c = make<RemoteM920Controller>(root, 5, QString("Far"), QString("10.0.0.5"));
         return Printed{print<RemoteM920ControllerPrinter>(c),
                        controllerHeading("5", "Far", "10.0.0.5") + pairsTable({{"Audio Bus", ""}})};
     }},
    {"remote M710 controller over RTP keeps its bridge device out",
     [](const Root& root) {
         auto c = make<RemoteM710Controller>(root, 6, QString("Mid"), QString("10.0.0.6"));
         c->SetAudioTransport(Types::AudioTransportType::RTP);
         c->SetBridgeDeviceID(44);
         c->SetSystemNumber(4);
         c->SetSkerritIpAddress(QString("10.0.0.7"));
         clearTransmitters(*c);
         addTransmitter(*c, 1, hostile, 5004);
         addTransmitter(*c, 2, "239.0.0.2", std::nullopt);
         return Printed{print<RemoteM710ControllerPrinter>(c),
                        controllerHeading("6", "Mid", "10.0.0.6")
                            + pairsTable({{"Audio Transport", "RTP"}, {"Skerrit IP", "10.0.0.7"}, {"System Number", "4"}})
                            + objectsTable(3, "RTP Transmitters", {"ID", "Audio IP", "Audio Port"},
                                           {{"1", escaped, "5004"}, {"2", "239.0.0.2", "8004"}})};
     }},
    {"remote controller prints its stored number",
     [](const Root& root) {
         auto c = make<RemoteMorvController>(root, 9, QString("Peer"), QString("10.0.0.10"));
         c->SetSystemNumber(0);
         clearTransmitters(*c);
         return Printed{print<RemoteMorvControllerPrinter>(c),
                        controllerHeading("9", "Peer", "10.0.0.10")
                            + pairsTable({{"Remote Tx", ""}, {"System Number", "0"}})};
     }},
    {"local controller with a voice of unknown language",
     [](const Root& root) {
         auto c = make<LocalMorvController>(root, 1, QString("Main"), QString("192.168.1.10"));
         c->SetSystemNumber(0);
         c->SetNetmask(QString("255.255.255.0"));
         c->SetWCFPort(8080);
         c->SetKillSkerrit(true);
         clearTransmitters(*c);
         auto known = std::make_shared<ConfigurationObjects::LanguageEntry>(QString("en-US"), QString("English"), 1, false);
         root->LanguageStore.Append(known);
         for (const QString code : {"en-US", "xx-YY"}) {
             auto voice = std::make_shared<ConfigurationObjects::TtsVoice>(c.get());
             voice->SetName(code == "en-US" ? hostile : QString("Other"));
             voice->SetLanguageCode(code);
             voice->SetGender(code == "en-US" ? std::optional(Types::Genders::Female) : std::nullopt);
             voice->SetSpeed(code == "en-US" ? std::optional(2) : std::nullopt);
             voice->SetVolume(code == "en-US" ? std::optional(80) : std::nullopt);
             c->AddTtsVoice(voice);
         }
         const auto voices = c->TtsVoices();
         return Printed{print<LocalMorvControllerPrinter>(c),
                        controllerHeading("1", "Main", "192.168.1.10")
                            + pairsTable({{"System Number", "1"},
                                          {"Ignore Brantis Mon/Test", "False"},
                                          {"Unicast Annc Report", "False"},
                                          {"Use MultiM87K", "False"},
                                          {"WCF Port", "8080"},
                                          {"Netmask", "255.255.255.0"},
                                          {"Broadcast IP", "192.168.1.255"},
                                          {"Kill Skerrit", "True"}})
                            + objectsTable(3, "TTS Voices", {"Description", "Language", "Gender", "Rate", "Volume"},
                                           {{voices[0]->DisplayString().toHtmlEscaped(), "English", "Female", "2", "80"},
                                            {voices[1]->DisplayString().toHtmlEscaped(), "xx-YY", "Male", "0", "0"}})};
     }},
};

class ControllerPrinterTest : public testing::TestWithParam<ControllerCase> {};

TEST_P(ControllerPrinterTest, WritesTheWholeFragment)
{
    const Root root = TestSupport::FakeMorv::Create();
    expectFragment(GetParam().print(root));
}

INSTANTIATE_TEST_SUITE_P(Controllers, ControllerPrinterTest, testing::ValuesIn(controllerCases),
                         [](const auto& info) { return caseName(info); });

/// A controller class the report does not know.
class UnknownController : public Controller {
public:
    explicit UnknownController(ConfigurationObjects::IMorv* system) : Controller(system) {}
    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType(99); }
    QStringList AllIpAddresses() override { return {}; }
    QList<ConfigurationObjects::Tools::IPv4Address> AllTypedIpAddresses() override { return {}; }
    GUI::ViewModelList OwnedObjects() override { return {}; }
    void ParseModel(const Model::MorvController&) override {}
    void ApplyToModel(Model::MorvController&) override {}
};

TEST(ControllerPrinterFactoryTest, AnUnknownClassIsAnErrorNamingTheController)
{
    const Root root = TestSupport::FakeMorv::Create();
    auto controller = std::make_shared<UnknownController>(root.get());
    controller->SetID(12);
    try {
        ControllerPrinter<>::CreatePrinter(controller);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "controller 12 (12) is of a class the report cannot print");
    }
    EXPECT_THROW(ControllerPrinter<>::CreatePrinter(nullptr), std::invalid_argument);
}

} // namespace
