/*
 * Holds one language's codes and text, and passes them to a visitor by name.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One language of the system.
struct LanguageEntry {
    bool VOSKELEnabled = false;
    qint32 QIVCode = 0;
    // Optional text, separate from the numeric QIVCode; nothing here keeps the two in step.
    std::optional<QString> LanguageCode;
    std::optional<QString> Description;

    template <class V> void Fields(V& v)
    {
        v("VOSKELEnabled", VOSKELEnabled);
        v("QIVCode", QIVCode);
        v("LanguageCode", LanguageCode);
        v("Description", Description);
    }
};

} // namespace Model
