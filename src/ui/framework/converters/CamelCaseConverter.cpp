/*
 * Puts a space before each ASCII capital and trims the ends, so "IPAddress" becomes "I P Address".
 */
#include "ui/framework/converters/CamelCaseConverter.h"

namespace GUI::Converters {

QString CamelCaseConverter::SplitCamelCase(const QString& text)
{
    QString split;
    split.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= u'A' && c <= u'Z')
            split.append(u' ');
        split.append(c);
    }
    return split.trimmed();
}

} // namespace GUI::Converters
