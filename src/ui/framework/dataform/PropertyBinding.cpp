/*
 * Carries one property's value between an object and an editor callback. Reading unwraps optionals
 * and hands the result to the callback; writing converts the editor's value to the declared type
 * and calls the setter. Two flags, raised for the length of each direction, keep one from
 * triggering the other.
 */
#include "ui/framework/dataform/PropertyBinding.h"

#include "core/Messages.h"
#include "core/OptionalValues.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/PropertyValues.h"
#include "logging/Logger.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <exception>
#include <stdexcept>

namespace GUI::DataForm {

PropertyBinding::PropertyBinding(QWidget& editor, QivViewModelBase& source, const QString& propertyName, Show show)
    : QObject(&editor), m_source(&source), m_propertyName(propertyName), m_show(std::move(show))
{
    // Looked up once and kept; later reads and writes reuse the stored property.
    const auto property = DataAnnotations::PropertyValues::property(source, propertyName);
    if (!property)
        throw std::invalid_argument(("No property " + propertyName + " on " + source.metaObject()->className()).toStdString());
    m_property = *property;
    connect(&source, &QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == m_propertyName && !m_writing)
            Refresh();
    });
    // The callback runs here, inside the constructor, so it must not rely on a pointer to the
    // finished binding.
    Refresh();
}

QivViewModelBase* PropertyBinding::Source() const
{
    // The cast holds because the constructor accepts only a QivViewModelBase; a cleared pointer
    // stays null.
    return static_cast<QivViewModelBase*>(m_source.data());
}

QVariant PropertyBinding::Read() const
{
    if (!m_source)
        return {};
    const QVariant value = OptionalValues::Unwrapped(m_property.read(m_source));
    return DataAnnotations::PropertyValues::isNone(value) ? QVariant() : value;
}

void PropertyBinding::Refresh()
{
    if (!m_show)
        return;
    // Setting the editor may fire its change signal, which leads to Write; the raised flag makes
    // Write return at once.
    const QScopedValueRollback showing(m_showing, true);
    try {
        m_show(Read());
    } catch (const std::exception& failure) {
        // A getter that fails leaves the editor as it was; Refresh runs from the object's signal.
        Logging::Logger::Error(failure, "Reading {Property} for its editor failed", m_propertyName);
        Messages::SendError(QString::fromUtf8(failure.what()));
    }
}

QVariant PropertyBinding::ToPropertyType(QMetaType type, const QVariant& value)
{
    if (OptionalValues::Unwraps(type))
        return OptionalValues::Wrapped(type, value);
    // An invalid value written to an int property becomes 0.
    if (!value.isValid())
        return QVariant(type);
    if (value.metaType() == type)
        return value;
    QVariant converted = value;
    // convert changes the variant even when it fails, hence the copy and the check: "42" becomes
    // 42 for an int, "abc" gives an invalid result that Write drops.
    return converted.convert(type) ? converted : QVariant();
}

void PropertyBinding::Write(const QVariant& value)
{
    if (m_showing || !m_source || !m_property.isWritable())
        return;
    const QVariant typed = ToPropertyType(m_property.metaType(), value);
    if (!typed.isValid())
        return;
    const QScopedValueRollback writing(m_writing, true);
    try {
        m_property.write(m_source, typed);
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Writing {Property} from its editor failed", m_propertyName);
        Messages::SendError(QString::fromUtf8(failure.what()));
    }
}

} // namespace GUI::DataForm

#include "moc_PropertyBinding.cpp"
