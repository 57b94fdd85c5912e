#pragma once
// A count of the changes configuration objects announce: every announced property and every
// change of an observed child list adds one. A value worked out from several objects stays
// current while the count stays where it was when it was worked out.

#include <QtGlobal>

namespace GUI {

quint64 ChangeCount();
void CountChange();

/// While one lives, the announcements made on this thread are not counted: for changes that no
/// value kept by the count is worked out from. What a listener does on hearing such an
/// announcement counts as ever (ListenersCount).
class UncountedChanges {
public:
    UncountedChanges();
    ~UncountedChanges();
    UncountedChanges(const UncountedChanges&) = delete;
    UncountedChanges& operator=(const UncountedChanges&) = delete;

private:
    bool m_was;
};

/// Held while an announcement reaches its listeners: their changes are counted.
class ListenersCount {
public:
    ListenersCount();
    ~ListenersCount();
    ListenersCount(const ListenersCount&) = delete;
    ListenersCount& operator=(const ListenersCount&) = delete;

private:
    bool m_was;
};

} // namespace GUI
