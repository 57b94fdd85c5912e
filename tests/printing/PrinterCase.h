#pragma once

#include "ReportParse.h"
#include "support/FakeMorv.h"

#include <QString>

#include <functional>
#include <memory>

namespace PrintingTests {

using Root = std::shared_ptr<TestSupport::FakeMorv>;

/// One row of a printer table: a fixture built on a fresh root, printed, with its expected text.
struct PrinterCase {
    const char* name;
    std::function<Printed(const Root&)> print;
};

/// What printer P writes for `object`.
template <class P, class T>
QString print(const std::shared_ptr<T>& object)
{
    QString sb;
    P(object).PrintHtmlString(sb);
    return sb;
}

} // namespace PrintingTests
