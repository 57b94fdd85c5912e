#pragma once

#include <QString>
#include <QStringView>

namespace Types {

class StringCatalogue;

// Every fixed text of the console, by key: one static accessor per key of the neutral table,
// named as the key (ApplicationStrings::Reset(), ApplicationStrings::errNoName()), generated at
// build time, plus lookups by key name.
//
// The accessors answer in Culture(): the culture set with SetCulture(), or the user-interface
// language (the default QLocale) while none is set. GetString(key) always follows the
// user-interface language. A culture without a table of its own falls back through its parents
// (zh-CN -> zh-Hans, zh-TW -> zh-Hant, en-US -> en, ...) to the neutral table.
class ApplicationStrings
{
public:
    // Instances hold no state; they let a by-name binding reach the catalogue through an object.
    ApplicationStrings() = default;

    // The lookup object over the tables: created on first use, the same object afterwards.
    static const StringCatalogue& ResourceManager();

    // The key's text in the user-interface language; a null QString when no table holds the key
    // (keys are case-sensitive).
    static QString GetString(QStringView key);
    // The key's text in a culture ("en-US", "zh-CN", "zh-Hans", "zh-Hant", "" for neutral); a
    // null culture means the user-interface language.
    static QString GetString(QStringView key, const QString& culture);
    static QString GetString(const QString& key) { return GetString(QStringView(key)); }
    static QString GetString(const QString& key, const QString& culture) { return GetString(QStringView(key), culture); }

    // Sets the culture of the accessors; a null QString clears it, like ResetCulture().
    static void SetCulture(const QString& name);
    // Makes the accessors follow the user-interface language again.
    static void ResetCulture();
    // The culture the accessors answer in, as a canonical name ("" for neutral).
    static QString Culture();

#include "strings/ApplicationStringsAccessors.h"

private:
    static QString accessorText(int index);
};

} // namespace Types
