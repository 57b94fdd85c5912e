#include "ui/control/takes/TakeLibraryTakeEntry.h"

namespace ViewModels::Configuration {

TakeLibraryTakeEntry::TakeLibraryTakeEntry(const Repositories::TakePackage::Take& take)
    : ID(take.ID), TakeType(take.TakeType), Description(take.Description), VisualText(take.VisualText), FilePath(take.FilePath),
      Data(take.Data)
{
    SetIncludeInMerge(take.IncludeInMerge);
}

Repositories::TakePackage::Take TakeLibraryTakeEntry::ToPackage() const
{
    return Repositories::TakePackage::Take{ID, TakeType, Description, VisualText, FilePath, Data, IncludeInMerge()};
}

} // namespace ViewModels::Configuration

#include "moc_TakeLibraryTakeEntry.cpp"
