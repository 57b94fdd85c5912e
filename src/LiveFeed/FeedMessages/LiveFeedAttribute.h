#pragma once
#include <QChar>
#include <QString>

namespace LiveFeed::FeedMessages {

// One attribute of a text frame: a one-character key and its value, held escaped.
struct LiveFeedAttribute {
    QChar Code;
    QString Value;
};

} // namespace LiveFeed::FeedMessages
