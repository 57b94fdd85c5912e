#include "printing/Print.h"

#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IUserGroup.h"
#include "config/stations/IMicM33Template.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/helpers/UserOnlyFiles.h"
#include "platform/Launcher.h"
#include "platform/ServiceContainer.h"
#include "printing/AmbientPrinter.h"
#include "printing/EqObjectPrinter.h"
#include "printing/FaultDescriptionManagerPrinter.h"
#include "printing/MonitorTestPrinter.h"
#include "printing/MorvPrinter.h"
#include "printing/PrinterRows.h"
#include "printing/ReportParts.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/contexts/PoolWork.h"
#include "services/contexts/SystemFolder.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/mainwindow/MorvMainWindow.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <vector>

namespace Views {

namespace {

using namespace Printing;
using ConfigurationObjects::Interfaces::IMicPassword;
using ConfigurationObjects::Interfaces::IUserGroup;
namespace DI = ConfigurationObjects::Devices::Interfaces;
using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQOwner;

/// The mask every login with a password shows in place of it.
constexpr auto PasswordMask = u"********";

template <class Ptr>
void appendDisplayOf(QString& sb, const Ptr& object)
{
    if (object)
        Values::appendText(sb, Html::Text(object->DisplayString()));
}

// A group also holds its name, which has no column title; only the titled cells are written.
constexpr Column<IUserGroup> groupColumns[] = {
    {u"ID", [](QString& sb, IUserGroup& g) { Values::appendWhole(sb, g.ID()); }},
    {u"Abbreviation", [](QString& sb, IUserGroup& g) { Values::appendText(sb, g.Abbreviation()); }},
    {u"Description", [](QString& sb, IUserGroup& g) { Values::appendText(sb, Html::Text(g.DisplayString())); }},
};

constexpr Column<IMicPassword> loginColumns[] = {
    {u"ID", [](QString& sb, IMicPassword& p) { Values::appendWhole(sb, p.ID()); }},
    {u"Description", [](QString& sb, IMicPassword& p) { Values::appendText(sb, Html::Text(p.DisplayString())); }},
    {u"Accept Phone Login", [](QString& sb, IMicPassword& p) { Values::appendBool(sb, p.AcceptPhoneLogin()); }},
    {u"Mic Template ID", [](QString& sb, IMicPassword& p) { appendDisplayOf(sb, p.MicTemplateM33()); }},
    {u"Password",
     [](QString& sb, IMicPassword& p) {
         if (const auto password = p.Password(); password && !password->isEmpty())
             sb.append(PasswordMask);
     }},
    {u"Phone #s",
     [](QString& sb, IMicPassword& p) {
         bool first = true;
         for (const QString& number : p.PhoneNumbers()) {
             if (!first)
                 sb.append(u"\r\n");
             first = false;
             Values::appendText(sb, Html::Text(number));
         }
     }},
    {u"Phone Template", [](QString& sb, IMicPassword& p) { appendDisplayOf(sb, p.PhoneTemplate()); }},
    {u"User Group", [](QString& sb, IMicPassword& p) { appendDisplayOf(sb, p.UserGroup()); }},
};

using Printers = std::vector<std::shared_ptr<ICalderixPrinter>>;

/// The per-zone and per-device documents, device by device and zone by zone, gathered in one pass
/// over the devices and their zones; devices and zones of other kinds are passed over.
ReportParts documentParts(QString& sb, ConfigurationObjects::IMorv& root)
{
    Printers ambient, tests, eqs;
    for (const auto& device : root.DeviceList()) {
        if (auto* owner = dynamic_cast<DI::IZoneOwner*>(device.get())) {
            for (const auto& zone : owner->Zones()) {
                if (auto* ambientOwner = dynamic_cast<IAmbientOwner*>(zone.get()))
                    if (auto setting = ambientOwner->Ambient())
                        ambient.push_back(std::make_shared<AmbientPrinter>(std::move(setting)));
                if (auto* eqOwner = dynamic_cast<IEQOwner*>(zone.get()))
                    if (auto eq = eqOwner->EQ())
                        eqs.push_back(std::make_shared<EqObjectPrinter>(std::move(eq)));
            }
        }
        if (auto* owner = dynamic_cast<DI::IMonitorTestOwner*>(device.get()))
            if (auto test = owner->MonTest())
                tests.push_back(std::make_shared<MonitorTestPrinter>(std::move(test)));
    }
    for (ReportPart part : ListInParts(sb, Html::Markup(u"Ambient Objects"), std::move(ambient)))
        co_yield part;
    for (ReportPart part : ListInParts(sb, Html::Markup(u"Monitor Test Objects"), std::move(tests)))
        co_yield part;
    for (ReportPart part : ListInParts(sb, Html::Markup(u"EQ Objects"), std::move(eqs)))
        co_yield part;
}

/// The whole report of `root` in parts (see ReportParts).
ReportParts reportParts(QString& sb, ConfigurationObjects::IMorv& root)
{
    // About 7,100 characters of report per device on the large site: reserved at once, the text
    // is not copied again as it grows.
    PrintableHtmlExtensions::OpenDocument(sb, qsizetype(root.DeviceList().size()) * 7200);
    MorvPrinter whole(std::shared_ptr<ConfigurationObjects::IMorv>(std::shared_ptr<void>(), &root));
    for (ReportPart part : whole.PrintParts(sb))
        co_yield part;
    const auto& groups = root.GroupList();
    BuildObjectsTable<IUserGroup>(sb, 2, Html::Markup(u"User Groups"), &groups, groupColumns);
    co_yield ReportPart{};
    const auto& logins = root.MicPasswordList();
    BuildObjectsTable<IMicPassword>(sb, 2, Html::Markup(u"Mic Password"), &logins, loginColumns);
    co_yield ReportPart{};
    for (ReportPart part : documentParts(sb, root))
        co_yield part;
    PrintableHtmlExtensions::Header(sb, 1, Html::Markup(u"Fault Descriptions"), false);
    if (auto* faults = root.FaultManager())
        FaultDescriptionManagerPrinter(
            std::shared_ptr<ConfigurationObjects::Faults::IFaultDescriptionManager>(std::shared_ptr<void>(), faults))
            .PrintHtmlString(sb);
    PrintableHtmlExtensions::CloseDocument(sb);
}

/// Writes the text as UTF-8 behind a byte-order mark (the document declares no encoding of its
/// own) into `path`, replacing the file whole; the empty text when it worked, else what failed.
/// Runs off the UI thread.
QString writeReport(const QString& path, const QString& text)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The report is the site's whole configuration: only this user may read it.
    if (!Helpers::UserOnlyFiles::MakeFolder(folder))
        return QStringLiteral("cannot create %1").arg(folder);
    QByteArray bytes("\xEF\xBB\xBF");
    bytes.append(text.toUtf8());
    return Helpers::UserOnlyFiles::Write(path, bytes);
}

} // namespace

Print::Print(QWidget* parent) : QivPageBase(parent)
{
    SetRequiresLogin(false);
}

void Print::OnNavigatedTo(const Controls::Page::NavigationEventArgs& e)
{
    m_frame = e.Frame;
    QivPageBase::OnNavigatedTo(e);
}

void Print::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(context);
    QMetaObject::invokeMethod(
        this, [this, context] { printAsync(context); }, Qt::QueuedConnection);
}

QString Print::BuildReport(ConfigurationObjects::IMorv& root)
{
    QString sb;
    WriteAll(reportParts(sb, root));
    return sb;
}

QCoro::Task<std::optional<QString>> Print::BuildReportAsync(std::shared_ptr<ConfigurationObjects::IMorv> root, const QObject* owner,
                                                           std::chrono::milliseconds slice)
{
    const QPointer<const QObject> alive(owner);
    QString sb;
    bool told = false;
    QElapsedTimer clock;
    clock.start();
    ReportParts parts = reportParts(sb, *root);
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        if (clock.elapsed() < slice.count())
            continue;
        if (!told) {
            GUI::Messages::SendStatus(QStringLiteral("Building report..."));
            told = true;
        }
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (owner != nullptr && !alive)
            co_return std::nullopt;
        clock.restart();
    }
    co_return sb;
}

QString Print::ReportPath(const QString& folder, const QString& name)
{
    static const QString special = QStringLiteral("/\\:&;|$<>*?\"'`!%");
    QString file = name;
    if (file.trimmed().isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        file = QStringLiteral("Report");
    for (QChar& c : file)
        if (special.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    // Neither hidden nor taken for an option by the opener.
    for (QChar& c : file) {
        if (c != u'.' && c != u'-')
            break;
        c = u'_';
    }
    return folder + u'/' + file + QStringLiteral(".html");
}

std::shared_ptr<Platform::ILauncher> Print::launcher() const
{
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget())
        if (auto* window = qobject_cast<MorvMainWindow*>(widget))
            if (window->Services().Launcher)
                return window->Services().Launcher;
    if (auto registered = Platform::ServiceContainer::Application().Resolve<Platform::ILauncher>())
        return registered;
    return std::make_shared<Platform::Launcher>();
}

QCoro::Task<QString> Print::WriteReportAsync(ContextPtr context, const QObject* owner, std::chrono::milliseconds slice)
{
    // The root is held for the whole print: one closed or replaced meanwhile is still printed whole.
    const std::shared_ptr<ConfigurationObjects::IMorv> root = context->ConfigSystem();
    if (!root)
        throw std::runtime_error("no configuration to print");
    const QString path = ReportPath(Repositories::LocalDataFolder::Path() + u'/' + Repositories::SystemFolder::FolderName(context->Uid()),
                                    context->DisplayString());
    const std::optional<QString> built = co_await BuildReportAsync(root, owner, slice);
    if (!built)
        co_return QString();
    const QString text = *built;
    const auto write = [path, text] { return writeReport(path, text); };
    const QString failure = co_await Repositories::onPool(write);
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    co_return path;
}

QCoro::Task<> Print::printAsync(ContextPtr context)
{
    QPointer<Print> self(this);
    QString failure;
    QString path;
    bool written = false;
    try {
        path = co_await WriteReportAsync(context, this);
        // The window closed meanwhile: nothing more to say or do.
        if (!self || path.isEmpty())
            co_return;
        GUI::Messages::SendStatus(QStringLiteral("Report written to ") + QDir::toNativeSeparators(path));
        written = true;
        try {
            co_await launcher()->OpenFileAsync(path);
        } catch (const std::exception& error) {
            failure = QStringLiteral("%1 was written but could not be opened: %2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what()));
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        if (failure.isEmpty())
            failure = QStringLiteral("unknown failure");
    }
    if (!self)
        co_return;
    if (!failure.isEmpty())
        GUI::Messages::SendError(QString::fromLatin1(ErrorText) + QStringLiteral(": ") + failure);
    emit PrintFinished(failure.isEmpty());
    // A report that was written is there to open by hand: the page, which shows nothing of its own,
    // goes back whether or not the opener could show it. One that was not written keeps the page.
    if (self && m_frame && written)
        m_frame->GoBack();
}

} // namespace Views

#include "moc_Print.cpp"
