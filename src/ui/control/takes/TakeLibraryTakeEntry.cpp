/*
 * Carries a take between the package codec's struct and the dialog's entry, field by field both
 * ways, so bytes and merge choice survive the round trip.
 */
#include "ui/control/takes/TakeLibraryTakeEntry.h"

namespace ViewModels::Configuration {

TakeLibraryTakeEntry::TakeLibraryTakeEntry(const Repositories::TakePackage::Take& take)
    : ID(take.ID), TakeType(take.TakeType), Description(take.Description), VisualText(take.VisualText), FilePath(take.FilePath),
      Data(take.Data), File(take.File)
{
    SetIncludeInMerge(take.IncludeInMerge);
}

Repositories::TakePackage::Take TakeLibraryTakeEntry::ToPackage() const
{
    // Values are matched by position, so IncludeInMerge() must stay between Data and File.
    return Repositories::TakePackage::Take{ID, TakeType, Description, VisualText, FilePath, Data, IncludeInMerge(), File};
}

QByteArray TakeLibraryTakeEntry::Bytes() const
{
    return File ? File->ReadAll() : Data;
}

} // namespace ViewModels::Configuration

#include "moc_TakeLibraryTakeEntry.cpp"
