#include "core/ObservableList.h"

#include <QString>

template class GUI::ObservableList<qint32>;
template class GUI::ObservableList<quint16>;
template class GUI::ObservableList<QString>;
