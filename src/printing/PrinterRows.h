#pragma once

#include "core/IQivViewModelBase.h"
#include "printing/PrintableHtmlExtensions.h"

#include <QString>

#include <iterator>
#include <memory>
#include <span>

namespace Printing {

/// One property pair of a printer: its label, how its value is written, and when it is printed
/// (always when `printed` is null).
template <class T>
struct PairRow {
    Html::Markup label;
    void (*value)(QString& sb, T& model);
    bool (*printed)(T& model) = nullptr;
};

/// One column of an objects table: its title and how one object's cell is written.
template <class T>
struct Column {
    Html::Markup title;
    void (*cell)(QString& sb, T& object);
};

/// The pairs of `rows` that are printed for `model`, two to a row; nothing when none is.
template <class T>
void BuildPropertyPairsTable(QString& sb, T& model, std::span<const PairRow<T>> rows)
{
    PrintableHtmlExtensions::PairsTableWriter table(sb);
    for (const PairRow<T>& row : rows)
        if (row.printed == nullptr || row.printed(model))
            table.pair(row.label, [&](QString& out) { row.value(out, model); });
    table.finish();
}

/// One row of the columns' cells for `object`; "</tr>" is written even when a cell fails.
template <class T>
void AddTableRow(QString& sb, T& object, std::span<const Column<T>> columns)
{
    PrintableHtmlExtensions::OpenTableRow(sb);
    const PrintableHtmlExtensions::CloseOnExit close(sb, u"</tr>");
    for (const Column<T>& column : columns)
        PrintableHtmlExtensions::BuildTableCell(sb, [&](QString& out) { column.cell(out, object); });
}

/// A heading at `headerLevel` and a table of one row per object of `objects` (pointers; missing
/// ones are skipped but still count as present). Nothing at all when the sequence is missing or
/// empty.
template <class T, class Range>
void BuildObjectsTable(QString& sb, int headerLevel, const PrintableHtmlExtensions::Value& title,
                       const Range* objects, std::span<const Column<T>> columns)
{
    if (objects == nullptr || std::begin(*objects) == std::end(*objects))
        return;
    PrintableHtmlExtensions::Header(sb, headerLevel, title, false);
    PrintableHtmlExtensions::BuildTable(sb, [&] {
        PrintableHtmlExtensions::OpenTableRow(sb);
        {
            const PrintableHtmlExtensions::CloseOnExit close(sb, u"</tr>");
            for (const Column<T>& column : columns) {
                sb.append(u"<th>");
                sb.append(column.title.view());
                sb.append(u"</th>");
            }
        }
        for (const auto& object : *objects)
            if (object)
                AddTableRow<T>(sb, *object, columns);
    });
}

/// The object's display text, escaped; nothing for a missing object. Zones and owners seen through
/// a narrow interface show the text of the view model behind it.
template <class O>
void appendDisplayStringOf(QString& sb, O* object)
{
    if (object == nullptr)
        return;
    if constexpr (requires { object->DisplayString(); }) {
        Values::appendText(sb, Html::Text(object->DisplayString()));
    } else if (auto* viewModel = dynamic_cast<GUI::IQivViewModelBase*>(object)) {
        Values::appendText(sb, Html::Text(viewModel->DisplayString()));
    }
}

template <class O>
void appendDisplayStringOf(QString& sb, const std::shared_ptr<O>& object)
{
    appendDisplayStringOf(sb, object.get());
}

} // namespace Printing
