#pragma once

#include <QString>

namespace Printing {

/// A printer appends its object's part of the configuration report to the report text.
class ICalderixPrinter {
public:
    virtual ~ICalderixPrinter() = default;
    virtual void PrintHtmlString(QString& sb) = 0;
};

} // namespace Printing
