#include "config/actions/AnnouncementClass.h"

#include "config/actions/ObjectValidation.h"
#include "config/tools/colours/ColorSerializer.h"
#include "core/ObjectHolders.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;
using Tools::ColorSerializer;

namespace {


const QColor kWhite = QColor(255, 255, 255, 255);

const AnnotationRegistration<AnnouncementClass> annotations{AnnotationTable{
    {
        {AnnouncementClass::IDProperty, {.Display = DisplayAttribute::FromCatalogue("AnnouncementClass", "ttAnnouncementClass"),
                .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 255))}},
        {AnnouncementClass::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {AnnouncementClass::PriorityProperty, {.Display = DisplayAttribute::FromCatalogue("Priority", "ttAnncPriority"),
                      .Rules = Rules(RequiredAttribute(), RangeAttribute(1, 255))}},
        {AnnouncementClass::ReadyTimeProperty, {.Display = DisplayAttribute::FromCatalogue("ReadyTimeC", "ttReadyTime"), .FieldSize = SmallFieldAttribute()}},
        {AnnouncementClass::WarnTimeProperty, {.Display = DisplayAttribute::FromCatalogue("WarnTimeC", "ttWarnTime"), .FieldSize = SmallFieldAttribute()}},
        {AnnouncementClass::MaxTimeProperty, {.Display = DisplayAttribute::FromCatalogue("MaxTimeC", "ttMaxTime"), .FieldSize = SmallFieldAttribute()}},
        {AnnouncementClass::PartialActProperty, {.Display = DisplayAttribute::FromCatalogue("PartialActivationC", "ttPartialActivation")}},
        {AnnouncementClass::PreemptAllProperty, {.Display = DisplayAttribute::FromCatalogue("PreemptAllC", "ttPreemptAll")}},
        {AnnouncementClass::RecoverZonesProperty, {.Display = DisplayAttribute::FromCatalogue("RecoverZonesC", "ttRecoverZones")}},
        {AnnouncementClass::PartialContProperty, {.Display = DisplayAttribute::FromCatalogue("PartialContC", "ttPartialContinue")}},
        {AnnouncementClass::PreemptKillProperty, {.Display = DisplayAttribute::FromCatalogue("PreemptKillC", "ttPreemptKill")}},
        {AnnouncementClass::EmergencyFlagProperty, {.Display = DisplayAttribute::FromCatalogue("Emergency", "ttEmergency")}},
        {AnnouncementClass::StrobeColorProperty, {.Display = DisplayAttribute::FromCatalogue("Strobe", "ttStrobe"), .FieldSize = MediumFieldAttribute()}},
        {AnnouncementClass::HasStrobeProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<AnnouncementClass, &AnnouncementClass::ValidateAnnouncementClass>())}};

// Settings hold classes by their interface (a device's or an action's class): the annotation rules
// see a chosen class only once the interface is known.
[[maybe_unused]] const bool classInterfaceKnown = (GUI::ObjectHolders::RegisterInterface<Interfaces::IAnnouncementClass>(), true);

} // namespace

// A record leaves every setting it does not hold (and an ID of 0) as it is; a blank colour text is
// no colour of the class's own.
const GUI::RecordBinding<AnnouncementClass, Model::AnnouncementClass> AnnouncementClass::recordBinding{
    GUI::Bind(DescriptionProperty, &Model::AnnouncementClass::Description),
    GUI::Bind(DuckProperty, &Model::AnnouncementClass::Duck).WhenSet(),
    GUI::Bind(EmergencyFlagProperty, &Model::AnnouncementClass::EmergencyFlag).WhenSet(),
    GUI::Bind(GainAdjProperty, &Model::AnnouncementClass::GainAdj).WhenSet(),
    GUI::Bind(IDProperty, &Model::AnnouncementClass::ID).WhenSet(),
    GUI::Bind(MaxTimeProperty, &Model::AnnouncementClass::MaxTime).WhenSet(),
    GUI::Bind(MuteFlagProperty, &Model::AnnouncementClass::MuteFlag).WhenSet(),
    GUI::Bind(PartialActProperty, &Model::AnnouncementClass::PartialAct).WhenSet(),
    GUI::Bind(PartialContProperty, &Model::AnnouncementClass::PartialCont).WhenSet(),
    GUI::Bind(PreemptAllProperty, &Model::AnnouncementClass::PreemptAll).WhenSet(),
    GUI::Bind(PreemptKillProperty, &Model::AnnouncementClass::PreemptKill).WhenSet(),
    GUI::Bind(PriorityProperty, &Model::AnnouncementClass::Priority).WhenSet(),
    GUI::Bind(ReadyTimeProperty, &Model::AnnouncementClass::ReadyTime).WhenSet(),
    GUI::Bind(RecoverZonesProperty, &Model::AnnouncementClass::RecoverZones).WhenSet(),
    GUI::Bind(RequirePTTProperty, &Model::AnnouncementClass::RequirePTT).WhenSet(),
    GUI::Bind(WarnTimeProperty, &Model::AnnouncementClass::WarnTime).WhenSet(),
    GUI::Bind<QColor>(
        StrobeColorProperty, &Model::AnnouncementClass::StrobeColor,
        [](const std::optional<QString>& text) {
            return IsBlank(text) ? ColorSerializer::Transparent() : ColorSerializer::DeserializeColor(*text);
        },
        [](const QColor& colour) { return std::optional<QString>(ColorSerializer::SerializeColor(colour)); })
        .WithSample(QStringLiteral("#FF102030")),
};

AnnouncementClass::AnnouncementClass(IMorv* system)
    : m_parentSystem(system), m_strobeColor(ColorSerializer::Transparent())
{
    m_Priority = 1;
    m_ReadyTime = 5;
    m_WarnTime = 5;
    m_MaxTime = 0;
    m_PartialAct = false;
    m_PreemptAll = false;
    m_RecoverZones = false;
    m_PartialCont = true;
    m_PreemptKill = false;
    m_EmergencyFlag = false;
    m_GainAdj = 0;
    m_RequirePTT = false;
    m_Duck = true;
    m_MuteFlag = 7;
}

QString AnnouncementClass::priorityText() const
{
    return m_Priority ? QString::number(*m_Priority) : QString();
}

QString AnnouncementClass::DisplayString()
{
    if (!m_Description || m_Description->isEmpty())
        return Types::StringFormat::Format(u"Announcement Class {0} (Pri:{1})", ID(), priorityText());
    return Types::StringFormat::Format(u"{0} (Pri:{1})", *m_Description, priorityText());
}

qint32 AnnouncementClass::ID()
{
    if (m_ID == 0 && m_parentSystem) {
        // Held while the root asks: another unnumbered class the scan numbers meanwhile reads this
        // one as using no ID, so the two end with distinct IDs instead of asking each other forever.
        m_ID = kNumberingPlaceholder;
        m_ID = m_parentSystem->NextAnnouncementClassID(this);
    }
    return m_ID;
}

QColor AnnouncementClass::StrobeColor()
{
    if (m_strobeColor == ColorSerializer::Transparent() && m_EmergencyFlag.value_or(false) && !ReadingStoredValues())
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
    SetProperty(m_strobeColor, stored, StrobeColorProperty, {HasStrobeProperty});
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

void AnnouncementClass::ParseModel(const Model::AnnouncementClass& m) { recordBinding.Parse(*this, m); }

void AnnouncementClass::ApplyToModel(Model::AnnouncementClass& m) { recordBinding.Apply(*this, m); }

ValidationResultPtr AnnouncementClass::ValidateAnnouncementClass(AnnouncementClass& cls)
{
    if (cls.m_parentSystem) {
        const qint32 id = cls.ID();
        for (const auto& other : cls.m_parentSystem->AnnouncementClasses()) {
            if (other && other.get() != static_cast<Interfaces::IAnnouncementClass*>(&cls) && other->ID() == id)
                return Failure(QStringLiteral("Each announcement class must have a unique ID"));
        }
    }
    if (!cls.m_Priority || *cls.m_Priority <= 0)
        return Failure(QStringLiteral("Must provide a priority"));
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_AnnouncementClass.cpp"
