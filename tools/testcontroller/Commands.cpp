#include "Commands.h"

#include "support/FakeController.h"
#include "support/FakeHubs.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>

namespace TestController {

namespace {

using Failure = TestSupport::FakeController::Failure;

Commands::Outcome ok() { return {QStringLiteral("ok")}; }
Commands::Outcome error(const QString& why) { return {QStringLiteral("error ") + why}; }

/// A count of milliseconds or an HTTP status: digits only.
std::optional<int> numberOf(const QString& text, int least, int most)
{
    bool read = false;
    const int value = text.toInt(&read);
    if (!read || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

Commands::Outcome Commands::Run(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return error(QStringLiteral("empty command"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // publish keeps the rest of its line whole: the arguments are JSON, spaces and all.
    if (trimmed.startsWith(QLatin1String("publish")) && (trimmed.size() == 7 || trimmed.at(7).isSpace())) {
        const QStringList parts = trimmed.split(spaces);
        if (parts.size() < 4)
            return error(QStringLiteral("usage: publish <hub> <method> <JSON array of arguments>"));
        QString kind = parts[1];
        if (kind.endsWith(QLatin1String("hub")))
            kind.chop(3);
        const QString method = parts[2];
        static const QRegularExpression publishLine(QStringLiteral("^publish\\s+\\S+\\s+\\S+\\s+"));
        const QByteArray arguments = trimmed.sliced(publishLine.match(trimmed).capturedLength()).toUtf8();
        QJsonParseError parse{};
        const QJsonDocument document = QJsonDocument::fromJson(arguments, &parse);
        if (parse.error != QJsonParseError::NoError || !document.isArray())
            return error(QStringLiteral("the arguments are no JSON array: %1").arg(parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                                                                          : QStringLiteral("not an array")));
        m_controller.hubs().invoke(kind, method, document.toJson(QJsonDocument::Compact));
        return ok();
    }

    QStringList parts = trimmed.split(spaces);
    const QString verb = parts.takeFirst();
    if (verb == u"release" || verb == u"clear" || verb == u"stop") {
        if (!parts.isEmpty())
            return error(verb + QStringLiteral(" takes nothing more"));
        if (verb == u"release")
            m_controller.releaseHeld();
        else if (verb == u"clear")
            m_controller.clearFailures();
        return {QStringLiteral("ok"), verb == u"stop"};
    }

    struct Shape {
        const char* Verb;
        /// The number after the key: none, a status or milliseconds.
        enum class Number { None, Status, Milliseconds } Takes;
    };
    static constexpr Shape shapes[] = {
        {"fail", Shape::Number::Status},       {"fault", Shape::Number::None},
        {"hold", Shape::Number::None},         {"drop", Shape::Number::None},
        {"delay", Shape::Number::Milliseconds}, {"holddrop", Shape::Number::Milliseconds},
    };
    const Shape* shape = nullptr;
    for (const Shape& known : shapes)
        if (verb == QLatin1String(known.Verb))
            shape = &known;
    if (!shape)
        return error(QStringLiteral("unknown command \"%1\"").arg(verb.left(40)));
    const int numbers = shape->Takes == Shape::Number::None ? 0 : 1;
    const bool always = parts.size() == 2 + numbers && parts.last() == u"always";
    if (parts.size() != 1 + numbers + (always ? 1 : 0)) {
        const char* usage = shape->Takes == Shape::Number::Status         ? " <key> <status> [always]"
                            : shape->Takes == Shape::Number::Milliseconds ? " <key> <ms> [always]"
                                                                          : " <key> [always]";
        return error(QStringLiteral("usage: ") + verb + QLatin1String(usage));
    }
    const QString& key = parts[0];
    std::optional<int> number;
    if (shape->Takes == Shape::Number::Status && !(number = numberOf(parts[1], 100, 599)))
        return error(QStringLiteral("\"%1\" is no HTTP status (100 to 599)").arg(parts[1].left(20)));
    if (shape->Takes == Shape::Number::Milliseconds && !(number = numberOf(parts[1], 0, 3'600'000)))
        return error(QStringLiteral("\"%1\" is no count of milliseconds (0 to 3600000)").arg(parts[1].left(20)));
    const bool once = !always;
    Failure failure;
    if (verb == u"fail")
        failure = Failure::WithStatus(*number, once);
    else if (verb == u"fault")
        failure = Failure::WithFault({0, QStringLiteral("The test controller refused the call"), true, std::nullopt, std::nullopt},
                                     QStringLiteral("The test controller refused the call"), once);
    else if (verb == u"hold")
        failure = Failure::Held(once);
    else if (verb == u"drop")
        failure = Failure::Dropped(once);
    else if (verb == u"delay")
        failure = Failure::Delayed(*number, once);
    else
        failure = Failure::HeldThenDropped(*number, once);
    m_controller.failCall(key, failure);
    return ok();
}

} // namespace TestController
