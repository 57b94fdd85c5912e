/*
 * Lets a recorded take be edited, validated, copied and moved to and from its record. ParseModel
 * and ApplyToModel both run one binding table, while some getters supply what is not stored: an ID
 * allocated by the root on first read, and a file name made from that ID. Reading a take can
 * therefore change it, and the default name follows the ID until a file name is set. ValidateTake
 * compares the take with the others in the root's list.
 */
#include "config/actions/MorvTake.h"

#include "config/actions/BareFileName.h"
#include "config/actions/ObjectValidation.h"
#include "core/ObjectHolders.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {


const AnnotationRegistration<MorvTake> annotations{AnnotationTable{
    {
        // The controller takes 16-bit take IDs.
        {MorvTake::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID"), .Rules = Rules(RangeAttribute(0, 65535))}},
        {MorvTake::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {MorvTake::VisualTextProperty, {.Display = DisplayAttribute::FromCatalogue("VisualText")}},
        {MorvTake::TakeTypeProperty, {.Hidden = HiddenAttribute()}},
        {MorvTake::VolumeAdjustmentProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<MorvTake, &MorvTake::ValidateTake>())}};

// Settings hold takes by their interface (the prompt slots of a telephone menu, a device's request
// prompt): the annotation rules see a chosen take only once the interface is known, whether or not
// a page that shows such a field was opened.
[[maybe_unused]] const bool takeInterfaceKnown = (GUI::ObjectHolders::RegisterInterface<Interfaces::IMorvTake>(), true);

} // namespace

const GUI::RecordBinding<MorvTake, Model::MorvTake> MorvTake::recordBinding{
    GUI::Bind(MorvTake::DescriptionProperty, &Model::MorvTake::Description),
    GUI::Bind(MorvTake::IDProperty, &Model::MorvTake::ID),
    GUI::Bind(MorvTake::DurationProperty, &Model::MorvTake::Duration),
    GUI::Bind(MorvTake::FileNameProperty, &Model::MorvTake::FileName),
    GUI::Bind(MorvTake::VisualTextProperty, &Model::MorvTake::VisualText),
};

MorvTake::MorvTake(IMorv* system, Types::TakeTypes takeType) : m_parentSystem(system)
{
    m_TakeType = takeType;
    m_VolumeAdjustment = 0.0;
}

void MorvTake::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_description, value.value_or(QString()), DescriptionProperty, {DisplayStringProperty});
}

Model::TimeSpan MorvTake::Duration()
{
    // The tick-exact length counts only while its seconds, rounded to float, equal m_duration.
    // After a span of 2.5 s, SetDurationSeconds(3) leaves that span behind, but 2.5 no longer
    // equals 3 and the float is answered.
    if (m_exactDuration && float(m_exactDuration->totalSeconds()) == m_duration)
        return *m_exactDuration;
    return Model::TimeSpan::fromSeconds(double(m_duration)).value_or(Model::TimeSpan());
}

void MorvTake::SetDuration(const Model::TimeSpan& value)
{
    // Stored before the seconds and outside SetProperty: a new span that rounds to the same float
    // still replaces the old one, and a Duration read during the next call already sees it.
    m_exactDuration = value;
    SetDurationSeconds(float(value.totalSeconds()));
}

void MorvTake::SetDurationSeconds(float value) { SetProperty(m_duration, value, DurationProperty); }

std::optional<QString> MorvTake::FileName()
{
    // Stored reads must not reach CreateFilename: ID() could allocate a number there, and a
    // default name would pass for one that was set.
    if (ReadingStoredValues())
        return m_fileName;
    if (!m_fileName || m_fileName->isEmpty())
        return CreateFilename(ID());
    return *m_fileName;
}

void MorvTake::SetFileName(const std::optional<QString>& value)
{
    const std::optional<QString> bare = value ? std::optional<QString>(BareFileName(*value)) : std::nullopt;
    SetProperty(m_fileName, bare, FileNameProperty);
}

qint32 MorvTake::ID()
{
    if (!m_id) {
        // Zero while the root scans keeps this take out of its count.
        m_id = 0;
        // Without a root the ID becomes 0 and stays 0, because the optional then holds a value and
        // this block is not entered again.
        m_id = m_parentSystem ? m_parentSystem->NextTakeID() : 0;
    }
    return *m_id;
}

void MorvTake::SetID(qint32 value)
{
    SetProperty(m_id, std::optional<qint32>(value), IDProperty, {DisplayStringProperty});
}

QString MorvTake::CreateFilename(qint32 id)
{
    // Four digits are a minimum: 7 gives TAKE0007.wav and 12345 gives TAKE12345.wav.
    return Types::StringFormat::Format(u"TAKE{0:0000}.wav", id);
}

QString MorvTake::DisplayString()
{
    // A description of spaces alone counts as missing, so ID 12 shows as [Take 12].
    if (m_description.trimmed().isEmpty())
        return Types::StringFormat::Format(u"[Take {0}]", ID());
    return Types::StringFormat::Format(u"{0} - [Take {1}]", m_description, ID());
}

void MorvTake::ParseModel(const Model::MorvTake& m) { recordBinding.Parse(*this, m); }

void MorvTake::ApplyToModel(Model::MorvTake& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<MorvTake> MorvTake::Clone()
{
    return DeepCopy<MorvTake>([this] { return std::make_shared<MorvTake>(m_parentSystem, m_TakeType); });
}

ValidationResultPtr MorvTake::ValidateTake(MorvTake& take)
{
    if (take.m_parentSystem) {
        const qint32 id = take.ID();
        for (const auto& other : take.m_parentSystem->Takes()) {
            // The comparison is made on the interface pointer, so that the take, itself in the
            // list, is not reported as its own duplicate.
            if (other && other.get() != static_cast<Interfaces::IMorvTake*>(&take) && other->ID() == id)
                return std::make_shared<ValidationResult>(QStringLiteral("Duplicate Take ID.  Please provide a unique Take ID"),
                                                          QStringList{IDProperty});
        }
    }
    if (take.m_description.isEmpty())
        return std::make_shared<ValidationResult>(QStringLiteral("Must provide a Description"), QStringList{DescriptionProperty});
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_MorvTake.cpp"
