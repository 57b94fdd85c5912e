#pragma once
// File names that reach the controller's folders and addresses are bare names: whatever comes
// from a record or an operator is cut to its last path segment, so that no text can point outside
// the folder it is meant for.

#include <QString>

#include <algorithm>

namespace ConfigurationObjects {

/// The text after the last "/" or "\" (the whole text when it holds neither); "." and ".."
/// name no file and give the empty text.
inline QString BareFileName(const QString& text)
{
    const qsizetype cut = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    QString name = cut < 0 ? text : text.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    return name;
}

} // namespace ConfigurationObjects
