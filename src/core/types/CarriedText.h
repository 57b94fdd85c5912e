#pragma once
// Which characters of a text the configuration's transfer forms can carry: XML 1.0 has no way to
// write U+0000 to U+0008, U+000B, U+000C, U+000E to U+001F, U+FFFE and U+FFFF (not even as
// references), and UTF-8 none for an unpaired surrogate. The documents and the JSON form refuse
// those texts (Model::TransferLimits), and validation names them before a save has to.
//
//   if (const auto problem = CarriedText::TextProblem(text)) ...  // "the text holds U+0001, ..."

#include <QString>
#include <QStringView>

#include <optional>

namespace Types {

class CarriedText {
public:
    /// The position of the first character neither form can carry, or -1.
    static qsizetype FirstUncarriedCharacter(QStringView text);
    /// The position of the first unpaired surrogate, or -1.
    static qsizetype FirstUnpairedSurrogate(QStringView text);
    /// "U+0001", or "the unpaired surrogate U+D800".
    static QString DescribeCharacter(QStringView text, qsizetype at);
    /// "the text holds U+0001, which the configuration documents cannot carry"; none when the
    /// text can be carried.
    static std::optional<QString> TextProblem(QStringView text);
};

} // namespace Types
