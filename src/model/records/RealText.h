#pragma once
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace Model {

// Invariant text of real numbers: the shortest digits that read back to the same value, with
// "." as the separator whatever the locale; fixed notation for decimal exponents -4 to 14
// (-4 to 6 for single precision), otherwise "1E+15" / "1E-05".
class RealText {
public:
    enum class Point { AsNeeded, Always }; // Always: whole numbers get ".0" (the JSON form)

    // Writes into `buffer` (at least 32 bytes) and returns the text; NaN and infinities give
    // "NaN", "Infinity" and "-Infinity".
    static std::string_view format(double value, char* buffer, Point point = Point::AsNeeded);
    static std::string_view format(float value, char* buffer, Point point = Point::AsNeeded);
    static QString toString(double value, Point point = Point::AsNeeded);
    static QString toString(float value, Point point = Point::AsNeeded);

    // Decimal text with an optional sign, fraction and exponent, white space around allowed; also
    // "NaN", "Infinity" and "-Infinity" in any case.
    static std::optional<double> parseDouble(QStringView text);
    static std::optional<float> parseFloat(QStringView text);
    // The same for text known to be ASCII, as most of a document is.
    static std::optional<double> parseDoubleAscii(std::string_view text);
    static std::optional<float> parseFloatAscii(std::string_view text);
};

} // namespace Model
