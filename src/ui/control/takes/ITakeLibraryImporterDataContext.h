#pragma once
// What the merge dialog's lists and check boxes bind to on a take-library importer: the two
// selection commands, the unpacked takes and the library's name, in this order.

#include "core/Forward.h"
#include "core/ObservableList.h"
#include "ui/control/takes/TakeLibraryTakeEntry.h"

#include <QString>

namespace ViewModels::Configuration {

class ITakeLibraryImporterDataContext {
public:
    virtual ~ITakeLibraryImporterDataContext() = default;

    virtual GUI::RelayCommand& CheckAllCommand() = 0;
    virtual GUI::RelayCommand& UncheckAllCommand() = 0;
    virtual const GUI::ReadOnlyObservableList<TakeEntryPtr>& AvailableTakes() const = 0;
    virtual QString LibraryName() const = 0;
    virtual void SetLibraryName(const QString& value) = 0;
};

} // namespace ViewModels::Configuration
