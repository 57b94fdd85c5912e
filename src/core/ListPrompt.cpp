#include "core/ListPrompt.h"

#include <QObject>

namespace GUI {

QString ListPrompt::DisplayText(const QVariant& value) const
{
    if (!m_displayMemberPath.trimmed().isEmpty()) {
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (const QObject* object = value.value<QObject*>()) {
                const QVariant member = object->property(m_displayMemberPath.toUtf8().constData());
                if (member.isValid())
                    return member.toString();
            }
        } else if (value.metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap map = value.toMap();
            if (map.contains(m_displayMemberPath))
                return map.value(m_displayMemberPath).toString();
        }
    }
    return value.toString();
}

} // namespace GUI
