#pragma once
// A count of the changes configuration objects announce: every announced property and every
// change of an observed child list adds one. A value worked out from several objects stays
// current while the count stays where it was when it was worked out.

#include <QtGlobal>

namespace GUI {

quint64 ChangeCount();
void CountChange();

} // namespace GUI
