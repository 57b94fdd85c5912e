#pragma once
// Readable texts of the controller's log entries. Two sources carry structured messages: the
// records of configuration changes made by a user (pieces of XML after a header) and the
// supervision records of the fault log (labelled lines). A message that does not parse as its
// source promises is shown as it came.

#include <QHash>
#include <QString>

#include <optional>

namespace ViewModels::Control {

/// The names a supervision record's device ID is shown by: 0 is the local controller.
struct LogDeviceNames {
    std::optional<QString> LocalController;
    QHash<qint32, QString> Devices; ///< the first device of each ID

    QString NameOf(qint32 id) const;
};

namespace LogMessages {

inline const QString UserChangesSource = QStringLiteral("Calderix User Changes");
inline const QString SupervisionSource = QStringLiteral("QIV System Supervision");

/// The message as the log grid and the entry dialog show it; never null.
QString DisplayedMessage(const QString& source, const QString& message, const LogDeviceNames& devices);
/// The first line of a displayed message.
QString ShortMessage(const QString& displayed);
/// A short state text: who changed the configuration, or whether a fault is raised or cleared.
QString Condition(const QString& source, const QString& type, const QString& message);

} // namespace LogMessages
} // namespace ViewModels::Control
