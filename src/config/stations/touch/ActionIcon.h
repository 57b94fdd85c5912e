#pragma once
// One icon of an icon panel: a picture of its kind (a camera feed, a web page, or none), a
// caption in the panel's text colour, a target address, a refresh interval, and a live
// announcement action with an optional zone group. The icon is not a page object: its panel
// holds it and lays it out.

#include "config/Forward.h"
#include "config/stations/IActionIcon.h"
#include "config/stations/IIconPanel.h"
#include "config/stations/touch/OwnerLink.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/TouchMicTemplateActionIcon.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class ActionIcon : public GUI::QivViewModelBase,
                   public virtual IActionIcon,
                   public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateActionIcon> {
    Q_OBJECT
    /// The panel's text brush for an icon with a kind; light grey for an icon without.
    QIV_COMPUTED(NONCONST, QBrush, LabelBrush)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> ZoneGroup READ ZoneGroup WRITE SetZoneGroup)
    /// The panel's display text followed by ": Icon ".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// Makes the action's type follow the icon's kind (Live with a kind, Unused without) first.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<ConfigurationObjects::MorvAction>, LiveAction)
    QIV_COMPUTED_AS(OVERRIDE, QString, IconUrl, GetIconUrl(m_IconType).value_or(QString()))
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Caption)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<Types::IconVisualTypes>, IconType, IconImageProperty, LabelBrushProperty, IconUrlProperty)
    /// The picture of the icon's kind; one image per icon, loaded again after the kind changes.
    QIV_COMPUTED(OVERRIDE, QImage, IconImage)
    Q_PROPERTY(QColor IconTextColor READ IconTextColor WRITE SetIconTextColor)
    QIV_STORED(OVERRIDE, TRACKED, quint16, RefreshMs)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, TargetUrl)
    QIV_COMPUTED(OVERRIDE, QBrush, IconTextBrush)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Width)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Height)
    QIV_STORED(OVERRIDE, UNTRACKED, bool, IsSelected)

public:
    using Record = Model::MicTemplates::TouchMicTemplateActionIcon;
    using ActionPtr = std::shared_ptr<MorvAction>;
    using ZoneGroupPtr = std::shared_ptr<Interfaces::IZoneGroup>;

    /// The caption colour of an icon without kind.
    static const QColor LightGray;

    /// An icon of `parent` (non-owning); with `createAction`, when the panel lies on a page of a
    /// system, the icon gets a new action of the root's touch-station default device. A panel
    /// reading its record passes false: the recorded icons name their actions.
    explicit ActionIcon(IIconPanel* parent = nullptr, bool createAction = true);
    ~ActionIcon() override;

    IIconPanel* Parent() const { return m_parent.get(); }
    IMorv* ParentSystem() const;
    /// The zone group of the action's first zone-group ID; none without action or match.
    ZoneGroupPtr ZoneGroup();
    /// Makes the value the action's only zone group (none: no zone group).
    void SetZoneGroup(const ZoneGroupPtr& value);
    void SetLiveAction(const ActionPtr& value);
    QColor IconTextColor() override;
    void SetIconTextColor(const QColor& value) override;
    QString ToString() { return m_Caption.value_or(QString()) + QStringLiteral(" Icon"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The picture's file name for a kind: "Unused Icon.png" without kind; none for a value that
    /// is no kind.
    static std::optional<QString> GetIconUrl(const std::optional<Types::IconVisualTypes>& type);

    /// A recorded action ID that matches no action leaves the icon without one; an icon without
    /// action whose record names none gets a new one.
    void ParseModel(const Record& record) override;
    void ApplyToModel(Record& record) override;
    /// A copy for `parent`, the panel that will hold it, with an action of its own that has this
    /// icon's zone group.
    std::shared_ptr<ActionIcon> Clone(IIconPanel* parent);

private:
    static const GUI::RecordBinding<ActionIcon, Record> recordBinding;
    void parseAction(const Record& record);
    void applyAction(Record& record);
    void applyIconUrl(Record& record);
    void applyZoneGroup(Record& record);
    void parseTextColor(const Record& record);
    void applyTextColor(Record& record);

    OwnerLink<IIconPanel> m_parent;
    ActionPtr m_liveAction;
    QImage m_iconImage;

public:
    QIV_PROPERTY_NAME(ZoneGroup)
    QIV_PROPERTY_NAME(IconTextColor)
};

} // namespace ConfigurationObjects::MicTemplates::Touch
