#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cctype>
#include <ostream>
#include <string>

/// Failures show the texts themselves.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace PrintingTests {

/// A configuration text holding every character HTML gives a meaning, and how the report writes it.
inline const QString hostile = QStringLiteral("a&b<c>d\"e");
inline const QString escaped = QStringLiteral("a&amp;b&lt;c&gt;d&quot;e");

/// What a printer wrote and what it should have written.
struct Printed {
    QString text;
    QString expected;
};

/// The whole text as expected; read back through the parser without errors, every pair row four
/// cells, the hostile text one text of the tree and never markup.
void expectFragment(const Printed& printed);

/// A parameterised case's `name` as a test name.
template <class Info>
std::string caseName(const Info& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

/// What libxml2's HTML parser makes of one report fragment wrapped in the document head and
/// "</body></html>".
struct ParsedReport {
    QStringList errors;      ///< every parser error but the "</br>" end tags the format requires
    int tables = 0;
    QList<int> pairRowCells; ///< the cell count of every row of a property-pairs table
    QStringList texts;       ///< every text node, in document order
    QStringList headings;    ///< the whole text of every h1 and h2 element, in document order
};

ParsedReport parseReport(const QString& fragment);
/// The same for a whole document as the print page writes it.
ParsedReport parseDocument(const QString& document);

/// The expected texts of a fragment, built independently of the printers.
QString heading(int level, const QString& text, bool separated);
QString pairsTable(const QList<std::pair<QString, QString>>& pairs);
QString objectsTable(int level, const QString& title, const QStringList& headers, const QList<QStringList>& rows);

} // namespace PrintingTests
