#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

/// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace PrintingTests {

/// What libxml2's HTML parser makes of one report fragment wrapped in the document head and
/// "</body></html>".
struct ParsedReport {
    QStringList errors;      ///< every parser error but the "</br>" end tags the format requires
    int tables = 0;
    QList<int> pairRowCells; ///< the cell count of every row of a property-pairs table
    QStringList texts;       ///< every text node, in document order
};

ParsedReport parseReport(const QString& fragment);

/// The expected texts of a fragment, built independently of the printers.
QString heading(int level, const QString& text, bool separated);
QString pairsTable(const QList<std::pair<QString, QString>>& pairs);
QString objectsTable(int level, const QString& title, const QStringList& headers, const QList<QStringList>& rows);

} // namespace PrintingTests
