#pragma once
// Message templates with named placeholders bound to values by position: "{Name}" takes the value
// at the position of the first appearance of Name among the distinct placeholder names.
//
// Placeholder syntax: "{" ["@" | "$"] Name ["," alignment] [":" format] "}", Name made of letters,
// digits and "_"; "{{" and "}}" are literal braces. A placeholder without a value stays as written.
// Formats: D<n> (integer, zero-padded to n digits), X<n>/x<n> (hexadecimal), F<n> (fixed decimals),
// N<n> (fixed decimals with the current locale's group separators), E<n> (exponent), and for dates
// and times the Qt date-time format text ("yyyy-MM-dd HH:mm:ss"). An unknown format renders the
// value as without one. A positive alignment pads on the left, a negative one on the right.

#include "logging/LogProperty.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace Logging {

class MessageTemplate
{
public:
    struct Rendered {
        QString Text;
        QList<LogProperty> Properties; ///< one per bound placeholder name, in template order
    };

    MessageTemplate() = delete;

    static Rendered Render(QStringView messageTemplate, const QVariantList& values);

    /// The text of one value: an absent value is the empty text, lists are "[a, b]", enumerations of
    /// Qt's meta-object system give their key names.
    static QString ValueText(const QVariant& value, QStringView format = {});
};

} // namespace Logging
