#include "ui/editors/scheduling/ToneTemplateScheduleDialog.h"

#include "core/RelayCommand.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include <array>
#include <utility>

namespace Controls::Scheduling {

namespace {

using ScheduleModes = IToneTemplateScheduleViewModel::ScheduleModes;

const std::array<std::pair<const char*, ScheduleModes>, 4> modeTags{{{"Week", ScheduleModes::Week},
                                                                      {"Month", ScheduleModes::Month},
                                                                      {"Day", ScheduleModes::Day},
                                                                      {"Range", ScheduleModes::Range}}};

} // namespace

ToneTemplateScheduleDialog::ToneTemplateScheduleDialog(Repositories::IMorvContext* context, QWidget* parent)
    : ContentDialog(parent), m_context(context)
{
    buildModes();
}

ToneTemplateScheduleDialog::ToneTemplateScheduleDialog(Repositories::IMorvContext* context, ViewModelPtr viewModel,
                                                       IToneTemplateScheduleViewModel::Mode mode, Clock offlineClock,
                                                       QWidget* parent)
    : ContentDialog(parent), m_context(context), m_viewModel(std::move(viewModel))
{
    buildModes();
    if (!m_viewModel)
        return;
    m_viewModel->SetEditMode(mode);
    QDate reference;
    if (auto* connected = m_context ? m_context->Connected() : nullptr)
        reference = connected->CurrentSystemTime().date();
    else
        reference = (offlineClock ? offlineClock() : QDateTime::currentDateTime()).date();
    const QDateTime midnight(reference, QTime(0, 0));
    m_viewModel->SetEndDate(midnight);
    m_viewModel->SetStartDate(midnight);
    m_viewModel->SetWeekday(Qt::Sunday, false);
    for (Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        m_viewModel->SetWeekday(day, true);
    m_viewModel->SetWeekday(Qt::Saturday, false);

    SetIsPrimaryButtonEnabled(m_viewModel->CommitCommand().CanExecute());
    connect(&m_viewModel->CommitCommand(), &GUI::RelayCommand::CanExecuteChanged, this, [this] {
        if (m_updateQueued)
            return;
        m_updateQueued = true;
        QMetaObject::invokeMethod(this, [this] { updatePrimary(); }, Qt::QueuedConnection);
    });
}

ToneTemplateScheduleDialog::~ToneTemplateScheduleDialog() = default;

void ToneTemplateScheduleDialog::buildModes()
{
    auto* row = new QHBoxLayout(ContentArea());
    for (const auto& [tag, mode] : modeTags) {
        auto* button = new QRadioButton(tr(tag), ContentArea());
        button->setObjectName(QStringLiteral("rb%1").arg(QLatin1String(tag)));
        button->setProperty("Tag", QString::fromLatin1(tag));
        row->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this, mode = mode](bool checked) {
            if (checked && m_viewModel)
                m_viewModel->SetScheduleMode(mode);
        });
    }
    row->addStretch();
}

QRadioButton* ToneTemplateScheduleDialog::ModeButton(const QString& tag) const
{
    for (auto* button : ContentArea()->findChildren<QRadioButton*>()) {
        if (button->property("Tag").toString() == tag)
            return button;
    }
    return nullptr;
}

void ToneTemplateScheduleDialog::updatePrimary()
{
    m_updateQueued = false;
    if (m_viewModel)
        SetIsPrimaryButtonEnabled(m_viewModel->CommitCommand().CanExecute());
}

} // namespace Controls::Scheduling
