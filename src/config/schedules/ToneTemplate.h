#pragma once
// A named, colour-tagged set of tones (a bell profile) that day schedules apply to dates. The root
// owns the templates; a day's tone changes name the template's tones by ID, so the tones keep their
// IDs through edits.

#include "config/schedules/Tone.h"
#include "config/schedules/interfaces/IToneOwner.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/schedules/interfaces/IToneTemplateOwner.h"
#include "core/ChildList.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/ToneTemplate.h"

#include <QCoro/QCoroTask>
#include <QColor>

#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules {

class ToneTemplate : public GUI::QivViewModelBase,
                     public Interfaces::IToneTemplate,
                     public Interfaces::IToneOwner,
                     public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::ToneTemplate> {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    Q_PROPERTY(QColor TagColor READ TagColor WRITE SetTagColor)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, TagBrush, QBrush(m_tagColor))
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// The colour of a new template: opaque, red 0, green 75, blue 127.
    static const QColor InitialColor;
    /// The platform's transparent colour (alpha 0 over white): never written to the record.
    static const QColor TransparentColor;

    /// `owner` is a non-owning back-link to the root.
    explicit ToneTemplate(Interfaces::IToneTemplateOwner* owner = nullptr);

    qint32 ID() override;
    void SetID(qint32 value);
    QColor TagColor() override { return m_tagColor; }
    /// A colour picked while the tag is transparent becomes opaque.
    void SetTagColor(const QColor& value) override;

    Interfaces::IToneTemplateOwner* Owner() const { return m_owner; }
    IMorv* ParentSystem() override { return m_owner ? m_owner->ToneTemplateParentSystem() : nullptr; }

    TonePtr CurrentlySelectedTone() override { return m_selectedTone; }
    void SetCurrentlySelectedTone(const TonePtr& value) override;
    qint32 NextToneId() override;
    QIV_CHILD_LIST_OVERRIDE(Tone, Tone, Tones, m_tones, {.Adopt = [this](const TonePtr& tone) { tone->SetOwner(this); }})

    GUI::RelayCommand& AddToneCommand() { return m_addToneCommand; }
    GUI::RelayCommand& DeleteToneCommand() { return m_deleteToneCommand; }
    /// Asks the operator, then removes the tone selected when the answer arrives.
    QCoro::Task<> DeleteSelectedToneAsync();

    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_tones); }

    void ParseModel(const Model::ToneSchedules::ToneTemplate& m) override;
    void ApplyToModel(Model::ToneSchedules::ToneTemplate& m) override;
    /// A copy for duplicating: copies of the tones, the copy and its tones taking new IDs.
    std::shared_ptr<ToneTemplate> Clone();

    /// "#AARRGGBB".
    static QString ColorText(const QColor& color);
    /// Alpha, red, green, blue from the first eight hex digits once every "#" is removed; none when
    /// the text has fewer or a pair is not hexadecimal.
    static std::optional<QColor> ParseColorText(const QString& text);

    /// Edits reach the tones: a cancel gives back the same tones, with their IDs and values.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    const QList<GUI::EditedPart>& EditedParts() const override;

private:
    static const GUI::RecordBinding<ToneTemplate, Model::ToneSchedules::ToneTemplate> recordBinding;
    void parseColor(const Model::ToneSchedules::ToneTemplate& m);
    void applyColor(Model::ToneSchedules::ToneTemplate& m);
    void tonesChanged();

    Interfaces::IToneTemplateOwner* m_owner;
    std::optional<qint32> m_id;
    QColor m_tagColor;
    TonePtr m_selectedTone;
    /// The tones whose edits this template's edit began.
    QList<TonePtr> m_editedTones;
    GUI::RelayCommand m_addToneCommand;
    GUI::RelayCommand m_deleteToneCommand;

public:
    QIV_PROPERTY_NAME(ID)
    QIV_PROPERTY_NAME(Tones)
};

} // namespace ConfigurationObjects::ToneSchedules

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::ToneSchedules::Tone)
