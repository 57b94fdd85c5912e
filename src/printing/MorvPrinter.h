#pragma once

#include "core/IMorv.h"
#include "printing/CalderixPrinter.h"
#include "printing/ReportParts.h"

namespace Printing {

/// The whole system: the local controller, the other controllers, the devices, and every list of
/// configured objects, each section by the printer of its kind. Reads live objects: UI thread.
class MorvPrinter : public CalderixPrinter<ConfigurationObjects::IMorv> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
    /// The same sections in parts (see ReportParts): one for the local system, one for each list's
    /// heading and each object of it, one for the e-mail lists' table. Each list's objects are
    /// taken when its section begins.
    ReportParts PrintParts(QString& sb);
};

} // namespace Printing
