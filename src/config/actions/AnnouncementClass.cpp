#include "config/actions/AnnouncementClass.h"

#include "config/actions/ObjectValidation.h"
#include "config/tools/ColorSerializer.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;
using Tools::ColorSerializer;

namespace {

const QString kID = QStringLiteral("ID");
const QString kDescription = QStringLiteral("Description");
const QString kDisplayString = QStringLiteral("DisplayString");
const QString kStrobeColor = QStringLiteral("StrobeColor");
const QString kHasStrobe = QStringLiteral("HasStrobe");

const QColor kWhite = QColor(255, 255, 255, 255);

template <class T>
void assignWhenPresent(const std::optional<T>& value, void (AnnouncementClass::*setter)(const std::optional<T>&), AnnouncementClass& cls)
{
    if (value)
        (cls.*setter)(value);
}

const AnnotationRegistration<AnnouncementClass> annotations{AnnotationTable{
    {
        {"ID", {.Display = DisplayAttribute::FromCatalogue("AnnouncementClass", "ttAnnouncementClass"),
                .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 255))}},
        {"Description", {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {"Priority", {.Display = DisplayAttribute::FromCatalogue("Priority", "ttAnncPriority"),
                      .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 255))}},
        {"ReadyTime", {.Display = DisplayAttribute::FromCatalogue("ReadyTimeC", "ttReadyTime"), .FieldSize = SmallFieldAttribute()}},
        {"WarnTime", {.Display = DisplayAttribute::FromCatalogue("WarnTimeC", "ttWarnTime"), .FieldSize = SmallFieldAttribute()}},
        {"MaxTime", {.Display = DisplayAttribute::FromCatalogue("MaxTimeC", "ttMaxTime"), .FieldSize = SmallFieldAttribute()}},
        {"PartialAct", {.Display = DisplayAttribute::FromCatalogue("PartialActivationC", "ttPartialActivation")}},
        {"PreemptAll", {.Display = DisplayAttribute::FromCatalogue("PreemptAllC", "ttPreemptAll")}},
        {"RecoverZones", {.Display = DisplayAttribute::FromCatalogue("RecoverZonesC", "ttRecoverZones")}},
        {"PartialCont", {.Display = DisplayAttribute::FromCatalogue("PartialContC", "ttPartialContinue")}},
        {"PreemptKill", {.Display = DisplayAttribute::FromCatalogue("PreemptKillC", "ttPreemptKill")}},
        {"EmergencyFlag", {.Display = DisplayAttribute::FromCatalogue("Emergency", "ttEmergency")}},
        {"StrobeColor", {.Display = DisplayAttribute::FromCatalogue("Strobe", "ttStrobe"), .FieldSize = MediumFieldAttribute()}},
        {"HasStrobe", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<AnnouncementClass, &AnnouncementClass::ValidateAnnouncementClass>())}};

} // namespace

AnnouncementClass::AnnouncementClass(IMorv* system)
    : m_parentSystem(system), m_strobeColor(ColorSerializer::Transparent())
{
}

QString AnnouncementClass::priorityText() const
{
    return m_priority ? QString::number(*m_priority) : QString();
}

QString AnnouncementClass::DisplayString()
{
    if (!m_description || m_description->isEmpty())
        return Types::StringFormat::Format(u"Announcement Class {0} (Pri:{1})", ID(), priorityText());
    return Types::StringFormat::Format(u"{0} (Pri:{1})", *m_description, priorityText());
}

qint32 AnnouncementClass::ID()
{
    if (m_id == 0 && m_parentSystem)
        m_id = m_parentSystem->NextAnnouncementClassID(this);
    return m_id;
}

void AnnouncementClass::SetID(qint32 value) { SetProperty(m_id, value, kID, {kDisplayString}); }
void AnnouncementClass::SetDescription(const std::optional<QString>& value) { SetProperty(m_description, value, kDescription, {kDisplayString}); }
void AnnouncementClass::SetPriority(const std::optional<qint32>& value) { SetProperty(m_priority, value, QStringLiteral("Priority")); }
void AnnouncementClass::SetReadyTime(const std::optional<qint32>& value) { SetProperty(m_readyTime, value, QStringLiteral("ReadyTime")); }
void AnnouncementClass::SetWarnTime(const std::optional<qint32>& value) { SetProperty(m_warnTime, value, QStringLiteral("WarnTime")); }
void AnnouncementClass::SetMaxTime(const std::optional<qint32>& value) { SetProperty(m_maxTime, value, QStringLiteral("MaxTime")); }
void AnnouncementClass::SetPartialAct(const std::optional<bool>& value) { SetProperty(m_partialAct, value, QStringLiteral("PartialAct")); }
void AnnouncementClass::SetPreemptAll(const std::optional<bool>& value) { SetProperty(m_preemptAll, value, QStringLiteral("PreemptAll")); }
void AnnouncementClass::SetRecoverZones(const std::optional<bool>& value) { SetProperty(m_recoverZones, value, QStringLiteral("RecoverZones")); }
void AnnouncementClass::SetPartialCont(const std::optional<bool>& value) { SetProperty(m_partialCont, value, QStringLiteral("PartialCont")); }
void AnnouncementClass::SetPreemptKill(const std::optional<bool>& value) { SetProperty(m_preemptKill, value, QStringLiteral("PreemptKill")); }
void AnnouncementClass::SetEmergencyFlag(const std::optional<bool>& value) { SetProperty(m_emergencyFlag, value, QStringLiteral("EmergencyFlag"), {kStrobeColor, kHasStrobe}); }
void AnnouncementClass::SetGainAdj(const std::optional<qint32>& value) { SetProperty(m_gainAdj, value, QStringLiteral("GainAdj")); }
void AnnouncementClass::SetRequirePTT(const std::optional<bool>& value) { SetProperty(m_requirePTT, value, QStringLiteral("RequirePTT")); }
void AnnouncementClass::SetDuck(const std::optional<bool>& value) { SetProperty(m_duck, value, QStringLiteral("Duck")); }
void AnnouncementClass::SetMuteFlag(const std::optional<qint32>& value) { SetProperty(m_muteFlag, value, QStringLiteral("MuteFlag")); }

QColor AnnouncementClass::StrobeColor()
{
    if (m_strobeColor == ColorSerializer::Transparent() && m_emergencyFlag.value_or(false))
        return kWhite;
    return m_strobeColor;
}

void AnnouncementClass::SetStrobeColor(const QColor& value)
{
    if (value == m_strobeColor)
        return;
    QColor stored = value;
    if (value != ColorSerializer::Transparent())
        stored.setAlpha(255);
    SetProperty(m_strobeColor, stored, kStrobeColor, {kHasStrobe});
}

bool AnnouncementClass::HasStrobe()
{
    return StrobeColor() != ColorSerializer::Transparent();
}

void AnnouncementClass::SetHasStrobe(bool value)
{
    // Asking for what is already in effect keeps the chosen colour (a copy of the class writes
    // this flag after its colour).
    if (value == HasStrobe())
        return;
    SetStrobeColor(value ? kWhite : ColorSerializer::Transparent());
}

void AnnouncementClass::ParseModel(const Model::AnnouncementClass& m)
{
    SetDescription(m.Description);
    assignWhenPresent(m.Duck, &AnnouncementClass::SetDuck, *this);
    assignWhenPresent(m.EmergencyFlag, &AnnouncementClass::SetEmergencyFlag, *this);
    assignWhenPresent(m.GainAdj, &AnnouncementClass::SetGainAdj, *this);
    SetID(m.ID != 0 ? m.ID : ID());
    assignWhenPresent(m.MaxTime, &AnnouncementClass::SetMaxTime, *this);
    assignWhenPresent(m.MuteFlag, &AnnouncementClass::SetMuteFlag, *this);
    assignWhenPresent(m.PartialAct, &AnnouncementClass::SetPartialAct, *this);
    assignWhenPresent(m.PartialCont, &AnnouncementClass::SetPartialCont, *this);
    assignWhenPresent(m.PreemptAll, &AnnouncementClass::SetPreemptAll, *this);
    assignWhenPresent(m.PreemptKill, &AnnouncementClass::SetPreemptKill, *this);
    assignWhenPresent(m.Priority, &AnnouncementClass::SetPriority, *this);
    assignWhenPresent(m.ReadyTime, &AnnouncementClass::SetReadyTime, *this);
    assignWhenPresent(m.RecoverZones, &AnnouncementClass::SetRecoverZones, *this);
    assignWhenPresent(m.RequirePTT, &AnnouncementClass::SetRequirePTT, *this);
    assignWhenPresent(m.WarnTime, &AnnouncementClass::SetWarnTime, *this);
    if (IsBlank(m.StrobeColor))
        SetStrobeColor(ColorSerializer::Transparent());
    else
        SetStrobeColor(ColorSerializer::DeserializeColor(*m.StrobeColor));
}

void AnnouncementClass::ApplyToModel(Model::AnnouncementClass& m)
{
    m.Description = m_description;
    m.Duck = m_duck;
    m.EmergencyFlag = m_emergencyFlag;
    m.GainAdj = m_gainAdj;
    m.ID = ID();
    m.MaxTime = m_maxTime;
    m.MuteFlag = m_muteFlag;
    m.PartialAct = m_partialAct;
    m.PartialCont = m_partialCont;
    m.PreemptAll = m_preemptAll;
    m.PreemptKill = m_preemptKill;
    m.Priority = m_priority;
    m.ReadyTime = m_readyTime;
    m.RecoverZones = m_recoverZones;
    m.RequirePTT = m_requirePTT;
    m.WarnTime = m_warnTime;
    m.StrobeColor = ColorSerializer::SerializeColor(StrobeColor());
}

void AnnouncementClass::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    if (!m_snapshot) {
        m_snapshot = DeepCopy<AnnouncementClass>([this] { return std::make_shared<AnnouncementClass>(m_parentSystem); });
        // The stored colour, not the one in effect: an emergency class without a colour of its
        // own must get none back.
        m_snapshot->m_strobeColor = m_strobeColor;
    }
}

void AnnouncementClass::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    if (!m_snapshot)
        return;
    const auto snapshot = std::move(m_snapshot);
    SetID(snapshot->m_id);
    SetDescription(snapshot->m_description);
    SetDuck(snapshot->m_duck);
    SetEmergencyFlag(snapshot->m_emergencyFlag);
    SetGainAdj(snapshot->m_gainAdj);
    SetMaxTime(snapshot->m_maxTime);
    SetMuteFlag(snapshot->m_muteFlag);
    SetPartialAct(snapshot->m_partialAct);
    SetPartialCont(snapshot->m_partialCont);
    SetPreemptAll(snapshot->m_preemptAll);
    SetPreemptKill(snapshot->m_preemptKill);
    SetPriority(snapshot->m_priority);
    SetReadyTime(snapshot->m_readyTime);
    SetRecoverZones(snapshot->m_recoverZones);
    SetRequirePTT(snapshot->m_requirePTT);
    SetWarnTime(snapshot->m_warnTime);
    SetStrobeColor(snapshot->m_strobeColor);
}

void AnnouncementClass::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_snapshot.reset();
}

ValidationResultPtr AnnouncementClass::ValidateAnnouncementClass(AnnouncementClass& cls)
{
    if (cls.m_parentSystem) {
        const qint32 id = cls.ID();
        for (const auto& other : cls.m_parentSystem->AnnouncementClasses()) {
            if (other && other.get() != static_cast<Interfaces::IAnnouncementClass*>(&cls) && other->ID() == id)
                return Failure(QStringLiteral("Each announcement class must have a unique ID"));
        }
    }
    if (!cls.m_priority || *cls.m_priority <= 0)
        return Failure(QStringLiteral("Must provide a priority"));
    return nullptr;
}

} // namespace ConfigurationObjects
