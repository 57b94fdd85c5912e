#pragma once
// The scroll box a soft button may open instead of acting at once: a titled list in which the
// station's user moves a selection and confirms one item. Six palette colours (title, items and
// the selected item, each text and background) and a row width.

#include "config/stations/IMicM33ScrollBox.h"
#include "config/stations/MicM33ColorProperty.h"
#include "config/stations/MicM33ScrollItem.h"
#include "core/ChildList.h"
#include "core/ChildListEdit.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/MicM33ScrollBox.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33ScrollBox : public GUI::QivViewModelBase,
                        public IMicM33ScrollBox,
                        public Interfaces::IModelParser<Model::MicTemplates::MicM33ScrollBox> {
    Q_OBJECT
    QIV_CHILD_LIST_OVERRIDE(ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem, ScrollItem, ScrollItems, m_scrollItems)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem>,
               CurrentlySelectedScrollItem)
    /// The title as read.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// A blank title is repaired to "Scroll Box" on read (stored, no change notice).
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Title, DisplayStringProperty)
    /// 250 while unset (stored on read, no change notice).
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, Width)
    MICM33_COLOR_PROPERTY(TitleBackgroundColor, 208, TitleBackgroundBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, TitleBackgroundBrush, QBrush(TitleBackgroundColor().RealColor()))
    MICM33_COLOR_PROPERTY(ItemBackgroundColor, 15, ItemBackgroundBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, ItemBackgroundBrush, QBrush(ItemBackgroundColor().RealColor()))
    MICM33_COLOR_PROPERTY(SelectedItemBackgroundColor, 157, SelectedItemBackgroundBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, SelectedItemBackgroundBrush, QBrush(SelectedItemBackgroundColor().RealColor()))
    MICM33_COLOR_PROPERTY(TitleTextColor, 15, TitleTextBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, TitleTextBrush, QBrush(TitleTextColor().RealColor()))
    MICM33_COLOR_PROPERTY(ItemTextColor, 16, ItemTextBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, ItemTextBrush, QBrush(ItemTextColor().RealColor()))
    MICM33_COLOR_PROPERTY(SelectedItemTextColor, 16, SelectedItemTextBrushProperty)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, SelectedItemTextBrush, QBrush(SelectedItemTextColor().RealColor()))
    QIV_COMPUTED(OVERRIDE, QString, ScrollItemText)

public:
    /// Above this many items the button shows a count instead of the texts.
    static constexpr qsizetype MaxListedItems = 5;

    /// `button` is a non-owning back-link: the button owns its box.
    explicit MicM33ScrollBox(IMicM33Button* button = nullptr);
    ~MicM33ScrollBox() override;

    IMicM33Button* ParentButton() override { return m_parentButton; }


    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::MicTemplates::MicM33ScrollBox& m) override;
    void ApplyToModel(Model::MicTemplates::MicM33ScrollBox& m) override;

    /// A copy of the box for the same button, with copies of its items.
    std::shared_ptr<MicM33ScrollBox> Clone();
    /// A copy that belongs to `button` (a copy of the whole button), with copies of its items
    /// that belong to the copy.
    std::shared_ptr<MicM33ScrollBox> Clone(IMicM33Button* button);

    /// The items and their values are kept with the properties; a cancel puts them back.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateMicScrollBox(MicM33ScrollBox& box);

private:
    static const GUI::RecordBinding<MicM33ScrollBox, Model::MicTemplates::MicM33ScrollBox> recordBinding;

    IMicM33Button* m_parentButton;
    GUI::ChildListEdit<MicM33ScrollItem> m_itemsAtEdit;

public:
    QIV_PROPERTY_NAME(ScrollItems)
};

} // namespace ConfigurationObjects::MicTemplates::StationM33

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem)
