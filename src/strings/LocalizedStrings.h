#pragma once

#include "strings/ApplicationStrings.h"

#include <QString>
#include <QStringView>

namespace Types {

// The object through which the user interface reaches the catalogue by name: a page that labels
// a control with the path "ApplicationStrings.Reset" reads it with Lookup(). Every
// LocalizedStrings leads to the same ApplicationStrings instance. Texts are read when asked for;
// nothing tells a control that the culture changed afterwards.
class LocalizedStrings
{
public:
    static const Types::ApplicationStrings AppStrings;

    LocalizedStrings() = default;

    const Types::ApplicationStrings& ApplicationStrings() const { return AppStrings; }

    // The text of "ApplicationStrings.<key>" (or of a bare "<key>") as the accessor of that key
    // gives it, in ApplicationStrings::Culture(); a null QString for any other path.
    QString Lookup(QStringView path) const;
};

} // namespace Types
