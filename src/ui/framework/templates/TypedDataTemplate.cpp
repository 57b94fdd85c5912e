/*
 * Resolves a class name to its meta-object through Qt's meta-type registry, storing both only once
 * the checks pass, so a throw leaves the entry unchanged.
 */
#include "ui/framework/templates/TypedDataTemplate.h"

#include "logging/ArgumentNullException.h"

#include <QMetaType>

#include <stdexcept>

namespace Helpers {

void TypedDataTemplate::SetDataTypeString(const QString& value)
{
    if (value.isNull())
        throw Logging::ArgumentNullException(QStringLiteral("value"));
    const QString name = value.trimmed();
    // The registry is asked for the pointer type: "Event" is looked up as "Event*".
    const QMetaType type = QMetaType::fromName((name + u'*').toUtf8());
    const QMetaObject* meta = type.isValid() ? type.metaObject() : nullptr;
    if (!meta || QLatin1String(meta->className()) != name)
        throw std::invalid_argument(("Cannot derive type from " + name).toStdString());
    m_dataTypeString = name;
    m_dataType = meta;
}

} // namespace Helpers
