#pragma once

#include "config/actions/AnnouncementClass.h"
#include "printing/CalderixPrinter.h"

namespace Printing {

class AnnouncementClassPrinter : public CalderixPrinter<ConfigurationObjects::AnnouncementClass> {
public:
    using CalderixPrinter::CalderixPrinter;
    void PrintHtmlString(QString& sb) override;
};

} // namespace Printing
