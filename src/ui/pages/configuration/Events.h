#pragma once
// The events of the open configuration: the events configuration editor (Editor) does the work;
// the page only hands it the context. UI thread only.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

namespace Views::Configuration {

class Events : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit Events(QWidget* parent = nullptr);

    void ApplyContext(ContextPtr context) override;
    Controls::EventsConfigurationEditor* Editor() const { return m_editor; }

private:
    Controls::EventsConfigurationEditor* m_editor;
};

} // namespace Views::Configuration
