#pragma once
// A template of the button/LCD paging station: what the station shows and offers. An ordered list
// of soft buttons, the 144 texts of its LCD, the default button and text colours, the button
// width, whether the keypad is usable and a lock time-out. Logins and devices name a template by
// its ID; the root keeps the templates and sends each loaded template that changed.
//
// The template owns its buttons and text entries (they take part in dirty tracking and in edit
// cancellation). Actions that buttons and scroll items name belong to the root's default station
// device, not to the template: copies of a template share them.

#include "config/stations/IMicM33Template.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ColorProperty.h"
#include "config/stations/MicM33TextTableEntry.h"
#include "core/ChildList.h"
#include "core/ChildListEdit.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/MicM33Template.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33Template : public GUI::QivViewModelBase,
                       public IMicM33Template,
                       public Interfaces::IModelParser<Model::MicTemplates::MicM33Template> {
    Q_OBJECT
    QIV_CHILD_LIST_OVERRIDE(ConfigurationObjects::MicTemplates::StationM33::MicM33Button, Button, ButtonList, m_buttonList)
    QIV_CHILD_LIST_VIEW_OVERRIDE(ConfigurationObjects::MicTemplates::StationM33::MicM33TextTableEntry, TextTableEntry,
                                 TextTableEntries, m_textTableEntries)
    QIV_STORED(OVERRIDE, UNTRACKED, bool, IsSelected)
    /// The first read of an unset ID stores -1 while it asks the root for the next template ID
    /// (no change notice).
    QIV_SHOWN(GET_OVERRIDE, TRACKED, qint32, ID)
    /// Stores 900 on the first read while unset (no change notice).
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, LockTimeout)
    QIV_STORED(OVERRIDE, TRACKED, bool, IsLoaded)
    QIV_STORED(OVERRIDE, TRACKED, bool, EnableKeypad)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    /// The description, or "Unknown Template" when it is absent or empty.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// A stored width of 24 or less is replaced by 96 on read (no change notice).
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ButtonWidth)
    MICM33_COLOR_PROPERTY(DefaultTextColor, 15)
    MICM33_COLOR_PROPERTY(DefaultButtonColor, 208)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33Button>,
               CurrentlySelectedButton)

public:
    static constexpr qint32 DefaultButtonWidth = 96;
    /// Stored widths up to this one read as the default.
    static constexpr qint32 SmallestKeptButtonWidth = 24;
    static constexpr qint32 DefaultLockTimeout = 900;

    /// `system` is a non-owning back-link: the root owns its templates. A new template holds the
    /// built-in text table and no buttons.
    explicit MicM33Template(IMorv* system);
    ~MicM33Template() override;

    /// The template the root adds while it has none: "Default Mic Template" in palette colours 41
    /// and 69, with one logout button in those colours.
    static std::shared_ptr<MicM33Template> CreateDefault(IMorv* system);

    IMorv* ParentSystem() override { return m_parentSystem; }

    qint32 NextMicButtonID() override;
    /// Nothing past the end; a negative index throws std::out_of_range.
    void InsertButton(qsizetype index, const ButtonPtr& button) override { m_buttonList.Insert(index, button); }
    /// Fills an empty text table with the built-in texts; a table holding any entry is left alone.
    /// Adds no dirty mark of its own.
    void BuildTextTable();
    /// Gives every button whose ID reads -1 a fresh one, in list order.
    void BuildIDs();

    /// The buttons, then the text entries.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::MicTemplates::MicM33Template& m) override;
    /// Assigns the buttons' missing IDs first.
    void ApplyToModel(Model::MicTemplates::MicM33Template& m) override;

    /// A copy for the same root, not yet added to it, with a new ID to come: copies of the buttons
    /// (same IDs and action references, so the linked actions are shared) and of the text table,
    /// each belonging to the copy. Tells the operator that the actions are shared.
    std::shared_ptr<MicM33Template> Clone();

    /// The button order and the LCD texts are kept with the properties; a cancel puts them back.
    /// The buttons keep their own edits.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateTemplate(MicM33Template& microphoneTemplate);

private:
    static const GUI::RecordBinding<MicM33Template, Model::MicTemplates::MicM33Template> recordBinding;
    void applyButtonIDs(Model::MicTemplates::MicM33Template& m);

    IMorv* m_parentSystem;
    GUI::ChildListEdit<MicM33Button> m_buttonsAtEdit;
    GUI::ChildListEdit<MicM33TextTableEntry> m_entriesAtEdit;

public:
    QIV_PROPERTY_NAME(ButtonList)
    QIV_PROPERTY_NAME(TextTableEntries)
};

} // namespace ConfigurationObjects::MicTemplates::StationM33

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::StationM33::MicM33Button)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::StationM33::MicM33TextTableEntry)
