#pragma once
// A button on a touch-template page that runs one configured action. The caption is the action's
// description, shown in the button's text colour on its background colour.
//
// The action belongs to the root like every other action (a new button's action to the root's
// touch-station default device); the button keeps its ID and resolves it against the root's
// action list. On a zone-group picker page the picker supplies the destination, so resolving the
// action there stops the action from changing its destination.

#include "config/stations/IActionButton.h"
#include "config/stations/touch/ChosenColor.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/RelayCommand.h"
#include "model/records/TouchMicTemplateActionButton.h"

#include <QBrush>
#include <QColor>
#include <QMetaObject>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class ActionButton : public TouchMicTemplateObject,
                     public virtual IActionButton,
                     public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateActionButton> {
    Q_OBJECT
    /// The caption with each backslash-n as a line break.
    QIV_COMPUTED(NONCONST, QString, PreviewCaption)
    QIV_PROPERTY(qint32, ButtonActionId, ButtonActionProperty, CaptionProperty, PreviewCaptionProperty, DisplayStringProperty)
    /// "{ID}: {Caption}".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    /// The override when set, else the low 16 bits of the action's ID, else 0.
    QIV_COMPUTED(NONCONST, quint16, ResultId)
    // The stored override behind ResultId, which alone is the button's own state.
    Q_PROPERTY(quint16 OverrideResultId READ OverrideResultId WRITE SetOverrideResultId)
    QIV_PROPERTY(bool, Confirm)
    /// The button's action: resolved once, then kept until ButtonActionId changes.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<ConfigurationObjects::MorvAction>, ButtonAction)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    QIV_COMPUTED_AS(NONCONST, QBrush, BackgroundBrush, QBrush(BackgroundColor()))
    Q_PROPERTY(QColor TextColor READ TextColor WRITE SetTextColor)
    QIV_COMPUTED_AS(NONCONST, QBrush, TextBrush, QBrush(TextColor()))

public:
    using Record = Model::MicTemplates::TouchMicTemplateActionButton;
    using ActionPtr = std::shared_ptr<MorvAction>;

    /// #FF3686C5 and white.
    static const QColor DefaultBackgroundColor;
    static const QColor DefaultTextColor;

    /// A button of `page` (non-owning); with `createAction` it gets a new action of the root's
    /// touch-station default device. The factory, copies and the intercom page pass false.
    explicit ActionButton(ITouchMicTemplatePage* page = nullptr, bool createAction = true);
    ~ActionButton() override;

    /// The action's description; the empty text without action or while its type is Unused.
    QString Caption();
    /// Writes the action's description; without action nothing is kept.
    void SetCaption(const QString& value);
    /// Sets the override; 0 lets the action's ID show again. No change notice.
    void SetResultId(quint16 value) { m_overrideResultId = value; }
    quint16 OverrideResultId() const { return m_overrideResultId; }
    void SetOverrideResultId(quint16 value) { m_overrideResultId = value; }
    QColor BackgroundColor();
    void SetBackgroundColor(const QColor& value);
    QColor TextColor();
    void SetTextColor(const QColor& value);
    /// Drops both chosen colours; runs while either differs from its default.
    GUI::RelayCommand& ResetColorsCommand() { return m_resetColorsCommand; }

    /// "Caption: " + caption + ", Action: " + type name + "(" + the action's summary + ")"; the empty
    /// text without action or while its type is Unused.
    QString ActionDescription() override;
    QString ToString() { return Caption(); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// A new action of the root's touch-station default device becomes the button's.
    void CreateAction();
    /// The other button's action takes every setting of this button's action (when both have
    /// one), and its Confirm this button's.
    void MergeInto(IActionButton& other);

    using TouchMicTemplateObject::ParseModel;
    void ParseModel(const Record& record) override;
    void ParseModel(const PageObjectRecord& record) override { ParseOwn<Record>(*this, record); }
    void ApplyToModel(Record& record) override;
    PageObjectRecord GenerateModel() override { return Generate(*this); }
    /// The copy's action is a copy of this button's, added to the root; Confirm, the result
    /// override and the ID are not copied.
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

protected:
    /// The rows of a button's record, for this class and the fixed button.
    template <class Button>
    static GUI::RecordBinding<Button, Record> ButtonBinding();
    /// The caption lives in the action: the edit keeps the action's description instead.
    QList<QMetaProperty> EditedProperties() const override;
    /// Fills a new button of this kind as Clone does.
    std::shared_ptr<TouchMicTemplateObject> CloneInto(const std::shared_ptr<ActionButton>& copy);
    /// Follows the action's description and type in the caption.
    void WatchAction(const ActionPtr& action);

private:
    static const GUI::RecordBinding<ActionButton, Record> recordBinding;
    void parseAction(const Record& record);
    void applyAction(Record& record);
    void parseCaption(const Record& record);
    void applyCaption(Record& record);
    void applyLayout(Record& record);
    void parseColors(const Record& record);
    void applyColors(Record& record);
    void writeCaption(const std::optional<QString>& value);
    void writeColor(ChosenColor& color, const QColor& value, const QString& name, const QString& brush);
    void resetColors();
    bool canResetColors();

    ChosenColor m_backgroundColor{DefaultBackgroundColor};
    ChosenColor m_textColor{DefaultTextColor};
    quint16 m_overrideResultId = 0;
    GUI::RelayCommand m_resetColorsCommand;
    QMetaObject::Connection m_actionWatch;
    /// The action's description at BeginEdit.
    std::optional<std::optional<QString>> m_descriptionAtEdit;

public:
    QIV_PROPERTY_NAME(BackgroundColor)
    QIV_PROPERTY_NAME(Caption)
    QIV_PROPERTY_NAME(Description)
    QIV_PROPERTY_NAME(TextColor)
    QIV_PROPERTY_NAME(Type)
};

} // namespace ConfigurationObjects::MicTemplates::Touch
