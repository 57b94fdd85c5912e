#include "ui/framework/grid/AnnotatedColumns.h"

#include "core/QivViewModelBase.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/dataform/DataFormPlan.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridCheckBoxColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"

#include <QMetaProperty>

namespace GUI::DataGrid {

namespace {

/// Whether a cell can show the value as one text: numbers, texts, enumerations, dates and times.
bool isScalar(const QMetaProperty& property, QMetaType type)
{
    // An enumeration of another scope (the Types subjects) is no enum type to QMetaProperty: moc
    // links only the meta-objects of scopes it knows by the name the property spells.
    if (property.isEnumType() || (type == property.metaType() && type.flags().testFlag(QMetaType::IsEnumeration)))
        return true;
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return type.flags().testFlag(QMetaType::IsEnumeration);
    }
}

} // namespace

QList<AnnotatedColumns::Column> AnnotatedColumns::Of(const QMetaObject& type)
{
    // The view-model base's own properties (dirty, editing, errors) are bookkeeping, not columns.
    const bool isViewModel = type.inherits(&QivViewModelBase::staticMetaObject);
    const int first = isViewModel ? QivViewModelBase::staticMetaObject.propertyCount() : QObject::staticMetaObject.propertyCount();
    QList<Column> columns;
    QStringList seen;
    for (int i = first; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        const QString name = QString::fromLatin1(property.name());
        if (seen.contains(name))
            continue;
        seen.append(name);
        const DataAnnotations::PropertyAnnotations* annotations = DataAnnotations::AnnotationRegistry::Find(type, name);
        if (annotations && (annotations->Hidden || (annotations->Display && !annotations->Display->AutoGenerateField)))
            continue;
        const QMetaType shown = DataForm::DataFormPlan::UnderlyingType(property.metaType());
        if (!isScalar(property, shown))
            continue;
        Column column{name, name, shown.id() == QMetaType::Bool, !property.isWritable()};
        if (annotations && annotations->Display) {
            QString header;
            try {
                header = annotations->Display->GetName();
            } catch (const std::exception&) {
                // A display key the catalogue lacks: the property's own name heads the column.
            }
            while (header.endsWith(u':'))
                header.chop(1);
            if (!header.isEmpty())
                column.Header = header;
        }
        columns.append(column);
    }
    return columns;
}

int AnnotatedColumns::AddTo(QivDataGrid& grid, const QMetaObject& type)
{
    const QList<Column> columns = Of(type);
    for (const Column& column : columns) {
        if (column.IsCheckBox) {
            grid.AddColumn(std::make_unique<QivDataGridCheckBoxColumn>(column.Header, column.Property));
        } else {
            auto text = std::make_unique<QivDataGridTextColumn>(column.Header, column.Property, column.Property);
            text->IsReadOnly = column.IsReadOnly;
            grid.AddColumn(std::move(text));
        }
    }
    return int(columns.size());
}

} // namespace GUI::DataGrid
