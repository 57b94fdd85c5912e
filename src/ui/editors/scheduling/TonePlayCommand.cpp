/*
 * Turns a bell into a one-element XML command and sends it over the connected context. PlayAsync
 * checks the connection, the role and the event in that order, then has the event overload of
 * Build collect the date and IDs for the overload that writes the text.
 */
#include "ui/editors/scheduling/TonePlayCommand.h"

#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneEvent.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

#include <QLocale>
#include <QXmlStreamWriter>

namespace Controls::Scheduling {

const QString TonePlayCommand::Role = QStringLiteral("WQR Users");
const QString TonePlayCommand::PermissionError = QStringLiteral("User does not have permission to perform this action.");

QString TonePlayCommand::Build(const QDateTime& date, std::optional<qint32> templateId, std::optional<qint32> toneId,
                               std::optional<qint32> changeId)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("UpdateTone"));
    xml.writeAttribute(QStringLiteral("action"), QStringLiteral("play"));
    // The C locale keeps the digits plain whatever the operator's language: midnight on 5 March
    // 2024 gives 03/05/2024 00:00:00.
    xml.writeAttribute(QStringLiteral("date"), QLocale::c().toString(date, QStringLiteral("MM/dd/yyyy HH:mm:ss")));
    // Only an absent ID drops its attribute; an ID of 0 is still written.
    const auto writeId = [&xml](const QString& name, std::optional<qint32> id) {
        if (id)
            xml.writeAttribute(name, QString::number(*id));
    };
    writeId(QStringLiteral("template_id"), templateId);
    writeId(QStringLiteral("tone_id"), toneId);
    writeId(QStringLiteral("change_id"), changeId);
    xml.writeEndElement();
    return text;
}

QString TonePlayCommand::Build(ConfigurationObjects::ToneSchedules::Interfaces::IToneEvent& event)
{
    auto* day = event.Day();
    // The date's midnight as the controller writes it; in UTC, which no clock change skips.
    const QDateTime date = day ? QDateTime(day->Date(), QTime(0, 0), Qt::UTC) : QDateTime();
    return Build(date, event.TemplateID(), event.ToneID(), event.ChangeID());
}

QCoro::Task<> TonePlayCommand::PlayAsync(Repositories::IMorvContext* context,
                                         std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneEvent> event)
{
    try {
        // Offline or without a context the call ends silently, before the role is looked at, so no
        // permission error appears then.
        auto* connected = context ? context->Connected() : nullptr;
        if (!connected)
            co_return;
        if (!context->UserHasRole(Role)) {
            GUI::Messages::SendError(PermissionError);
            co_return;
        }
        if (!event)
            co_return;
        // Built before the coroutine first suspends, so the command carries the IDs the event had
        // at the call.
        QString command = Build(*event);
        co_await connected->RunSpecialCommandAsync(std::move(command));
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Playing a bell failed");
    }
}

} // namespace Controls::Scheduling
