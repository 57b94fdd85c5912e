#pragma once
// Playing one bell of a date on the controller at once: the UpdateTone element the controller's
// tone service takes, and the send that checks the operator's right first.

#include "config/Forward.h"
#include "services/Forward.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

namespace Controls::Scheduling {

class TonePlayCommand {
public:
    /// The role that may play bells and edit the tone schedule.
    static const QString Role;
    /// The error shown to an operator without Role.
    static const QString PermissionError;

    /// `<UpdateTone action="play" date="MM/dd/yyyy HH:mm:ss" template_id tone_id change_id/>`, the
    /// IDs in that order and only those present, without an XML declaration.
    static QString Build(const QDateTime& date, std::optional<qint32> templateId, std::optional<qint32> toneId,
                         std::optional<qint32> changeId);
    /// The element for `event`, dated by its day.
    static QString Build(ConfigurationObjects::ToneSchedules::Interfaces::IToneEvent& event);

    /// Sends the element for `event` when `context` is online and its user holds Role, else shows
    /// PermissionError. The answer is not examined; a failure is logged, never thrown.
    static QCoro::Task<> PlayAsync(Repositories::IMorvContext* context,
                                   std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneEvent> event);
};

} // namespace Controls::Scheduling
