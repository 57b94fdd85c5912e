#pragma once

#include "config/controllers/IController.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "printing/CalderixPrinter.h"

#include <memory>

namespace Printing {

/// The base of the controller printers: each opens with the controller heading, then appends its
/// own tables. `ControllerPrinter<>` holds the factory that picks the printer by class.
template <class T = void>
class ControllerPrinter : public CalderixPrinter<T> {
public:
    using CalderixPrinter<T>::CalderixPrinter;

    void PrintHtmlString(QString& sb) override
    {
        T& controller = this->Model();
        this->ObjectHeading(sb, controller);
        PrintableHtmlExtensions::Header(
            sb, 3,
            [&](QString& out) {
                out.append(u"IP Address: ");
                Values::appendText(out, Html::Text(controller.IP().value_or(QStringLiteral("0.0.0.0"))));
            },
            false);
    }

protected:
    /// "RTP Transmitters" at level 3; nothing when the controller has none.
    static void PrintRtpTransmitters(QString& sb, ConfigurationObjects::Controllers::IRtpTransmitterOwner& owner);
};

template <>
class ControllerPrinter<void> {
public:
    /// A new printer of the first class row the controller matches. Any other class is an error
    /// that ends the report.
    static std::shared_ptr<ICalderixPrinter> CreatePrinter(
        const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller);
};

void PrintRtpTransmitterTable(QString& sb, ConfigurationObjects::Controllers::IRtpTransmitterOwner& owner);

template <class T>
void ControllerPrinter<T>::PrintRtpTransmitters(QString& sb,
                                                ConfigurationObjects::Controllers::IRtpTransmitterOwner& owner)
{
    PrintRtpTransmitterTable(sb, owner);
}

} // namespace Printing
