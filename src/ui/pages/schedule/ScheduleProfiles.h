#pragma once
// The tone templates (bell profiles) of the configuration, edited in the templates editor. Open to
// users with the role "WQR Users". UI thread only.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

namespace Views::Schedule {

class ScheduleProfiles : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit ScheduleProfiles(QWidget* parent = nullptr);

    void ApplyContext(ContextPtr context) override;
    bool Authorized() override;
    Controls::Scheduling::ToneTemplatesEditor& Editor() const { return *m_editor; }

private:
    Controls::Scheduling::ToneTemplatesEditor* m_editor;
};

} // namespace Views::Schedule
