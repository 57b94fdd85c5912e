#pragma once

#include "ui/framework/dataform/EditorTemplate.h"

#include <QPointer>
#include <QWidget>

namespace GUI::DataForm {

/// Holds the editor a template made for a data context, and makes it again when the data context
/// becomes another object. With a property name the host follows that property of the item (its
/// value is the data context); without one the item itself is the data context.
class TemplateHost : public QWidget {
    Q_OBJECT

public:
    TemplateHost(EditorTemplate editorTemplate, const ViewModelPtr& item, const QString& propertyName = {},
                 QWidget* parent = nullptr);

    const ViewModelPtr& DataContext() const { return m_dataContext; }
    /// The editor the template made; nullptr when it made none.
    QWidget* Editor() const { return m_editor; }

private:
    void setDataContext(ViewModelPtr dataContext);
    /// The item's property as a configuration object; empty when it holds none.
    ViewModelPtr readProperty() const;

    EditorTemplate m_template;
    QPointer<QivViewModelBase> m_item;
    QString m_propertyName;
    ViewModelPtr m_dataContext;
    QPointer<QWidget> m_editor;
    bool m_made = false;
};

} // namespace GUI::DataForm
