/*
 * Resolves the device ID to a monitor-test owner, collects the test's external points and gives
 * them to the editor. Opening waits until navigation has completed and runs through
 * FormParts::Open, which is what turns the exceptions thrown by open() into error text. The list
 * holds shared pointers rather than copies of the points, so OK has nothing to store and just
 * navigates back.
 */
#include "ui/pages/forms/MonTestExternalPointsForm.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "core/Messages.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/editors/montest/ExternalTestPointsEditor.h"
#include "ui/pages/forms/FormNavigation.h"
#include "ui/pages/forms/FormParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Common {

using ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner;

MonTestExternalPointsForm::MonTestExternalPointsForm(QWidget* parent)
    : QivPageBase(parent), m_editor(new Controls::Devices::MonTest::ExternalTestPointsEditor(this)),
      m_btnOk(FormParts::Button("btnOK", "OK", this))
{
    SetRequiresLogin(true);
    m_editor->setObjectName(QStringLiteral("ExternalTestPointsEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOk);
    layout->addLayout(buttons);
    connect(m_btnOk, &QPushButton::clicked, this, &MonTestExternalPointsForm::btnOK_Click);
}

MonTestExternalPointsForm::~MonTestExternalPointsForm() = default;

void MonTestExternalPointsForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    FormParts::Open([this] { open(); });
}

void MonTestExternalPointsForm::open()
{
    const std::optional<qint32> id = FormNavigation::IdParameter(*this);
    if (!id)
        throw std::invalid_argument("No mon/test device id provided");
    // A device that is not found and one that owns no monitor test both give a null owner, and
    // both end in the empty-list error below.
    const auto owner = std::dynamic_pointer_cast<IMonitorTestOwner>(FormNavigation::FindDevice(*this, *id));
    const auto test = owner ? owner->MonTest() : nullptr;
    PointList points;
    if (test)
        for (const auto& point : test->ExternalMonitorPoints())
            points.append(point);
    // The editor is left untouched on this path, as the exception comes before the property is
    // set.
    if (points.isEmpty())
        throw std::invalid_argument("Could not find external monitor points");
    SetExternalTestPoints(points);
}

void MonTestExternalPointsForm::pointsSet() { m_editor->SetExternalMonitorPoints(m_ExternalTestPoints); }

void MonTestExternalPointsForm::btnOK_Click()
{
    // Without a context or a main window the click does nothing.
    if (Context() && Context()->MainWindow())
        Context()->MainWindow()->GoBack();
}

} // namespace Views::Common

#include "moc_MonTestExternalPointsForm.cpp"
