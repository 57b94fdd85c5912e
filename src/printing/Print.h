#pragma once
// The print page: once it has its context it writes the whole configuration report as
// <local data folder>/<Uid>/<DisplayString>.html, says in the status line where, has the desktop
// open it, and goes back to the page it came from. It has no controls of its own. Any failure
// sends "Error printing: " and its cause (an opener that failed names the file it was given), and
// the page stays.
//
// The report text is built on the UI thread, unlike the other heavy work of the console: the
// printers read live configuration objects whose getters number objects without an ID and fill
// value caches, so they cannot run beside the UI. So that the window does not freeze on a large
// site, the build hands the event loop back after each slice of about 20 ms (between two parts:
// a heading, one object, a table) and says "Building report..." in the status line once it does.
// Only the encoding and the file write run off the UI thread.

#include "core/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Views {

class Print : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    static constexpr const char* ErrorText = "Error printing";

    explicit Print(QWidget* parent = nullptr);

    /// Stores the context, then queues the print on the UI thread and returns at once.
    void ApplyContext(ContextPtr context) override;
    void OnNavigatedTo(const Controls::Page::NavigationEventArgs& e) override;

    /// The whole report of `root`: the document head, the system's sections and the page's own
    /// ones (user groups, logins, ambient, monitor-test and EQ objects, fault descriptions). UI
    /// thread: it reads live objects.
    static QString BuildReport(ConfigurationObjects::IMorv& root);
    /// How long the report's build holds the event loop at a time, at most about (one part may
    /// run over it).
    static constexpr std::chrono::milliseconds ReportSlice{20};
    /// The same report built in slices of `slice`, the event loop running between them; it holds
    /// `root` until it ends. When `owner` is given and is destroyed meanwhile (the window closed),
    /// the build stops at the next slice and answers no text.
    static QCoro::Task<std::optional<QString>> BuildReportAsync(std::shared_ptr<ConfigurationObjects::IMorv> root,
                                                               const QObject* owner = nullptr,
                                                               std::chrono::milliseconds slice = ReportSlice);
    /// Where the report of a system goes: `folder`/`name`.html, with every character a file name
    /// cannot hold or a shell or opener may read (a separator, a drive's colon, a control
    /// character, & ; | $ < > * ? " ' ` ! %) and a leading "." or "-" made "_", and a name that is
    /// empty, "." or ".." made "Report", so that no name from the configuration or the controller
    /// can place the file outside the system's folder, and an unnamed system or one named by its
    /// address and port still prints.
    static QString ReportPath(const QString& folder, const QString& name);

    /// Builds the report of `context`'s system (on the UI thread, BuildReportAsync) and writes it
    /// into the system's folder (off it); answers the file's path, or the empty path when `owner`
    /// went away during the build and nothing was written. Throws when the folder cannot be made
    /// or the write fails.
    static QCoro::Task<QString> WriteReportAsync(ContextPtr context, const QObject* owner = nullptr,
                                                 std::chrono::milliseconds slice = ReportSlice);

signals:
    /// One print ended; `succeeded` is false when "Error printing" was sent.
    void PrintFinished(bool succeeded);

private:
    QCoro::Task<> printAsync(ContextPtr context);
    std::shared_ptr<Platform::ILauncher> launcher() const;

    QPointer<Controls::Page::PageNavigator> m_frame;
};

} // namespace Views
