#pragma once

#include "printing/PrintableHtmlExtensions.h"
#include "printing/ReportParts.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/// The sections of the report that list objects of one kind, each by its printer.
namespace Printing::PrinterLists {

/// The objects a printer P prints: its model type.
template <class P>
using ModelOf = std::remove_reference_t<decltype(std::declval<const P&>().Model())>;

/// A printer P for every object of `objects` that is of P's kind (others are skipped by type,
/// never failing), in order.
template <class P, class Range>
std::vector<std::shared_ptr<P>> PrintersOf(const Range& objects)
{
    std::vector<std::shared_ptr<P>> printers;
    for (const auto& object : objects)
        if (auto model = std::dynamic_pointer_cast<ModelOf<P>>(object))
            printers.push_back(std::make_shared<P>(std::move(model)));
    return printers;
}

/// A heading of `listName` and, for every object of `objects` that is of P's kind, its printer's
/// output; nothing when none is of that kind.
template <class P, class Range>
void ListOf(QString& sb, const PrintableHtmlExtensions::Value& listName, const Range& objects)
{
    const auto printers = PrintersOf<P>(objects);
    PrintableHtmlExtensions::ListObjects(sb, listName, &printers);
}

/// ListOf in parts (see ReportParts): the objects of P's kind are taken when it is called.
template <class P, class Range>
ReportParts ListOfInParts(QString& sb, PrintableHtmlExtensions::Value listName, const Range& objects)
{
    return ListInParts(sb, std::move(listName), PrintersOf<P>(objects));
}

} // namespace Printing::PrinterLists
