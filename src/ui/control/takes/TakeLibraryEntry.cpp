#include "ui/control/takes/TakeLibraryEntry.h"

namespace ViewModels::Configuration {

void TakeLibraryEntry::SetIncludeInMerge(bool value)
{
    if (m_includeInMerge == value)
        return;
    m_includeInMerge = value;
    emit PropertyChanged(QStringLiteral("IncludeInMerge"));
}

} // namespace ViewModels::Configuration

#include "moc_TakeLibraryEntry.cpp"
