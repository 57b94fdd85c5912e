#pragma once
// One row of the logs page: an entry of one of the controller's logs with its readable texts.
// DisplayedMessage and ShortMessage are worked out at the first read and kept; Condition at
// every read.

#include "services/Forward.h"
#include "ui/control/logs/LogMessages.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace ViewModels::Control {

class LogEntryViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Time READ Time CONSTANT)
    Q_PROPERTY(QVariant SortableTime READ SortableTimeValue CONSTANT)
    Q_PROPERTY(QString Source READ Source CONSTANT)
    Q_PROPERTY(QString Type READ Type CONSTANT)
    Q_PROPERTY(QString Message READ Message CONSTANT)
    Q_PROPERTY(QString DisplayedMessage READ DisplayedMessage CONSTANT)
    Q_PROPERTY(QString ShortMessage READ ShortMessage CONSTANT)
    Q_PROPERTY(QString Condition READ Condition CONSTANT)

public:
    explicit LogEntryViewModel(std::shared_ptr<Repositories::IMorvContext> context);

    /// The current culture's short date, with all four digits of the year (a two-digit year
    /// would read back a century early), and its short time.
    static QString TimeFormat();

    const std::shared_ptr<Repositories::IMorvContext>& Context() const { return m_context; }
    QString Time() const { return m_time; }
    /// Also sets SortableTime: the text read back as a date-time, nothing when it does not parse.
    void SetTime(const QString& value);
    std::optional<QDateTime> SortableTime() const { return m_sortableTime; }
    QString Source() const { return m_source; }
    void SetSource(const QString& value) { m_source = value; }
    QString Type() const { return m_type; }
    void SetType(const QString& value) { m_type = value; }
    QString Message() const { return m_message; }
    void SetMessage(const QString& value) { m_message = value; }

    QString DisplayedMessage() const;
    QString ShortMessage() const;
    QString Condition() const { return LogMessages::Condition(m_source, m_type, m_message); }

private:
    QVariant SortableTimeValue() const { return m_sortableTime ? QVariant(*m_sortableTime) : QVariant(); }
    LogDeviceNames deviceNames() const;

    std::shared_ptr<Repositories::IMorvContext> m_context;
    QString m_time;
    std::optional<QDateTime> m_sortableTime;
    QString m_source;
    QString m_type;
    QString m_message;
    mutable std::optional<QString> m_displayed;
    mutable std::optional<QString> m_short;
};

} // namespace ViewModels::Control
