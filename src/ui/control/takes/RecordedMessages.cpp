#include "ui/control/takes/RecordedMessages.h"

namespace Views::Configuration {

RecordedMessages::RecordedMessages(QWidget* parent) : TakeLibraryPage(RecordedMessagesKind(), parent) {}

} // namespace Views::Configuration

#include "moc_RecordedMessages.cpp"
