#pragma once
// The external monitor points of one device's monitor test, edited in place; opened from the
// monitor-test form. Parameters: the device ID (an integer). Lives on the UI thread.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/page/QivPageBase.h"

#include <QList>

#include <memory>

class QPushButton;

namespace Views::Common {

class MonTestExternalPointsForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using PointList = QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IBrantisMonitorPoint>>;

private:
    QIV_CONTROL_PROPERTY(PointList, ExternalTestPoints, {}, pointsSet)

public:
    explicit MonTestExternalPointsForm(QWidget* parent = nullptr);
    ~MonTestExternalPointsForm() override;

    Controls::Devices::MonTest::ExternalTestPointsEditor& PointsEditor() const { return *m_editor; }
    void btnOK_Click();

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    void pointsSet();
    void open();

    Controls::Devices::MonTest::ExternalTestPointsEditor* m_editor;
    QPushButton* m_btnOk;
};

} // namespace Views::Common
