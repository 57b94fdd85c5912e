/*
 * Works on the IScheduledAction interface, so printing does not depend on the concrete class of
 * the action.
 */
#pragma once

#include "config/interfaces/IScheduledAction.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class ScheduledActionPrinter : public CalderixPrinter<ConfigurationObjects::Interfaces::IScheduledAction> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
