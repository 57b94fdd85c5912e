#pragma once
// A report written part by part, for a caller on the UI thread that hands the event loop back
// between parts of a long report.

#include "printing/PrintableHtmlExtensions.h"

#include <QCoro/QCoroGenerator>
#include <QString>

#include <memory>
#include <vector>

namespace Printing {

/// What each step of a ReportParts yields: one more part has been appended.
struct ReportPart {};

/// A generator that appends a report to its text one part (a heading, one object's printout, a
/// table) per step; run to its end it has written exactly what the printer writes at once. A
/// printer's failure travels out of the step that met it. The text and the objects read must
/// outlive the generator. A moved QCoro generator still holds its frame, and both would free it:
/// a ReportParts is never moved, only made where it is used.
using ReportParts = QCoro::Generator<ReportPart>;

/// Runs `parts` to its end.
inline void WriteAll(ReportParts&& parts)
{
    for ([[maybe_unused]] const ReportPart& part : parts) {
    }
}

/// ListObjects in parts: the heading, then each printer's output, one part each; nothing when
/// there is no printer. Missing printers are skipped. The list is the generator's own, so the
/// objects' lists may change between parts.
template <class Printer>
ReportParts ListInParts(QString& sb, PrintableHtmlExtensions::Value listName, std::vector<std::shared_ptr<Printer>> printers)
{
    if (printers.empty())
        co_return;
    PrintableHtmlExtensions::Header(sb, 1, listName, false);
    co_yield ReportPart{};
    for (const auto& printer : printers) {
        if (!printer)
            continue;
        printer->PrintHtmlString(sb);
        co_yield ReportPart{};
    }
}

} // namespace Printing
