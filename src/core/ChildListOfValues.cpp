/*
 * Defines once the value lists that the header declares extern.
 */
#include "core/ChildListOfValues.h"

#include <QString>

// Explicitly instantiating a derived list does not do so for its base.
template class GUI::ChildListItems<qint32>;
template class GUI::ChildListOfValues<qint32>;
template class GUI::ChildListItems<quint16>;
template class GUI::ChildListOfValues<quint16>;
template class GUI::ChildListItems<QString>;
template class GUI::ChildListOfValues<QString>;
