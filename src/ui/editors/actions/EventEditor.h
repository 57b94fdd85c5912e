#pragma once
// The editor of one event: its properties in EventForm, its actions in a grid with add, edit and
// remove, the preview of when its actions play (ScheduleDetails) and its image, picked from a
// file, uploaded to the controller and shown from the controller's copy.
//
// The event keeps its image and file name until the upload has succeeded; a failed upload leaves
// them as they were. UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace Controls {

class EventEditor : public QWidget {
    Q_OBJECT

public:
    using EventPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>;

    explicit EventEditor(QWidget* parent = nullptr);
    ~EventEditor() override;

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    void SetContext(Repositories::IMorvContext* value) { m_context = value; }
    const QString& ScheduleDetails() const { return m_scheduleDetails; }
    void SetScheduleDetails(const QString& value);
    const EventPtr& EditEvent() const { return m_event; }
    /// Shows the event: its form, its actions and its preview.
    void SetEditEvent(EventPtr value);
    /// The context's restriction; false without a context.
    bool IsGuiRestricted() const;
    /// The picker the image comes from; without one the context's shell's pickers.
    void SetFilePickers(std::shared_ptr<Repositories::IFilePickers> pickers) { m_pickers = std::move(pickers); }

    GUI::DataForm::QivDataForm* EventForm() const { return m_form; }
    GUI::DataGrid::QivDataGrid* ActionsGrid() const { return m_actions; }
    QLabel* ScheduleLabel() const { return m_schedule; }
    QLabel* ImageView() const { return m_image; }

    void RefreshEventScheduleLabel();
    void BtnAddAction_Click();
    void BtnEditAction_Click();
    /// Asks before removing the selected action; nothing without one.
    QCoro::Task<> RemoveActionAsync();
    /// Picks, uploads and shows the event's image; completes once the upload has been started.
    QCoro::Task<> BrowseImageAsync();

signals:
    /// The upload's outcome has been applied to the event (and the fetch of its image queued).
    void ImageUploadFinished(bool successful);

private:
    void updateButtons();
    QCoro::Task<> fetchImageAsync(EventPtr event, QString fileName);
    void showImage();

    QPointer<Repositories::IMorvContext> m_context;
    std::shared_ptr<Repositories::IFilePickers> m_pickers;
    QString m_scheduleDetails;
    EventPtr m_event;
    QMetaObject::Connection m_eventConnection;
    GUI::DataForm::QivDataForm* m_form;
    GUI::DataGrid::QivDataGrid* m_actions;
    QLabel* m_schedule;
    QLabel* m_image;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_remove;
    QPushButton* m_browse;
};

} // namespace Controls
