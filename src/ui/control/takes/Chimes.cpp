#include "ui/control/takes/Chimes.h"

namespace Views::Configuration {

Chimes::Chimes(QWidget* parent) : TakeLibraryPage(ChimesKind(), parent) {}

} // namespace Views::Configuration

#include "moc_Chimes.cpp"
