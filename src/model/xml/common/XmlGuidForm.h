#pragma once
// A GUID in its hyphenated form without braces; read with or without braces, surrounding white
// space allowed. A blank text counts as none.
#include "model/xml/common/XmlValueForms.h"

#include <QUuid>

namespace Model::Serialization::XmlForms {

struct Guid {
    using Value = QUuid;
    static void write(auto&& node, const char* name, const QUuid& value)
    {
        const QByteArray text = value.toString(QUuid::WithoutBraces).toLatin1();
        node.append_attribute(name).set_value(text.constData(), size_t(text.size()));
    }
    static bool none(const char* text) { return XmlValues::IsBlank(QString::fromUtf8(text)); }
    static std::optional<QUuid> read(const char* text)
    {
        const QString trimmed = QString::fromUtf8(text).trimmed();
        const QUuid uid = QUuid::fromString(trimmed);
        // fromString gives the null GUID for a text it cannot read, so only zeros may give it.
        const QStringView digits = trimmed.size() >= 2 && trimmed.startsWith(u'{') && trimmed.endsWith(u'}')
                                       ? QStringView(trimmed).sliced(1, trimmed.size() - 2)
                                       : QStringView(trimmed);
        if (uid.isNull() && digits != u"00000000-0000-0000-0000-000000000000")
            return std::nullopt;
        return uid;
    }
    static QString refusal(const QString& text) { return Detail::isNot(text.trimmed(), "a GUID"); }
};

} // namespace Model::Serialization::XmlForms
