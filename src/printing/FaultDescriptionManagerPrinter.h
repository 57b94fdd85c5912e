#pragma once

#include "config/faults/IFaultDescriptionManager.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

/// The fault descriptions of the system, one table per kind; fault exceptions are not printed.
class FaultDescriptionManagerPrinter
    : public CalderixPrinter<ConfigurationObjects::Faults::IFaultDescriptionManager> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
