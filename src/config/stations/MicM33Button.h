#pragma once
// One soft button of a button/LCD template: one or two caption lines in its text colour on its
// background colour, and one function. Pressing it starts an action of the system, sends an entry
// code, opens a scroll box of further choices or logs the user out.
//
// Entry code, scroll box and logout exclude one another: giving the button one clears the other
// two. Assigning an action clears all three; an entry code given afterwards may stand beside it.

#include "config/stations/IMicM33Button.h"
#include "config/stations/MicM33ColorProperty.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/MicM33Button.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33ScrollBox;

class MicM33Button : public GUI::QivViewModelBase,
                     public IMicM33Button,
                     public Interfaces::IModelParser<Model::MicTemplates::MicM33Button> {
    Q_OBJECT
    /// The first read of an unset ID stores -1 while it asks the template for the next button ID
    /// (no change notice).
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty)
    /// The ID and the trimmed captions: "3: Page All".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ButtonActionID, ButtonActionProperty)
    // Read-only to the copies and snapshots: the ID carries the reference, also one that matches
    // no action.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<ConfigurationObjects::MorvAction>, ButtonAction)
    QIV_WRITABLE(std::optional<qint32>, EntryCode)
    QIV_COMPUTED(OVERRIDE, QString, ScrollBoxText)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox> ScrollBox READ ScrollBox
                   WRITE SetScrollBox)
    MICM33_COLOR_PROPERTY(BackgroundColor, 0, BackgroundBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, BackgroundBrush, QBrush(BackgroundColor().RealColor()))
    MICM33_COLOR_PROPERTY(TextColor, 192, TextBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, TextBrush, QBrush(TextColor().RealColor()))
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Caption1, ButtonTextProperty, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Caption2, ButtonTextProperty, DisplayStringProperty)
    /// "Default Text" while both captions are empty; the lines joined by CR LF when the second is
    /// not blank.
    QIV_COMPUTED(OVERRIDE, QString, ButtonText)
    QIV_WRITABLE(bool, IsLogout)

public:
    /// `parent` is a non-owning back-link: the template owns its buttons. Both captions start empty.
    explicit MicM33Button(IMicM33Template* parent = nullptr);
    ~MicM33Button() override;

    IMicM33Template* ParentTemplate() override { return m_parentTemplate; }
    void SetButtonAction(const std::shared_ptr<MorvAction>& action) override;
    void ClearButtonAction() override { SetButtonActionID(std::nullopt); }
    std::optional<qint32> EntryCode() override { return m_entryCode; }
    void SetEntryCode(const std::optional<qint32>& value) override;
    ScrollBoxPtr ScrollBox() override { return m_scrollBox; }
    void SetScrollBox(const ScrollBoxPtr& value) override;
    bool IsLogout() override { return m_isLogout; }
    void SetIsLogout(bool value) override;

    GUI::ViewModelList OwnedObjects() override;

    /// A record setting more than one of entry code, logout and scroll box ends with the last in
    /// this order: a scroll box wins over logout, logout over an entry code.
    void ParseModel(const Model::MicTemplates::MicM33Button& m) override;
    void ApplyToModel(Model::MicTemplates::MicM33Button& m) override;

    /// A copy in the same template: same ID, same action reference, a copy of the scroll box.
    std::shared_ptr<MicM33Button> Clone();
    /// A copy that belongs to `parent` (a copy of the whole template); its scroll box copy belongs
    /// to the new button.
    std::shared_ptr<MicM33Button> Clone(IMicM33Template* parent);

    /// An action ID that matches no action counts as no action.
    static GUI::DataAnnotations::ValidationResultPtr ValidateButton(MicM33Button& button);

private:
    static const GUI::RecordBinding<MicM33Button, Model::MicTemplates::MicM33Button> recordBinding;
    void parseScrollBox(const Model::MicTemplates::MicM33Button& m);
    void applyScrollBox(Model::MicTemplates::MicM33Button& m);

    IMicM33Template* m_parentTemplate;
    std::optional<qint32> m_entryCode;
    ScrollBoxPtr m_scrollBox;
    bool m_isLogout = false;

public:
    QIV_PROPERTY_NAME(BackgroundColor)
    QIV_PROPERTY_NAME(TextColor)
};

} // namespace ConfigurationObjects::MicTemplates::StationM33
