#include "core/ListPrompt.h"

#include "core/ObjectHolders.h"
#include "core/OptionalValues.h"

#include <QMetaProperty>
#include <QObject>

namespace GUI {

QString ListPrompt::DisplayText(const QVariant& value) const
{
    if (!m_displayMemberPath.trimmed().isEmpty()) {
        // Configuration objects travel as shared pointers of their own class or of the base; the
        // member is read through the meta-object of the object itself.
        if (const QObject* object = ObjectHolders::HeldObject(value)) {
            const QVariant member = object->property(m_displayMemberPath.toUtf8().constData());
            if (member.isValid())
                return OptionalValues::Unwrapped(member).toString();
        } else if (const QMetaObject* gadget = value.metaType().metaObject();
                   gadget && (value.metaType().flags() & QMetaType::IsGadget)) {
            // A plain value type with properties of its own (a selection entry).
            const int index = gadget->indexOfProperty(m_displayMemberPath.toUtf8().constData());
            if (index >= 0)
                return OptionalValues::Unwrapped(gadget->property(index).readOnGadget(value.constData())).toString();
        } else if (value.metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap map = value.toMap();
            if (map.contains(m_displayMemberPath))
                return map.value(m_displayMemberPath).toString();
        }
    }
    return value.toString();
}

} // namespace GUI
