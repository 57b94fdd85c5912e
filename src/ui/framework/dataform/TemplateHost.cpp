#include "ui/framework/dataform/TemplateHost.h"

#include "core/Messages.h"
#include "core/ObjectHolders.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/PropertyValues.h"

#include "logging/Logger.h"

#include <QVBoxLayout>

#include <exception>

namespace GUI::DataForm {

TemplateHost::TemplateHost(EditorTemplate editorTemplate, const ViewModelPtr& item, const QString& propertyName, QWidget* parent)
    : QWidget(parent), m_template(std::move(editorTemplate)), m_item(item.get()), m_propertyName(propertyName)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_propertyName.isEmpty()) {
        setDataContext(item);
        return;
    }
    setDataContext(readProperty());
    connect(item.get(), &QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name != m_propertyName)
            return;
        try {
            setDataContext(readProperty());
        } catch (const std::exception& failure) {
            Logging::Logger::Error(failure, "Making the editor of {Property} again failed", m_propertyName);
            Messages::SendError(QString::fromUtf8(failure.what()));
        }
    });
}

ViewModelPtr TemplateHost::readProperty() const
{
    if (!m_item)
        return {};
    const auto value = DataAnnotations::PropertyValues::read(*m_item, m_propertyName);
    if (!value || !value->isValid())
        return {};
    if (value->metaType() == QMetaType::fromType<ViewModelPtr>())
        return value->value<ViewModelPtr>();
    ViewModelPtr object;
    if (QMetaType::convert(value->metaType(), value->constData(), QMetaType::fromType<ViewModelPtr>(), &object))
        return object;
    return {};
}

void TemplateHost::setDataContext(ViewModelPtr dataContext)
{
    if (m_made && dataContext == m_dataContext)
        return;
    m_made = true;
    m_dataContext = std::move(dataContext);
    if (m_editor) {
        // Later, not now: the change may come from a signal of the old editor.
        m_editor->hide();
        m_editor->deleteLater();
    }
    m_editor = m_template ? m_template(m_dataContext) : nullptr;
    if (m_editor)
        layout()->addWidget(m_editor);
}

} // namespace GUI::DataForm

#include "moc_TemplateHost.cpp"
