#pragma once
// The common part of the live monitor's tiles (zone, paging-station input, telephone extension):
// the announcement row that occupies the tile and the row the operator selected, and the look
// derived from them (MonitorTileLook). The look is worked out on each read, so attaching rows to
// thousands of tiles costs only the notifications. A subclass says whether its device is offline,
// whether a row concerns it, and its own text; it calls FaultChanged when the first changes.
//
// The rows are shared with the context's announcement list; a tile holds no link to its device
// that could outlive it (subclasses keep guarded links). UI thread only.

#include "services/contexts/DisplayAnnc.h"
#include "ui/monitor/tiles/ITypedDeviceObjectDataContext.h"
#include "ui/monitor/tiles/MonitorTileLook.h"

#include <functional>

namespace ViewModels::Devices {

class AnnouncementTile : public ITypedDeviceObjectDataContext<ViewModels::DisplayAnnc> {
    Q_OBJECT

public:
    using RowPtr = std::shared_ptr<ViewModels::DisplayAnnc>;

    RowPtr AttachedObject() const final { return m_attached; }
    void SetAttachedObjectValue(const RowPtr& value) final;
    RowPtr SelectedObject() const final { return m_selected; }
    void SetSelectedObject(const RowPtr& value) final;
    /// The same rows under the names the tile's look reads them by.
    RowPtr AttachedAnnouncement() const { return m_attached; }
    RowPtr CurrentlySelectedAnnouncement() const { return m_selected; }

    virtual bool IsFaulted() const = 0;
    /// Whether the row plays in this tile's zone, input or extension.
    virtual bool Concerns(const ViewModels::DisplayAnnc& row) const = 0;

    QString Comments() const final { return Look().Comments; }
    QColor BackgroundBrush() const final { return look(false).Background; }
    QColor BorderBrush() const final { return look(false).Border; }
    MonitorTileLook Look() const { return look(true); }
    GUI::RelayCommand& ClickCommand() final { return m_click; }
    double BaseOpacity() const final { return 1.0; }

protected:
    /// `click` runs on a tap; none does nothing.
    AnnouncementTile(MonitorTileLook::CommentForm form, std::function<void()> click = {});
    /// The tile's text without an announcement: its zone's or device's name, or its number.
    virtual QString BaseText() const = 0;
    /// Tells viewers that IsFaulted and everything drawn from it changed.
    void FaultChanged();

private:
    /// The look, with its tooltip only when `comments`.
    MonitorTileLook look(bool comments) const;
    void lookChanged();

    MonitorTileLook::CommentForm m_form;
    GUI::RelayCommand m_click;
    RowPtr m_attached;
    RowPtr m_selected;
};

} // namespace ViewModels::Devices
