#pragma once

#include <QObject>
#include <QVariant>

namespace GUI::DataGrid {

/// One item of a list control's source: the value as the page gave it, and the object it refers
/// to (whose properties a sort, group or column reads by name), or none for a plain value such as
/// an enumeration member.
struct SourceItem {
    QVariant Value;
    QObject* Object = nullptr;

    bool isNull() const { return !Value.isValid() && !Object; }
    /// Objects are the same item when they are the same object; plain values when they are equal.
    friend bool operator==(const SourceItem& a, const SourceItem& b)
    {
        if (a.Object || b.Object)
            return a.Object == b.Object;
        return a.Value == b.Value;
    }
};

} // namespace GUI::DataGrid
