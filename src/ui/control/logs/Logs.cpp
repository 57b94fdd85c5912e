#include "ui/control/logs/Logs.h"

#include "core/AsyncExtensions.h"
#include "core/IContentDialogHost.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "ui/control/logs/LogEntryViewModel.h"
#include "ui/framework/controls/PagerControl.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/framework/pager/PagedListViewModel.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Views::Control {

using GUI::DataGrid::QivDataGridTextColumn;
using ViewModels::Control::LogEntryViewModel;

Logs::Logs(QWidget* parent)
    : QivPageBase(parent), m_radAnnc(new QRadioButton(QStringLiteral("Announcement Log"), this)),
      m_radUser(new QRadioButton(QStringLiteral("User Log"), this)), m_radFault(new QRadioButton(QStringLiteral("Fault Log"), this)),
      m_grid(new GUI::DataGrid::QivDataGrid(this)),
      m_pager(new Controls::PagerControl([] { return std::make_unique<ViewModels::PagedListViewModel>(); },
                                         Controls::PagerControl::DefaultPageSize, this)),
      m_refresh(new QPushButton(QStringLiteral("Refresh"), this))
{
    SetTitle(QStringLiteral("Logs"));
    m_radAnnc->setChecked(true);
    m_grid->SetIsReadOnly(true);
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Time"), QStringLiteral("Time"), QStringLiteral("SortableTime")));
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Source"), QStringLiteral("Source")));
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Condition"), QStringLiteral("Condition")));
    m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QStringLiteral("Message"), QStringLiteral("ShortMessage")));

    auto* choices = new QHBoxLayout;
    choices->addWidget(m_radAnnc);
    choices->addWidget(m_radUser);
    choices->addWidget(m_radFault);
    choices->addStretch();
    choices->addWidget(m_refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_pager);

    connect(m_radAnnc, &QRadioButton::toggled, this, [this](bool on) { if (on) chosen(m_announcements); });
    connect(m_radUser, &QRadioButton::toggled, this, [this](bool on) { if (on) chosen(m_users); });
    connect(m_radFault, &QRadioButton::toggled, this, [this](bool on) { if (on) chosen(m_faults); });
    connect(m_refresh, &QPushButton::clicked, this, &Logs::btnRefreshLogs_Click);
    connect(m_pager, &Controls::PagerControl::PagedItemsSourceChanged, this, &Logs::showPage);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &Logs::GrdLogEntries_OnDoubleTapped);
}

Logs::~Logs() = default;

void Logs::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    loadChecked();
}

const std::optional<Logs::Rows>& Logs::Cache(const QString& logName) const
{
    static const std::optional<Rows> none;
    for (const LogKind* log : {&m_announcements, &m_users, &m_faults})
        if (log->Name == logName)
            return log->Cache;
    return none;
}

Logs::LogKind* Logs::find(const QString& logName)
{
    for (LogKind* log : {&m_announcements, &m_users, &m_faults})
        if (log->Name == logName)
            return log;
    return nullptr;
}

void Logs::chosen(LogKind& log)
{
    if (log.Cache && !log.Cache->isEmpty()) {
        showRows(*log.Cache);
        return;
    }
    if (!Context())
        return;
    QMetaObject::invokeMethod(
        this, [this, name = log.Name, failure = log.Failure] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(fetchAsync(name, failure)); },
        Qt::QueuedConnection);
}

void Logs::loadChecked()
{
    // Fault first, then user, then announcement: the first checked one counts.
    for (auto [radio, log] : {std::pair{m_radFault, &m_faults}, std::pair{m_radUser, &m_users}, std::pair{m_radAnnc, &m_announcements}}) {
        if (radio->isChecked()) {
            log->Cache.reset();
            chosen(*log);
            return;
        }
    }
}

void Logs::btnRefreshLogs_Click()
{
    for (LogKind* log : {&m_announcements, &m_users, &m_faults})
        log->Cache.reset();
    loadChecked();
}

QCoro::Task<> Logs::fetchAsync(QString logName, QString failure)
{
    const QPointer<Logs> self(this);
    try {
        const ContextPtr context = Context();
        QCoro::Task<std::optional<QList<DomainServices::LogEntry>>> request = context->GetLogAsync(logName);
        const auto logs = co_await std::move(request);
        if (self)
            self->GetLogCompleted(logs, logName);
    } catch (...) {
        GUI::Messages::SendError(failure);
        if (self)
            emit self->LogLoaded(logName);
    }
}

void Logs::GetLogCompleted(const std::optional<QList<DomainServices::LogEntry>>& logs, const QString& logName)
{
    if (!logs || !Context()) {
        GUI::Messages::SendError(QStringLiteral("Error getting log"));
        emit LogLoaded(logName);
        return;
    }
    try {
        Rows rows;
        rows.reserve(logs->size());
        const QLocale locale;
        for (const DomainServices::LogEntry& entry : *logs) {
            auto row = std::make_shared<LogEntryViewModel>(Context());
            row->SetTime(locale.toString(entry.Time.toQDateTime(), LogEntryViewModel::TimeFormat()));
            row->SetSource(entry.Source.value_or(QString()));
            row->SetType(entry.EntryType.value_or(QString()));
            row->SetMessage(entry.Message.value_or(QString()));
            rows.append(std::move(row));
        }
        std::reverse(rows.begin(), rows.end());
        if (LogKind* log = find(logName)) {
            log->Cache = std::move(rows);
            showRows(*log->Cache);
        }
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QStringLiteral("Error parsing logs: ") + QString::fromUtf8(e.what()));
    }
    emit LogLoaded(logName);
}

void Logs::showRows(const Rows& rows)
{
    QVariantList items;
    items.reserve(rows.size());
    for (const Row& row : rows)
        items.append(QVariant::fromValue<QObject*>(row.get()));
    m_pager->SetItemsSource(items);
}

void Logs::showPage()
{
    QList<QObject*> rows;
    for (const QVariant& item : m_pager->PagedItemsSource())
        rows.append(item.value<QObject*>());
    m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(rows));
}

void Logs::GrdLogEntries_OnDoubleTapped()
{
    const auto* row = qobject_cast<const LogEntryViewModel*>(m_grid->SelectedItem().Object);
    if (!row || !Context())
        return;
    QMetaObject::invokeMethod(
        this, [this, message = row->Message()] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(showEntryAsync(message)); }, Qt::QueuedConnection);
}

QCoro::Task<> Logs::showEntryAsync(QString message)
{
    try {
        const std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            co_return;
        Platform::ContentDialogRequest request;
        request.Content = message;
        request.PrimaryButtonText = QStringLiteral("OK");
        request.DefaultButton = Platform::ContentDialogButton::Primary;
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, request);
        co_await std::move(shown);
    } catch (...) {
        // Showing an entry is a convenience: a failure leaves the page as it was.
    }
}

} // namespace Views::Control

#include "moc_Logs.cpp"
