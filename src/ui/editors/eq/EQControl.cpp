/*
 * Builds the widgets once in the constructor, then refills the band row, the ramp label's binding
 * and the renderer from the edited EQ. Band columns and button states follow a change of EQ at
 * once, while the renderer follows through a queued call, with m_refreshQueued holding it to one.
 * Drawing requests go through requestDraw, which looks at the renderer of that moment, because
 * RefreshRenderer and StopRenderer may have replaced or dropped it since the request was queued.
 * Copy and Paste share one process-wide clipboard, so the other controls bring their Paste button
 * up to date when they are shown or entered.
 */
#include "ui/editors/eq/EQControl.h"

#include "config/devices/eq/EQBand.h"
#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/AsyncExtensions.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "logging/Logger.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/eq/EQBandStrip.h"
#include "ui/editors/eq/EqCanvas.h"
#include "ui/editors/eq/Renderer.h"
#include "ui/framework/dataform/PropertyBinding.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace Controls::Devices::EQ {

namespace {

using ConfigurationObjects::Devices::EQ::EQBand;
using ConfigurationObjects::Devices::EQ::SoundMaskBand;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQBand;
using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject;

/// The copy of the last Copy in any EQ control.
std::optional<EQClipboard>& clipboard()
{
    // Created on the first call and shared by all callers. The reference is writable, and Copy
    // assigns through it; code outside this file gets the const view from Clipboard().
    static std::optional<EQClipboard> copy;
    return copy;
}

bool allows(const EQControl::BandPtr& band, Types::EQType type)
{
    // The cast is tested first, so a null pointer or a band that is not an EQBand is refused
    // without asking for its types.
    return dynamic_cast<EQBand*>(band.get()) && band->Types().contains(type);
}

QPushButton* makeButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

// The EQ is taken by value: the coroutine's own shared_ptr keeps it alive while the question is
// open, even if the control is gone by then. Nothing here touches the control, only its static
// texts.
QCoro::Task<> setFlatAsync(std::shared_ptr<EQControl::IEQObject> eq)
{
    // The caller does not await the task, so a failure is logged and reported here. If one band's
    // Reset throws, the bands before it stay reset and those after it keep their settings.
    try {
        const QString question = QString::fromLatin1(EQControl::SetFlatQuestion);
        const bool yes = co_await GUI::Messages::UserVerifyAsync(question);
        if (!yes)
            co_return;
        // The EQ asked about, even when the control has moved on to another meanwhile.
        for (const auto& band : eq->Bands())
            band->Reset();
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Setting an EQ curve flat failed");
        GUI::Messages::SendError(QString::fromLatin1(EQControl::SetFlatError));
    }
}

} // namespace

EQControl::EQControl(QWidget* parent)
    : QWidget(parent), m_me(new QWidget(this)), m_cnvEq(new EqCanvas), m_chkPhase(new QCheckBox),
      m_btnSetFlat(makeButton(QStringLiteral("BtnSetFlat"), Types::ApplicationStrings::SetFlat())),
      m_btnCopy(makeButton(QStringLiteral("BtnCopy"), Types::ApplicationStrings::Copy())),
      m_btnPaste(makeButton(QStringLiteral("BtnPaste"), Types::ApplicationStrings::Paste())), m_pnlRampEnd(new QWidget),
      m_lblRampEnd(new QLabel), m_btnEndNow(makeButton(QStringLiteral("BtnEndNow"), Types::ApplicationStrings::Now())),
      m_pnlBands(new QWidget), m_bandRow(new QHBoxLayout(m_pnlBands))
{
    m_me->setObjectName(QStringLiteral("Me"));
    m_cnvEq->setObjectName(QStringLiteral("CnvEq"));
    m_cnvEq->setMinimumSize(560, 260);
    // A plain widget paints its palette's window colour only with this set; the white below would
    // not show without it.
    m_cnvEq->setAutoFillBackground(true);
    QPalette white = m_cnvEq->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_cnvEq->setPalette(white);
    m_chkPhase->setObjectName(QStringLiteral("ChkPhase"));
    m_chkPhase->setText(Types::ApplicationStrings::ShowPhase());
    m_pnlRampEnd->setObjectName(QStringLiteral("pnlRampEnd"));
    m_lblRampEnd->setObjectName(QStringLiteral("lblRampEnd"));
    m_pnlBands->setObjectName(QStringLiteral("pnlBands"));

    auto* ramp = new QHBoxLayout(m_pnlRampEnd);
    ramp->setContentsMargins(0, 0, 0, 0);
    ramp->addWidget(new QLabel(Types::ApplicationStrings::GainRampEndC()));
    ramp->addWidget(m_lblRampEnd);
    ramp->addWidget(m_btnEndNow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkPhase);
    buttons->addStretch();
    buttons->addWidget(m_pnlRampEnd);
    buttons->addSpacing(12);
    buttons->addWidget(m_btnSetFlat);
    buttons->addWidget(m_btnCopy);
    buttons->addWidget(m_btnPaste);

    m_bandRow->setContentsMargins(0, 0, 0, 0);
    m_bandRow->setSpacing(2);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrBands"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_pnlBands);
    scroll->setMinimumHeight(EQBandStrip::HeaderHeight + 5 * EQBandStrip::EditorHeight + EQBandStrip::GainHeight + 60);

    auto* content = new QVBoxLayout(m_me);
    content->setContentsMargins(6, 6, 6, 6);
    content->addWidget(m_cnvEq, 1);
    content->addLayout(buttons);
    content->addWidget(scroll);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_me);

    // clicked comes from the user's click and not from setChecked, so setting the box from code
    // does not reach phaseClicked.
    connect(m_chkPhase, &QCheckBox::clicked, this, &EQControl::phaseClicked);
    connect(m_btnSetFlat, &QPushButton::clicked, this, &EQControl::SetFlat);
    connect(m_btnCopy, &QPushButton::clicked, this, &EQControl::Copy);
    connect(m_btnPaste, &QPushButton::clicked, this, &EQControl::Paste);
    connect(m_btnEndNow, &QPushButton::clicked, this, &EQControl::EndNow);
    // EditEQ starts out null, so these three calls set up the empty state: no renderer, no
    // columns, the buttons disabled and the ramp panel hidden.
    RefreshRenderer();
    buildBands();
    updateButtons();
}

// Defined here because the header only forward-declares Renderer, and destroying the unique_ptr
// needs the complete type. As a member, the renderer goes before the QWidget base deletes the
// child widgets, so its canvas still exists at that moment.
EQControl::~EQControl() = default;

// ---- Band groups ----

bool EQControl::HiPassFilters(const BandPtr& band) { return allows(band, Types::EQType::HiPass); }

bool EQControl::LoPassFilters(const BandPtr& band) { return allows(band, Types::EQType::LoPass); }

bool EQControl::SoundMaskFilters(const BandPtr& band) { return dynamic_cast<SoundMaskBand*>(band.get()) != nullptr; }

QList<QList<EQControl::BandPtr>> EQControl::BandGroups(IEQObject& eq)
{
    // A list of its own, since the grouping below takes bands out of it.
    QList<BandPtr> bands;
    for (const auto& band : eq.Bands())
        bands.append(band);
    if (EQClipboard::KindOf(eq) != EQClipboard::Kind::SoundMasking)
        return {bands};
    // The predicates run in display order and each takes its matches out of the list. A band that
    // allows both HiPass and LoPass therefore lands in the first group and is not shown again in
    // the third.
    QList<QList<BandPtr>> groups;
    // High-pass filter, fixed bands, low-pass filter, then what is left.
    for (const auto predicate : {&HiPassFilters, &SoundMaskFilters, &LoPassFilters}) {
        QList<BandPtr> group;
        for (const auto& band : std::as_const(bands))
            if (predicate(band))
                group.append(band);
        // Removed in a second pass, because the first is still iterating over the same list.
        for (const auto& band : std::as_const(group))
            bands.removeOne(band);
        groups.append(group);
    }
    groups.append(bands);
    // Without this, an empty group would still get a separator line in buildBands.
    groups.removeIf([](const QList<BandPtr>& group) { return group.isEmpty(); });
    return groups;
}

// ---- Renderer ----

void EQControl::RefreshRenderer()
{
    // Cleared before anything can return or fail; left set, it would keep editEQChanged from ever
    // queueing another refresh.
    m_refreshQueued = false;
    // The old renderer is destroyed before the new one is built, so two never share the canvas.
    m_renderer.reset();
    if (!m_EditEQ)
        return;
    try {
        m_renderer = std::make_unique<Controls::Devices::EQ::Renderer>(m_cnvEq, m_EditEQ);
        m_renderer->SetShowPhase(m_chkPhase->isChecked());
        // Queued to the control rather than to the renderer: if StopRenderer runs first,
        // requestDraw finds none and does nothing.
        QMetaObject::invokeMethod(this, &EQControl::requestDraw, Qt::QueuedConnection);
    } catch (...) {
        // The canvas keeps its last drawing.
        m_renderer.reset();
        Logging::Logger::Error(std::current_exception(), "Building the EQ renderer failed");
    }
}

void EQControl::StopRenderer() { m_renderer.reset(); }

void EQControl::requestDraw()
{
    if (m_renderer)
        m_renderer->RequestDraw();
}

void EQControl::phaseClicked()
{
    // The box keeps its state without a renderer, and the next RefreshRenderer reads it.
    if (!m_renderer)
        return;
    m_renderer->SetShowPhase(m_chkPhase->isChecked());
    m_renderer->RequestDraw();
}

void EQControl::editEQChanged()
{
    buildBands();
    updateButtons();
    // After the current dispatch: whoever set the EQ finishes first.
    if (!m_refreshQueued) {
        // Several changes before the event loop runs share this one call, which builds the
        // renderer for the EQ set last.
        m_refreshQueued = true;
        QMetaObject::invokeMethod(this, &EQControl::RefreshRenderer, Qt::QueuedConnection);
    }
}

void EQControl::buildBands()
{
    // Unbind the old columns first: a correction one of their sliders still has queued then has
    // nowhere to go, and cannot reach the EQ edited before.
    qDeleteAll(m_pnlBands->findChildren<GUI::DataForm::PropertyBinding*>());
    qDeleteAll(m_lblRampEnd->findChildren<GUI::DataForm::PropertyBinding*>());
    // takeAt hands over the layout item but not its widget. The item is deleted at once; the
    // widget is hidden and left to deleteLater, since it may still be in the middle of handling an
    // event. Hiding keeps the old columns from showing until then.
    while (QLayoutItem* item = m_bandRow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_strips.clear();
    if (!m_EditEQ)
        return;
    const auto groups = BandGroups(*m_EditEQ);
    // True only when every band is a fixed one; a single filter band in any group makes it false.
    // An EQ without bands also gives true, as all_of does on an empty range.
    const bool fixedOnly = std::all_of(groups.begin(), groups.end(), [](const QList<BandPtr>& group) {
        return std::all_of(group.begin(), group.end(), &SoundMaskFilters);
    });
    m_bandRow->addWidget(EQBandStrip::CaptionColumn(fixedOnly));
    bool first = true;
    for (const auto& group : groups) {
        // The line goes before each group except the first, so three groups get two lines.
        if (!first) {
            auto* line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            m_bandRow->addWidget(line);
        }
        first = false;
        for (const auto& band : group) {
            auto* strip = new EQBandStrip(band);
            connect(strip, &EQBandStrip::BandSelected, this, &EQControl::requestDraw);
            m_bandRow->addWidget(strip);
            m_strips.append(strip);
        }
    }
    m_bandRow->addStretch();
    // Casts across from one interface to the other. A null at either step, for an EQ of another
    // kind or one that is no view model, leaves the label without a binding. The binding is not
    // stored in a member: the next buildBands looks it up under the label and deletes it.
    if (auto* soundMask = dynamic_cast<GUI::QivViewModelBase*>(dynamic_cast<ISoundMaskEQObject*>(m_EditEQ.get()))) {
        new GUI::DataForm::PropertyBinding(*m_lblRampEnd, *soundMask, QStringLiteral("GainRampEnd"), [this](const QVariant& value) {
            m_lblRampEnd->setText(value.isValid() ? locale().toString(value.toDateTime(), QLocale::ShortFormat) : QString());
        });
    }
}

// ---- Buttons ----

const std::optional<EQClipboard>& EQControl::Clipboard() { return clipboard(); }

void EQControl::updateButtons()
{
    const bool editing = m_EditEQ != nullptr;
    m_btnSetFlat->setEnabled(editing);
    m_btnCopy->setEnabled(editing);
    // The order of the conditions matters: Fits dereferences both the EQ and the copy, so both
    // must be known to exist first.
    m_btnPaste->setEnabled(editing && clipboard() && clipboard()->Fits(*m_EditEQ));
    m_pnlRampEnd->setVisible(dynamic_cast<ISoundMaskEQObject*>(m_EditEQ.get()) != nullptr);
}

void EQControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Another control may have copied since this one was last shown.
    updateButtons();
}

void EQControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // A copy made in another control while this one was shown: Paste is current before it can
    // be clicked.
    updateButtons();
}

void EQControl::SetFlat()
{
    if (!m_EditEQ)
        return;
    // Queued: the click returns before the question is asked.
    QMetaObject::invokeMethod(
        this, [eq = m_EditEQ] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(setFlatAsync(eq)); },
        Qt::QueuedConnection);
}

void EQControl::Copy()
{
    if (!m_EditEQ)
        return;
    // Replaces the previous copy for every control. Only this control's buttons are updated here;
    // the others follow in showEvent or enterEvent.
    clipboard() = EQClipboard::Copy(*m_EditEQ);
    updateButtons();
}

void EQControl::Paste()
{
    // Checked again although the button is disabled in these cases, since the slot is public and
    // can be called without it.
    if (!m_EditEQ || !clipboard() || !clipboard()->Fits(*m_EditEQ))
        return;
    // The renderer would draw after every value; the new one draws once.
    if (m_renderer)
        m_renderer->UnregisterEvents();
    clipboard()->PasteInto(*m_EditEQ);
    RefreshRenderer();
}

void EQControl::EndNow()
{
    // A cast of a null pointer gives null, so this also covers the control without an EQ.
    auto* soundMask = dynamic_cast<ISoundMaskEQObject*>(m_EditEQ.get());
    if (!soundMask)
        return;
    auto* device = m_EditEQ->EQDevice();
    ConfigurationObjects::IMorv* root = device ? device->ParentSystem() : nullptr;
    // The end is set to the time of the system the device belongs to, not to this computer's
    // clock. Without a device or a system there is no such time, and the ramp end is set to no
    // value.
    soundMask->SetGainRampEnd(root ? std::optional<QDateTime>(root->CurrentSystemTime()) : std::nullopt);
}

} // namespace Controls::Devices::EQ

#include "moc_EQControl.cpp"
