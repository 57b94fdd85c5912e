#include "ui/control/logs/LogMessages.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace ViewModels::Control {

QString LogDeviceNames::NameOf(qint32 id) const
{
    if (id == 0)
        return LocalController.value_or(QString());
    const auto found = Devices.constFind(id);
    return found != Devices.constEnd() ? *found : QStringLiteral("Unknown Device : %1").arg(id);
}

namespace LogMessages {

namespace {

const QString ChangeSeparator = QString(42, QLatin1Char('*'));
const QString MadeChanges = QStringLiteral(" made the following changes");

/// "Changed: Zone ID=5 / Lobby" of one change piece; nothing when the piece is no XML element.
std::optional<QString> changeLine(const QString& piece)
{
    QXmlStreamReader xml(piece.trimmed());
    if (!xml.readNextStartElement())
        return std::nullopt;
    QString line;
    const QString name = xml.name().toString();
    if (xml.attributes().hasAttribute(QStringLiteral("id")))
        line += QStringLiteral("Changed: ") + QLocale().toUpper(name.left(1)) + name.mid(1) + QStringLiteral(" ID=") +
                xml.attributes().value(QStringLiteral("id")).toString();
    std::optional<QString> description;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth == 1 && !description && xml.name() == QStringLiteral("Desc") &&
                xml.attributes().hasAttribute(QStringLiteral("value")))
                description = xml.attributes().value(QStringLiteral("value")).toString();
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return std::nullopt;
    if (depth > 0)
        return std::nullopt;
    if (description)
        line += QStringLiteral(" / ") + *description;
    return line + QStringLiteral("\r\n");
}

std::optional<QString> userChanges(const QString& message)
{
    const QStringList pieces = message.split(ChangeSeparator, Qt::SkipEmptyParts);
    if (pieces.size() <= 1)
        return std::nullopt;
    QString text;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const auto line = changeLine(pieces[i]);
        if (!line)
            return std::nullopt;
        text += *line;
    }
    return text.trimmed();
}

std::optional<qint32> numberAfterColon(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return std::nullopt;
    bool ok = false;
    const qint32 value = parts[1].trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<QString> supervision(const QString& message, const LogDeviceNames& devices)
{
    const QStringList lines = message.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.size() < 6)
        return std::nullopt;
    const auto first = numberAfterColon(lines[3]);
    const auto second = numberAfterColon(lines[4]);
    if (!first || !second)
        return std::nullopt;
    std::optional<QString> optionalText;
    std::optional<qint32> deviceId;
    if (lines[5].split(QLatin1Char(':')).first().trimmed().toLower().contains(QStringLiteral("optional"))) {
        const QStringList parts = lines[5].split(QLatin1Char(':'));
        if (parts.size() < 2 || lines.size() < 7)
            return std::nullopt;
        optionalText = parts[1].trimmed();
        deviceId = numberAfterColon(lines[6]);
    } else {
        deviceId = numberAfterColon(lines[5]);
    }
    if (!deviceId)
        return std::nullopt;
    const QString description = QString(lines[1]).remove(QStringLiteral("Description:")).trimmed();
    QString text = QStringLiteral("[%1] (%2/%3) %4").arg(devices.NameOf(*deviceId)).arg(*first).arg(*second).arg(description);
    if (optionalText)
        text += QStringLiteral(" *") + *optionalText + QStringLiteral("*");
    return text;
}

} // namespace

QString DisplayedMessage(const QString& source, const QString& message, const LogDeviceNames& devices)
{
    std::optional<QString> shown;
    if (source == UserChangesSource)
        shown = userChanges(message);
    else if (source == SupervisionSource)
        shown = supervision(message, devices);
    return shown.value_or(message.isNull() ? QStringLiteral("") : message);
}

QString ShortMessage(const QString& displayed)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    return displayed.split(lineBreak).first();
}

QString Condition(const QString& source, const QString& type, const QString& message)
{
    if (source == UserChangesSource) {
        // A message too short or without the change phrase names nobody: its type says more.
        const qsizetype end = message.indexOf(MadeChanges);
        if (message.size() < 6 || end < 6)
            return type;
        return QStringLiteral("User: ") + message.mid(6, end - 6) + QStringLiteral(" has made changes");
    }
    if (source == SupervisionSource) {
        if (type == QStringLiteral("Information"))
            return QStringLiteral("Clear");
        if (type == QStringLiteral("Error"))
            return QStringLiteral("Fault");
    }
    return type;
}

} // namespace LogMessages
} // namespace ViewModels::Control
