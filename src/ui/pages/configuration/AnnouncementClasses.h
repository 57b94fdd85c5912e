#pragma once
// The announcement classes of the open configuration, the selected one in FrmAnncClass. The
// built-in classes cannot be removed (the page refuses without asking), and one missing from the
// list is brought back with its built-in values at every selection change and end of an edit.
// UI thread only.

#include "ui/pages/configuration/RootListPage.h"

namespace Views::Configuration {

class AnnouncementClasses : public RootListPage {
    Q_OBJECT

public:
    static const QString BuiltInRefused;
    static const QString NewClassDescription;

    explicit AnnouncementClasses(QWidget* parent = nullptr);

    /// Adds the built-in classes the root lacks.
    void RestoreBuiltInClasses();

protected:
    void OnSelectionChanged(const GUI::ViewModelPtr& item) override;
    std::optional<QString> RemovalRefused(const GUI::ViewModelPtr& item) override;
};

} // namespace Views::Configuration
