#pragma once
// The columns a grid generates for an item class: one per property of the class and its bases
// below the view-model base, in declaration order, each name once. A property marked hidden, or
// whose display annotation says not to generate a field, gets none, and so does a list or object
// property (a grid cell shows one value). The header is the display annotation's name, else (also
// when the catalogue lacks the annotation's key) the property's own; a truth value gets a check
// box, anything else a text column.

#include <QList>
#include <QString>

class QMetaObject;

namespace GUI::DataGrid {

class QivDataGrid;

class AnnotatedColumns {
public:
    AnnotatedColumns() = delete;

    struct Column {
        QString Property;
        QString Header;
        bool IsCheckBox = false;
        bool IsReadOnly = false;
    };

    static QList<Column> Of(const QMetaObject& type);
    /// Adds the columns of `type` to `grid`; returns how many.
    static int AddTo(QivDataGrid& grid, const QMetaObject& type);
};

} // namespace GUI::DataGrid
