#pragma once

#include "core/IMorv.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

/// The whole system: the local controller, the other controllers, the devices, and every list of
/// configured objects, each section by the printer of its kind. Reads live objects: UI thread.
class MorvPrinter : public CalderixPrinter<ConfigurationObjects::IMorv> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
