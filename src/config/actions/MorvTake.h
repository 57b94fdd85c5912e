#pragma once
// A recorded message, chime or telephone prompt: an audio file on the controller known to the
// configuration by its ID, description, file name, duration and the text visual signs show.

#include "config/interfaces/IMorvTake.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/MorvTake.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class MorvTake : public GUI::QivViewModelBase,
                 public Interfaces::IMorvTake,
                 public Interfaces::IModelParser<Model::MorvTake> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_STORED(GET_OVERRIDE, QUIET, Types::TakeTypes, TakeType)
    // Neither is part of what marks the take changed; the volume is not saved at all.
    QIV_STORED(GET_OVERRIDE, UNTRACKED, std::optional<double>, VolumeAdjustment)
    QIV_STORED(GET_OVERRIDE, UNTRACKED, std::optional<QString>, VisualText)
    QIV_WRITABLE(std::optional<QString>, Description)
    QIV_WRITABLE(Model::TimeSpan, Duration)
    QIV_WRITABLE(std::optional<QString>, FileName)
    QIV_WRITABLE(qint32, ID)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `system` is a non-owning back-link: the root owns its takes.
    explicit MorvTake(IMorv* system, Types::TakeTypes takeType = Types::TakeTypes(0));

    /// Never absent: an absent description reads as the empty text.
    std::optional<QString> Description() override { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    /// The length of the recording, kept to the precision of a 32-bit real number of seconds; a
    /// length set as a time span reads back to the tick while those seconds stand, so a take read
    /// from a record is written back with the length it came with.
    Model::TimeSpan Duration() override;
    void SetDuration(const Model::TimeSpan& value);
    float DurationSeconds() const { return m_duration; }
    void SetDurationSeconds(float value);
    /// The stored name, else the default name for the ID; never absent (the stored name while the
    /// base reads stored values).
    std::optional<QString> FileName() override;
    /// Keeps the bare file name (the last path segment).
    void SetFileName(const std::optional<QString>& value);
    /// Allocates the next free take ID on the first read while unset.
    qint32 ID() override;
    void SetID(qint32 value);

    /// "TAKE" and the ID padded to four digits, ".wav".
    static QString CreateFilename(qint32 id);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::MorvTake& m) override;
    void ApplyToModel(Model::MorvTake& m) override;
    std::shared_ptr<MorvTake> Clone();

    static GUI::DataAnnotations::ValidationResultPtr ValidateTake(MorvTake& take);

private:
    static const GUI::RecordBinding<MorvTake, Model::MorvTake> recordBinding;

    IMorv* m_parentSystem;
    QString m_description;
    float m_duration = 0;
    std::optional<Model::TimeSpan> m_exactDuration;
    std::optional<QString> m_fileName;
    std::optional<qint32> m_id;
};

} // namespace ConfigurationObjects
