#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Types {

// Culture names as the string catalogue uses them: "en-US", "zh-Hans", "zh-TW", and "" for the
// neutral (invariant) culture. A culture falls back through its parents to the neutral culture:
// zh-CN and zh-SG to zh-Hans, zh-TW, zh-HK and zh-MO to zh-Hant, both of those to zh, and any
// other name by dropping its last subtag (en-GB to en, sr-Latn-RS to sr-Latn to sr).
class CultureName
{
public:
    // "zh_cn" -> "zh-CN", "ZH-HANS" -> "zh-Hans"; "", "C" and names that are not
    // letter-and-digit subtags separated by '-' or '_' give "" (neutral).
    static QString Canonical(QStringView name);

    // The parent of a canonical name; "" for a bare language and for "".
    static QString Parent(QStringView canonical);

    // The canonical name itself, then each parent, ending with "" (neutral).
    static QStringList Chain(QStringView canonical);

    // The culture of a locale: "en-US" for en_US; Chinese keeps its script where the territory
    // alone does not imply it ("zh-Hant-CN"); the C locale is neutral.
    static QString FromLocale(const QLocale& locale);
};

} // namespace Types
