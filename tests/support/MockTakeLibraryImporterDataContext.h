#pragma once
// A take-library importer with fixed sample data, for looking at the merge dialog's lists without
// a package: two takes, the library "Mock Library" (its setter does nothing) and two commands that
// do nothing.

#include "core/RelayCommand.h"
#include "ui/control/takes/ITakeLibraryImporterDataContext.h"

#include <memory>

namespace ViewModels::Configuration::Mock {

class MockTakeLibraryImporterDataContext : public ITakeLibraryImporterDataContext {
public:
    MockTakeLibraryImporterDataContext()
    {
        m_takes.Append(sample(QStringLiteral("Take 1"), QStringLiteral("file1.wav"), QStringLiteral("Visual Text 1")));
        m_takes.Append(sample(QStringLiteral("Take 2"), QStringLiteral("file2.wav"), QStringLiteral("Visual Text 2")));
    }

    GUI::RelayCommand& CheckAllCommand() override { return m_nothing; }
    GUI::RelayCommand& UncheckAllCommand() override { return m_nothing; }
    const GUI::ReadOnlyObservableList<TakeEntryPtr>& AvailableTakes() const override { return m_view; }
    QString LibraryName() const override { return QStringLiteral("Mock Library"); }
    void SetLibraryName(const QString&) override {}

private:
    static TakeEntryPtr sample(const QString& description, const QString& file, const QString& visualText)
    {
        auto entry = std::make_shared<TakeLibraryTakeEntry>();
        entry->Description = description;
        entry->FilePath = file;
        entry->VisualText = visualText;
        return entry;
    }

    GUI::ObservableList<TakeEntryPtr> m_takes;
    GUI::ReadOnlyObservableList<TakeEntryPtr> m_view{m_takes};
    GUI::RelayCommand m_nothing{[] {}};
};

} // namespace ViewModels::Configuration::Mock
