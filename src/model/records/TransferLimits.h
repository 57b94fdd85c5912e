#pragma once
// What both transfer forms of the records can carry: the JSON form and the XML documents refuse
// the same things, so a configuration read from one can always be written to the other. The
// writers and readers of both forms, validation and the round-trip tests all ask here.
//
//   if (const auto problem = TransferLimits::TextProblem(text)) ...  // "the text holds U+0001, ..."
//   if (!TransferLimits::IsCarriedDate(date)) ...                    // years 1 to 9999 only
//   TransferLimits::Nesting<TelephoneTemplateNode> level;            // one level of a menu
#include "core/types/CarriedText.h"
#include "model/records/DateTime.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace Model {

// The text rules (FirstUncarriedCharacter, DescribeCharacter, TextProblem, ...) are the core's
// CarriedText: validation asks them too.
class TransferLimits : public Types::CarriedText {
public:
    // How deep a record may stand inside records of its own type (a telephone menu's levels).
    static constexpr int MaxNesting = 127;
    // How deep the elements of a document may nest: a menu of MaxNesting levels (two elements a
    // level) inside the root document, with room to spare.
    static constexpr int MaxElementDepth = 2 * MaxNesting + 6;

    // One look at the bytes of a text: where it stops being well-formed UTF-8 (no overlong
    // forms, no surrogates, nothing past U+10FFFF); with `forXml` also the first character XML
    // forbids as it stands, whether any character reference ("&#") needs a look once parsed,
    // and whether the text holds a tab, line feed or carriage return as it stands (none: a parser
    // has no line ends or white space in attribute values to convert).
    struct Utf8Scan {
        qsizetype invalidAt = -1;
        qsizetype forbiddenAt = -1;
        char32_t forbidden = 0;
        bool references = false;
        bool whiteSpaceControls = false;
    };
    static Utf8Scan ScanUtf8(QByteArrayView text, bool forXml);
    static qsizetype FirstInvalidUtf8(QByteArrayView text) { return ScanUtf8(text, false).invalidAt; }

    // Dates run from 0001-01-01 to 9999-12-31 23:59:59.9999999 in both forms.
    static constexpr qint64 MaxDateTicks = 3'155'378'975'999'999'999;
    static bool IsCarriedDate(const DateTime& value) { return value.Ticks() >= 0 && value.Ticks() <= MaxDateTicks; }
    // "the date (ticks -1) lies outside the years 1 to 9999"; none for a carried date.
    static std::optional<QString> DateProblem(const DateTime& value);

    // Counts, on this thread, how deep records of type R stand inside each other while one is
    // read or written; tooDeep() once a level lies beyond MaxNesting.
    template <class R> class Nesting {
    public:
        Nesting() { ++depth(); }
        ~Nesting() { --depth(); }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        bool tooDeep() const { return depth() > MaxNesting; }

    private:
        static int& depth()
        {
            thread_local int level = 0;
            return level;
        }
    };
};

} // namespace Model
