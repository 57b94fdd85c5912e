/*
 * Edits one event: its properties in a data form, its actions in a grid, its image, and a text
 * preview of its schedule. SetEditEvent is the entry point and points all of these at the new
 * event, or empties them for none. The event's CurrentlySelectedAction links the grid to the
 * buttons: a change of selection writes it, and the edit and remove commands read it. Removing an
 * action and choosing an image are coroutines that may outlive the editor or see it move to
 * another event, so they hold the event themselves and check the editor before using it again. An
 * uploaded image is fetched back from the context and loaded into the event, whose property
 * changes redraw the picture.
 */
#include "ui/editors/actions/EventEditor.h"

#include "config/actions/MorvAction.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "core/AsyncExtensions.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/ImageUploader.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/editors/actions/EventSchedule.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace Controls {

namespace {

using ConfigurationObjects::MorvAction;
namespace CI = ConfigurationObjects::Interfaces;
using ConfigurationObjects::Extensions::AsyncExtensions;

// Gives null for a null event as well as for one that does not own actions, so callers need a
// single test. The pointer is borrowed and lives only as long as the event is held.
CI::IActionOwner* actionOwnerOf(const EventEditor::EventPtr& event) { return dynamic_cast<CI::IActionOwner*>(event.get()); }
CI::IImageOwner* imageOwnerOf(const EventEditor::EventPtr& event) { return dynamic_cast<CI::IImageOwner*>(event.get()); }

// A column of the actions grid: read and, where it can be, written through the action itself, so
// the preview follows every edit.
struct ActionColumnRow {
    // A row without a Write function makes its column read-only; ActionColumn tests the pointer
    // both for the flags and before writing.
    const char* Header;
    QVariant (*Read)(MorvAction&);
    bool (*Write)(MorvAction&, const QVariant&) = nullptr;
};

// Tells three cases apart through the result and ok. "12" gives 12 with ok true, blank text gives
// no value with ok true, and "abc" or a number beyond 32 bits gives no value with ok false.
std::optional<qint32> optionalNumber(const QVariant& value, bool* ok)
{
    const QString text = value.toString().trimmed();
    *ok = true;
    if (!value.isValid() || text.isEmpty())
        return std::nullopt;
    const qint32 number = text.toInt(ok);
    return *ok ? std::optional<qint32>(number) : std::nullopt;
}

// Text that is no number leaves the action as it is; empty text clears the value.
template <auto Set>
bool setNumber(MorvAction& action, const QVariant& value)
{
    // The setter is a template argument, so each use of setNumber is a plain function that fits
    // the Write pointer.
    bool ok = false;
    const auto number = optionalNumber(value, &ok);
    if (ok)
        (action.*Set)(number);
    return ok;
}

const std::array<ActionColumnRow, 4> ActionColumns{{
    {"Action", [](MorvAction& a) { return QVariant(a.DisplayString()); }},
    {"Start Delay", [](MorvAction& a) { return a.StartDelay() ? QVariant(*a.StartDelay()) : QVariant(); },
     setNumber<&MorvAction::SetStartDelay>},
    {"Play Count", [](MorvAction& a) { return a.PlayCount() ? QVariant(int(*a.PlayCount())) : QVariant(); },
     [](MorvAction& a, const QVariant& v) {
         bool ok = false;
         const auto number = optionalNumber(v, &ok);
         // The range is checked before the cast to quint8, which would otherwise wrap: 256 would
         // be stored as 0. A refused value leaves the old play count in place.
         if (!ok || (number && (*number < 0 || *number > 255)))
             return false;
         a.SetPlayCount(number ? std::optional<quint8>(static_cast<quint8>(*number)) : std::nullopt);
         return true;
     }},
    {"Repeat Interval", [](MorvAction& a) { return a.RepeatInterval() ? QVariant(*a.RepeatInterval()) : QVariant(); },
     setNumber<&MorvAction::SetRepeatInterval>},
}};

// Adapts one ActionColumnRow to the grid. It keeps no values of its own, so what it shows is read
// from the action each time.
class ActionColumn : public GUI::DataGrid::QivDataGridColumn {
public:
    ActionColumn(const ActionColumnRow& row, std::function<void()> edited) : m_row(row), m_edited(std::move(edited))
    {
        SetHeader(QString::fromLatin1(row.Header));
    }
    QVariant Data(const GUI::DataGrid::SourceItem& item, int role) const override
    {
        auto* action = dynamic_cast<MorvAction*>(item.Object);
        // The display and edit roles are answered; any other role, or an item that is no action,
        // gets an invalid value.
        if (!action || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        const QVariant value = m_row.Read(*action);
        // An unset number displays as empty text, while the edit role passes on the invalid value
        // itself.
        return role == Qt::DisplayRole && !value.isValid() ? QVariant(QString()) : value;
    }
    bool SetData(const GUI::DataGrid::SourceItem& item, const QVariant& value) override
    {
        auto* action = dynamic_cast<MorvAction*>(item.Object);
        // The callback below runs only after a successful write, so rejected input does not
        // rebuild the schedule preview.
        if (!action || !m_row.Write || !m_row.Write(*action, value))
            return false;
        m_edited();
        return true;
    }
    Qt::ItemFlags Flags(const GUI::DataGrid::SourceItem&) const override { return m_row.Write ? Qt::ItemIsEditable : Qt::NoItemFlags; }

private:
    ActionColumnRow m_row;
    std::function<void()> m_edited;
};

} // namespace

EventEditor::EventEditor(QWidget* parent)
    : QWidget(parent), m_form(new GUI::DataForm::QivDataForm(this)), m_actions(new GUI::DataGrid::QivDataGrid(this)),
      m_schedule(new QLabel(this)), m_image(new QLabel(this)), m_add(new QPushButton(QStringLiteral("Add Action"), this)),
      m_edit(new QPushButton(QStringLiteral("Edit Action"), this)), m_remove(new QPushButton(QStringLiteral("Remove Action"), this)),
      m_browse(new QPushButton(QStringLiteral("Browse..."), this))
{
    setObjectName(QStringLiteral("Me"));
    m_form->setObjectName(QStringLiteral("EventForm"));
    m_actions->setObjectName(QStringLiteral("GrdEventActions"));
    m_schedule->setObjectName(QStringLiteral("TxtScheduleDetails"));
    m_schedule->setTextFormat(Qt::PlainText);
    m_schedule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_image->setObjectName(QStringLiteral("ImgEvent"));
    m_image->setFixedSize(96, 96);
    m_image->setFrameShape(QFrame::StyledPanel);
    m_image->setAlignment(Qt::AlignCenter);
    m_add->setObjectName(QStringLiteral("BtnAddAction"));
    m_edit->setObjectName(QStringLiteral("BtnEditAction"));
    m_remove->setObjectName(QStringLiteral("BtnRemoveAction"));
    m_browse->setObjectName(QStringLiteral("BtnBrowseImage"));
    // The callback captures the editor, which is the parent of the grid that receives the column.
    for (const ActionColumnRow& row : ActionColumns)
        m_actions->AddColumn(std::make_unique<ActionColumn>(row, [this] { RefreshEventScheduleLabel(); }));
    m_actions->setMinimumHeight(150);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_form, 1);
    auto* imageColumn = new QVBoxLayout;
    imageColumn->addWidget(m_image);
    imageColumn->addWidget(m_browse);
    imageColumn->addStretch();
    top->addLayout(imageColumn);
    layout->addLayout(top);
    layout->addWidget(m_actions, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_add, m_edit, m_remove})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(m_schedule);

    connect(m_add, &QPushButton::clicked, this, [this] { BtnAddAction_Click(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { BtnEditAction_Click(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(RemoveActionAsync()); });
    connect(m_browse, &QPushButton::clicked, this, [this] {
        // Queued, so the click has been fully handled before the file picker opens. Qt drops the
        // call if the editor is destroyed first.
        QMetaObject::invokeMethod(this, [this] { AsyncExtensions::Forget(BrowseImageAsync()); }, Qt::QueuedConnection);
    });
    // Navigation waits until the view is done with the double click, because it may change what is
    // on screen.
    connect(m_actions, &QAbstractItemView::doubleClicked, this,
            [this] { QMetaObject::invokeMethod(this, [this] { BtnEditAction_Click(); }, Qt::QueuedConnection); });
    // Listens to the selection model the grid has at this moment. Giving the grid another model
    // would bring a new selection model and need a new connection.
    connect(m_actions->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // An empty selection yields a null pointer, which clears the event's current action. This
        // has to happen before updateButtons, which reads that action and not the grid.
        if (m_event)
            m_event->SetCurrentlySelectedAction(
                std::dynamic_pointer_cast<MorvAction>(m_actions->SelectedItem().Value.value<std::shared_ptr<MorvAction>>()));
        updateButtons();
    });
    updateButtons();
}

void EventEditor::updateButtons()
{
    // Without an event there is nothing to add an action to; without a selected action, nothing
    // to edit or remove.
    const bool hasEvent = actionOwnerOf(m_event) != nullptr;
    // The test of hasEvent comes first and protects the access to m_event, which may be null.
    const bool hasAction = hasEvent && m_event->CurrentlySelectedAction() != nullptr;
    m_add->setEnabled(hasEvent);
    m_edit->setEnabled(hasAction);
    m_remove->setEnabled(hasAction);
    // Depends on the event being able to own an image, separately from whether it owns actions.
    m_browse->setEnabled(imageOwnerOf(m_event) != nullptr);
    // The hint appears only when there is no event. With an event but no selected action, the
    // buttons are disabled without a tooltip.
    const QString reason = hasEvent ? QString() : QStringLiteral("Add or select an event first");
    for (QPushButton* button : {m_add, m_edit, m_remove})
        button->setToolTip(reason);
}

// Cuts the connection while the members still exist. Qt would do so only in the QObject base
// destructor, after they are gone.
EventEditor::~EventEditor() { disconnect(m_eventConnection); }

// Without a context nothing counts as restricted.
bool EventEditor::IsGuiRestricted() const { return m_context && m_context->IsGuiRestricted(); }

void EventEditor::SetScheduleDetails(const QString& value)
{
    m_scheduleDetails = value;
    m_schedule->setText(value);
}

// Switches the editor to another event; null is allowed and empties the grid, preview and image.
// Setting the same event again does nothing, so it cannot serve as a refresh.
void EventEditor::SetEditEvent(EventPtr value)
{
    if (value == m_event)
        return;
    // Must come before the new connection, or changes to the previous event's image would keep
    // redrawing this one.
    disconnect(m_eventConnection);
    m_event = std::move(value);
    // These properties affect only the picture. The schedule preview has no such connection, so
    // code here that changes the actions calls RefreshEventScheduleLabel itself.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(m_event.get()))
        m_eventConnection = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("ImageSource") || name == QLatin1String("IsLoading") || name == QLatin1String("FileName"))
                showImage();
        });
    if (CI::IActionOwner* owner = actionOwnerOf(m_event))
        m_actions->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(m_event, owner->Actions()));
    else
        m_actions->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(QList<std::shared_ptr<MorvAction>>{}));
    RefreshEventScheduleLabel();
    m_form->SetCurrentItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(m_event));
    showImage();
    // Needed even if the grid reports no change of selection, for instance when moving from no
    // event to one without actions.
    updateButtons();
}

// Recomputes the whole preview from the current actions, so it can be called at any time and as
// often as needed.
void EventEditor::RefreshEventScheduleLabel()
{
    CI::IActionOwner* owner = actionOwnerOf(m_event);
    SetScheduleDetails(owner ? EventSchedule::Preview(owner->Actions().items()) : QString());
}

void EventEditor::showImage()
{
    CI::IImageOwner* owner = imageOwnerOf(m_event);
    if (!owner) {
        m_image->clear();
        return;
    }
    // A picture takes precedence over the loading text, so an existing image stays visible while a
    // new one is on its way. Scaling fits the 96 by 96 label: an image of 200 by 100 becomes 96 by
    // 48.
    const QImage image = owner->ImageSource();
    if (!image.isNull())
        m_image->setPixmap(QPixmap::fromImage(image).scaled(m_image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_image->setText(owner->IsLoading() ? QStringLiteral("Loading...") : QString());
}

// ---- Actions ----

void EventEditor::BtnAddAction_Click()
{
    CI::IActionOwner* owner = actionOwnerOf(m_event);
    if (!owner)
        return;
    // The action gets its system and owner at construction, and its type before it joins the list,
    // so anything reacting to AddAction finds it complete.
    auto action = std::make_shared<MorvAction>(owner->ParentSystem(), owner);
    action->SetType(Types::ActionTypes::Unused);
    owner->AddAction(action);
    // The event's current action is set directly as well as through the grid, so the new action is
    // current even if the grid does not report a selection change.
    m_event->SetCurrentlySelectedAction(action);
    m_actions->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(action));
    RefreshEventScheduleLabel();
    updateButtons();
}

// Opens the editor page for the event's current action, which it passes by ID. Without an event,
// context or current action it does nothing, which also covers a double click when nothing is
// selected.
void EventEditor::BtnEditAction_Click()
{
    if (!m_event || !m_context)
        return;
    const auto action = m_event->CurrentlySelectedAction();
    if (!action)
        return;
    m_context->Navigate(Views::Common::ActionEditorForm::staticMetaObject, {action->ID()});
}

QCoro::Task<> EventEditor::RemoveActionAsync()
{
    // The coroutine keeps its own references to the event and action. While the question is open
    // the user may move to another event, and the deletion must still concern the pair that was
    // asked about.
    const EventPtr event = m_event;
    const auto action = event ? event->CurrentlySelectedAction() : nullptr;
    if (!action)
        co_return;
    // After the wait the editor may be gone, so members are reached only through this pointer.
    QPointer<EventEditor> self(this);
    auto verify = GUI::Messages::UserVerifyDeletionAsync(action->DisplayString());
    const bool yes = co_await std::move(verify);
    if (!yes)
        co_return;
    // Uses the event held here rather than m_event, so a confirmed deletion goes ahead even
    // without the editor.
    if (CI::IActionOwner* owner = actionOwnerOf(event))
        owner->RemoveAction(action);
    // The preview is rebuilt only if the editor still shows that event.
    if (self && self->m_event == event)
        self->RefreshEventScheduleLabel();
}

// ---- Image ----

QCoro::Task<> EventEditor::BrowseImageAsync()
{
    // Holding the event also keeps the raw owner pointer below valid through the wait and in the
    // catch block.
    const EventPtr event = m_event;
    CI::IImageOwner* owner = imageOwnerOf(event);
    if (!owner)
        co_return;
    QPointer<EventEditor> self(this);
    QPointer<Repositories::IMorvContext> context = m_context;
    std::shared_ptr<Repositories::IFilePickers> pickers = m_pickers;
    // A picker set on the editor has priority; otherwise the shell of an in-memory context
    // supplies one. With neither, the throw below ends in the common error message.
    if (!pickers)
        if (auto* local = dynamic_cast<Repositories::InMemoryMorvContext*>(context.data()); local && local->Shell())
            pickers = local->Shell()->Pickers;
    try {
        if (!pickers || !context)
            throw std::runtime_error("no file picker or no context");
        const QList<Repositories::IFilePickers::FileType> types{
            {QStringLiteral("Images"), {QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".bmp"), QStringLiteral(".tif")}}};
        auto pick = pickers->PickOpenFileAsync(types, Repositories::IFilePickers::StartFolder::Default);
        const std::optional<QString> path = co_await std::move(pick);
        // No path means the user cancelled, which ends quietly. The context is tested again
        // because it may have gone away while the dialog was open.
        if (!path || !context)
            co_return;
        // Shared so that the completion handler can hold it too: the upload gets a reference to
        // the file, which has to stay open after this coroutine has ended.
        auto file = std::make_shared<QFile>(*path);
        if (!file->open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot open the image file");
        // The controller stores the image under its bare name; the folder stays on this machine.
        const QString name = QFileInfo(*path).fileName();
        // From here each outcome has to clear the flag again: the completion handler does so for a
        // finished upload, the catch block for an exception.
        owner->SetIsLoading(true);
        // The uploader lives with the context until its completion has run, editor or not.
        auto* uploader = new Helpers::ImageUploader(*context);
        uploader->setParent(context.data());
        // The uploader, not the editor, is the receiver, so the handler runs even after the editor
        // is closed. It is connected before BeginUpload so that an early completion is not missed.
        connect(uploader, &Helpers::ImageUploader::UploadComplete, uploader,
                [self, event, file, name](Helpers::ImageUploader* sender, const Helpers::ImageUploadEventArgs& e) {
                    // Deferred, because the uploader is still in the middle of emitting this
                    // signal.
                    sender->deleteLater();
                    CI::IImageOwner* imageOwner = imageOwnerOf(event);
                    if (e.Successful()) {
                        GUI::Messages::SendStatus(QStringLiteral("Upload complete"));
                        imageOwner->SetFileName(name);
                    } else {
                        // The event keeps the image it had: the controller has no other.
                        GUI::Messages::SendError(QStringLiteral("Error: ") + e.Reason().value_or(QString()));
                    }
                    imageOwner->SetIsLoading(false);
                    // The steps above concern the event and are done in any case; those below need
                    // the editor.
                    if (!self)
                        return;
                    // Fetching is queued, so ImageUploadFinished is emitted before the fetch
                    // begins. A listener should not expect the new image to be loaded by then.
                    if (e.Successful())
                        QMetaObject::invokeMethod(
                            self.data(),
                            [self, event, name] {
                                if (self)
                                    AsyncExtensions::Forget(self->fetchImageAsync(event, name));
                            },
                            Qt::QueuedConnection);
                    emit self->ImageUploadFinished(e.Successful());
                });
        uploader->BeginUpload(name, *file);
    } catch (const std::exception&) {
        // Also reached for failures before the flag was set, where clearing it does no harm.
        owner->SetIsLoading(false);
        GUI::Messages::SendError(QStringLiteral("Error setting event image"));
    }
}

// Loads the stored image back into the event. The parameters are taken by value on purpose:
// references could dangle once the caller has returned and the coroutine is waiting.
QCoro::Task<> EventEditor::fetchImageAsync(EventPtr event, QString fileName)
{
    QPointer<Repositories::IMorvContext> context = m_context;
    if (!context || !event)
        co_return;
    try {
        auto fetch = context->GetHostedImageAsync(fileName);
        const std::optional<QByteArray> bytes = co_await std::move(fetch);
        // Missing or empty data leaves the event's image as it is and shows no message; only an
        // exception is reported.
        if (bytes && !bytes->isEmpty()) {
            // The bytes go to the event that was uploaded for, even if the editor shows another
            // one by now. No member of the editor is used after the first wait.
            auto load = event->LoadImageBytesAsync(*bytes);
            co_await std::move(load);
        }
    } catch (const std::exception&) {
        GUI::Messages::SendError(QStringLiteral("Error loadin gevent image"));
    }
}

} // namespace Controls

#include "moc_EventEditor.cpp"
