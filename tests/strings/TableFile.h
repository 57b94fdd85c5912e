#pragma once

#include "strings/ApplicationStrings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// Reads a compiled-in string table with Qt's own JSON reader, as an oracle independent of the
// catalogue's loader. An empty culture reads the neutral table.
inline QJsonObject readTableFile(const QString& culture)
{
    Types::ApplicationStrings::ResourceManager(); // registers the resources
    QFile file(culture.isEmpty() ? QStringLiteral(":/strings/ApplicationStrings.json")
                                 : QStringLiteral(":/strings/ApplicationStrings.%1.json").arg(culture));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}
