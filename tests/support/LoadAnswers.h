#pragma once
// The answers of a quiet controller to every request of an online load: settings with the members
// a test or benchmark gives (in the contract's order), no stand-by document, no side documents,
// no sound cards, nobody signed in, no playlists and no images.
//   TestSupport::AnswerLoadQuietly(fake, TestSupport::SettingsResult({{QStringLiteral("SystemType"), "morv"}}));
#include <QByteArray>
#include <QMap>
#include <QString>

namespace TestSupport {

class FakeController;

/// The GetApplicationSettings result holding `members` (by name, their XML text).
QByteArray SettingsResult(const QMap<QString, QByteArray>& members);
void AnswerLoadQuietly(FakeController& fake, const QByteArray& settings);

} // namespace TestSupport
