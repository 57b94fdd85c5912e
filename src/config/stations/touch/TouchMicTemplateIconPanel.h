#pragma once
// The grid of action icons that fills an icon-panel page: the panel owns its icons and the colour
// of their captions, which the icons read and write through it. Its page sets the rows and
// columns and the icons' size.

#include "config/stations/IIconPanel.h"
#include "config/stations/touch/ActionIcon.h"
#include "config/stations/touch/ChosenColor.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TouchMicTemplateIconPanel.h"

#include <QBrush>
#include <QColor>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchMicTemplateIconPanel : public TouchMicTemplateObject,
                                  public virtual IIconPanel,
                                  public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateIconPanel> {
    Q_OBJECT
    /// Appends an icon unless it is listed.
    QIV_CHILD_LIST_VIEW_OVERRIDE(ConfigurationObjects::MicTemplates::Touch::ActionIcon, Icon, Icons, m_icons)
    QIV_STORED(OWN, UNTRACKED, qint32, RowCount)
    QIV_STORED(OWN, UNTRACKED, qint32, ColumnCount)
    Q_PROPERTY(QColor IconTextColor READ IconTextColor WRITE SetIconTextColor)
    QIV_COMPUTED_AS(OVERRIDE, QBrush, IconTextBrush, QBrush(IconTextColor()))
    /// "Icon Panel {ID}".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using Record = Model::MicTemplates::TouchMicTemplateIconPanel;

    /// #FF1A1A1A.
    static const QColor DefaultIconTextColor;

    explicit TouchMicTemplateIconPanel(ITouchMicTemplatePage* page = nullptr);
    ~TouchMicTemplateIconPanel() override;

    QColor IconTextColor() override { return m_iconTextColor.Read(); }
    void SetIconTextColor(const QColor& value) override;
    ITouchMicTemplatePage* Page() override { return TouchMicTemplateObject::Page(); }
    /// "Icons: " and one line per icon of a kind or without kind.
    QString ActionDescription() override;
    QString ToString() const { return QStringLiteral("Icon Panel"); }
    /// The icons: their edits, dirty state and clean-up go through the panel.
    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_icons); }

    using TouchMicTemplateObject::ParseModel;
    /// A record without an icon list leaves the icons and their colour as they are.
    void ParseModel(const Record& record) override;
    void ParseModel(const PageObjectRecord& record) override { ParseOwn<Record>(*this, record); }
    void ApplyToModel(Record& record) override;
    PageObjectRecord GenerateModel() override { return Generate(*this); }
    /// The copy's icons belong to the copy and show its caption colour, which is this panel's.
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

private:
    static const GUI::RecordBinding<TouchMicTemplateIconPanel, Record> recordBinding;
    void parseIcons(const Record& record);
    void applyIcons(Record& record);

    ChosenColor m_iconTextColor{DefaultIconTextColor};

public:
    QIV_PROPERTY_NAME(IconTextColor)
    QIV_PROPERTY_NAME(Icons)
};

} // namespace ConfigurationObjects::MicTemplates::Touch

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::Touch::ActionIcon)
