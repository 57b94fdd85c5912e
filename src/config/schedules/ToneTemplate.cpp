#include "config/schedules/ToneTemplate.h"

#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::ToneSchedules {

const QColor ToneTemplate::InitialColor = QColor(0, 75, 127, 255);
const QColor ToneTemplate::TransparentColor = QColor(255, 255, 255, 0);

const GUI::RecordBinding<ToneTemplate, Model::ToneSchedules::ToneTemplate> ToneTemplate::recordBinding{
    GUI::Bind(NameProperty, &Model::ToneSchedules::ToneTemplate::Name),
    GUI::Bind(IDProperty, &Model::ToneSchedules::ToneTemplate::ID),
    GUI::Step(TagColorProperty, &ToneTemplate::parseColor, &ToneTemplate::applyColor),
    GUI::ChildListStep(TonesProperty, &ToneTemplate::m_tones, &Model::ToneSchedules::ToneTemplate::Tones),
};

namespace {

using namespace GUI::DataAnnotations;

// The profile form shows the name and the tag colour; the ID and the derived texts stay hidden.
const AnnotationRegistration<ToneTemplate> annotations{AnnotationTable{{
    {ToneTemplate::IDProperty, {.Hidden = HiddenAttribute()}},
    {ToneTemplate::NameProperty, {.Display = DisplayAttribute{.Name = QStringLiteral("Name"), .Order = 1}}},
    {ToneTemplate::TagColorProperty, {.Display = DisplayAttribute{.Name = QStringLiteral("Tag Color"), .Order = 2}}},
    {ToneTemplate::TagBrushProperty, {.Hidden = HiddenAttribute()}},
    {ToneTemplate::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

bool sameColor(const QColor& a, const QColor& b) { return a.rgba() == b.rgba(); }
} // namespace

ToneTemplate::ToneTemplate(Interfaces::IToneTemplateOwner* owner)
    : m_owner(owner),
      m_addToneCommand([this] {
          auto tone = std::make_shared<Tone>(this);
          tone->SetName(QStringLiteral("New Event"));
          AddTone(tone);
          SetCurrentlySelectedTone(tone);
      }),
      m_deleteToneCommand([this] { Extensions::AsyncExtensions::Forget(DeleteSelectedToneAsync()); },
                          [this] { return m_selectedTone && !m_tones.isEmpty(); })
{
    m_tagColor = InitialColor;
    m_tones.List().Subscribe(this, [this](const GUI::ListChange<TonePtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            tonesChanged();
    });
}

void ToneTemplate::tonesChanged()
{
    TrackPropertyChanged(false, TonesProperty);
    m_deleteToneCommand.RaiseCanExecuteChanged();
}

qint32 ToneTemplate::ID()
{
    if (ReadingStoredValues())
        return m_id.value_or(0);
    if (!m_id) {
        m_id = 0;
        m_id = m_owner ? m_owner->GetNextToneTemplateID() : 1;
    }
    return *m_id;
}

void ToneTemplate::SetID(qint32 value)
{
    if (m_id == value)
        return;
    m_id = value;
    TrackPropertyChanged(true, IDProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
}

void ToneTemplate::SetTagColor(const QColor& value)
{
    if (sameColor(value, m_tagColor))
        return;
    QColor stored = value;
    if (sameColor(m_tagColor, TransparentColor))
        stored.setAlpha(255);
    m_tagColor = stored;
    TrackPropertyChanged(true, TagColorProperty);
    TrackPropertyChanged(false, TagBrushProperty);
}

void ToneTemplate::SetCurrentlySelectedTone(const TonePtr& value)
{
    if (SetViewState(m_selectedTone, value, CurrentlySelectedToneProperty))
        m_deleteToneCommand.RaiseCanExecuteChanged();
}

qint32 ToneTemplate::NextToneId()
{
    // Reading an unnumbered tone's ID reaches this allocator again; the list is only read.
    return Tone::NextIdAmong(m_tones.items());
}

QCoro::Task<> ToneTemplate::DeleteSelectedToneAsync()
{
    // Both stay alive while the question is open, whatever the editor does meanwhile.
    const auto self = weak_from_this().lock();
    const TonePtr asked = m_selectedTone;
    if (!asked)
        co_return;
    try {
        const bool yes = co_await GUI::Messages::UserVerifyDeletionAsync(asked->DisplayString());
        if (yes)
            RemoveTone(m_selectedTone);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error deleting tone"));
    }
}

QString ToneTemplate::DisplayString()
{
    return m_Name ? *m_Name : QStringLiteral("Tone Template %1").arg(ID());
}

void ToneTemplate::ParseModel(const Model::ToneSchedules::ToneTemplate& m) { recordBinding.Parse(*this, m); }

void ToneTemplate::ApplyToModel(Model::ToneSchedules::ToneTemplate& m) { recordBinding.Apply(*this, m); }

QString ToneTemplate::ColorText(const QColor& color)
{
    return QStringLiteral("#%1%2%3%4")
        .arg(color.alpha(), 2, 16, QLatin1Char('0'))
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> ToneTemplate::ParseColorText(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    if (digits.size() < 8)
        return std::nullopt;
    int bytes[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString pair = digits.mid(i * 2, 2).trimmed();
        bytes[i] = pair.toInt(&ok, 16);
        if (!ok || pair.startsWith(QLatin1Char('+')) || pair.startsWith(QLatin1Char('-')))
            return std::nullopt;
    }
    return QColor(bytes[1], bytes[2], bytes[3], bytes[0]);
}

void ToneTemplate::parseColor(const Model::ToneSchedules::ToneTemplate& m)
{
    if (!m.TagColor || m.TagColor->trimmed().isEmpty())
        return;
    if (const auto color = ParseColorText(*m.TagColor)) {
        SetTagColor(*color);
        return;
    }
    // The colour is only a tag: keep the current one and go on to the bells.
    GUI::Messages::SendError(QStringLiteral("Tone template %1: the colour \"%2\" is not a colour; the template keeps %3")
                                 .arg(DisplayString(), *m.TagColor, ColorText(m_tagColor)));
}

void ToneTemplate::applyColor(Model::ToneSchedules::ToneTemplate& m)
{
    if (!sameColor(m_tagColor, TransparentColor))
        m.TagColor = ColorText(m_tagColor);
}

std::shared_ptr<ToneTemplate> ToneTemplate::Clone()
{
    auto copy = DeepCopy<ToneTemplate>([this] { return std::make_shared<ToneTemplate>(m_owner); });
    copy->m_id.reset();
    copy->ClearTones();
    for (const auto& tone : m_tones) {
        auto added = std::make_shared<Tone>(copy.get());
        added->SetName(tone->Name());
        added->SetIsEnabled(tone->IsEnabled());
        added->SetTakeID(tone->TakeID());
        added->SetChimeID(tone->ChimeID());
        added->SetTime(tone->Time());
        added->SetZoneGroupID(tone->ZoneGroupID());
        copy->AddTone(added);
    }
    return copy;
}

void ToneTemplate::BeginEdit()
{
    const bool starting = !IsEditing();
    QivViewModelBase::BeginEdit();
    if (!starting)
        return;
    m_editedTones = m_tones.items();
    for (const auto& tone : m_editedTones)
        tone->BeginEdit();
}

void ToneTemplate::CancelEdit()
{
    // The tones of BeginEdit, removed since or not, take back their values (their IDs among them);
    // the base then puts the same objects back into the list.
    for (const auto& tone : std::exchange(m_editedTones, {}))
        tone->CancelEdit();
    QivViewModelBase::CancelEdit();
}

void ToneTemplate::EndEdit()
{
    for (const auto& tone : std::exchange(m_editedTones, {}))
        tone->EndEdit();
    QivViewModelBase::EndEdit();
}

const QList<GUI::EditedPart>& ToneTemplate::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&ToneTemplate::m_tones)};
    return parts;
}

} // namespace ConfigurationObjects::ToneSchedules

#include "moc_ToneTemplate.cpp"
