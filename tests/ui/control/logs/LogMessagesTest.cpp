/*
 * Checks the functions that turn a raw log entry into the text a user reads. The source decides
 * the treatment: user changes are split into XML pieces, supervision messages are read line by
 * line, and a message from another source passes through unchanged. Input that cannot be parsed
 * falls back to the original message, or to the entry's type where the condition is asked for.
 * Tables pair each input with its expected text, and a loop runs the rows.
 */
#include "ui/control/logs/LogMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace ViewModels::Control;
using LogMessages::Condition;
using LogMessages::DisplayedMessage;

const QString Changes = LogMessages::UserChangesSource;
const QString Supervision = LogMessages::SupervisionSource;
// The run of 42 asterisks separates the header from the first change record and the records from
// one another.
const QString Stars = QString(42, QLatin1Char('*'));

// Device 3 is the one ID in the map, so 0 and 17 in the table take other paths: 0 gives the
// controller name here, 17 an Unknown Device text.
LogDeviceNames names()
{
    return {QStringLiteral("Main controller"), {{3, QStringLiteral("Lobby station")}}};
}

QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

TEST(LogMessagesTest, DisplayedMessage)
{
    const QString header = QStringLiteral("User: admin made the following changes");
    // Card and Channel become the pair (2/4), and Device 3 picks Lobby station. The third line, x,
    // does not appear in the result.
    const QString supervision6 = lines({"Fault", "Description: Amplifier fault", "x", "Card: 2", "Channel: 4", "Device: 3"});
    struct Case {
        const char* Name;
        QString Source;
        QString Message;
        QString Expected;
    };
    const Case cases[] = {
        {"header only", Changes, header, header},
        {"change records", Changes,
         header + Stars + "<zone id=\"5\"><Desc value=\"Lobby\"/></zone>" + Stars + "<device id=\"7\"/>",
         "Changed: Zone ID=5 / Lobby\r\nChanged: Device ID=7"},
        {"a piece without id keeps the description", Changes, header + Stars + "<zone><Desc value=\"Hall\"/></zone>", "/ Hall"},
        {"a piece that is no XML", Changes, header + Stars + "<zone id=\"5\">" + Stars + "not xml <", header + Stars + "<zone id=\"5\">" + Stars + "not xml <"},
        {"supervision", Supervision, supervision6, "[Lobby station] (2/4) Amplifier fault"},
        {"too few lines", Supervision, lines({"Fault", "Description: x", "x", "Card: 2", "Channel: 4"}),
         lines({"Fault", "Description: x", "x", "Card: 2", "Channel: 4"})},
        {"a number that does not parse", Supervision, lines({"F", "Description: x", "x", "Card: two", "Channel: 4", "Device: 3"}),
         lines({"F", "Description: x", "x", "Card: two", "Channel: 4", "Device: 3"})},
        {"optional text in any case", Supervision, lines({"F", "Description: Short", "x", "A: 1", "B: 2", "OPTIONAL info: cable cut", "Device: 3"}),
         "[Lobby station] (1/2) Short *cable cut*"},
        {"optional needs a seventh line", Supervision, lines({"F", "Description: Short", "x", "A: 1", "B: 2", "Optional: cut"}),
         lines({"F", "Description: Short", "x", "A: 1", "B: 2", "Optional: cut"})},
        {"device 0 is the local controller", Supervision, lines({"F", "Description: Up", "x", "A: 1", "B: 2", "Device: 0"}),
         "[Main controller] (1/2) Up"},
        {"an unknown device", Supervision, lines({"F", "Description: Up", "x", "A: 1", "B: 2", "Device: 17"}),
         "[Unknown Device : 17] (1/2) Up"},
        {"another source", "QIV Paging", "anything\r\nmore", "anything\r\nmore"},
        {"no message", "QIV Paging", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString shown = DisplayedMessage(c.Source, c.Message, names());
        // A null QString and an empty one compare equal, so the row without a message needs this
        // separate check.
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(shown, c.Expected);
    }
}

TEST(LogMessagesTest, ShortMessageIsTheFirstLine)
{
    // The cut comes before the line break, so neither \r nor \n is left at the end.
    EXPECT_EQ(LogMessages::ShortMessage(QStringLiteral("Changed: Zone ID=5\r\nChanged: Device ID=7")), QStringLiteral("Changed: Zone ID=5"));
    EXPECT_EQ(LogMessages::ShortMessage(QString()), QString());
}

TEST(LogMessagesTest, Condition)
{
    struct Case {
        QString Source;
        QString Type;
        QString Message;
        QString Expected;
    };
    // For user changes the name is taken out of the message. For supervision the type decides even
    // with an empty message: Information becomes Clear, Error becomes Fault, and Warning stays.
    const Case cases[] = {
        {Changes, "Information", "User: admin made the following changes", "User: admin has made changes"},
        // Neither a short message nor one without the phrase names a user: the type stands.
        {Changes, "Information", "User", "Information"},
        {Changes, "Information", "User: admin changed things", "Information"},
        {Supervision, "Information", "", "Clear"},
        {Supervision, "Error", "", "Fault"},
        {Supervision, "Warning", "", "Warning"},
        {"QIV Paging", "Error", "", "Error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Condition(c.Source, c.Type, c.Message), c.Expected) << c.Message.toStdString();
}

} // namespace
