#pragma once
// What a benchmark of the configuration objects needs before its first timed iteration: the
// application object, a dialog host that answers every dialog with nothing (a load that asks
// goes on unattended), and the allocator's settings. Freed memory stays in the process between
// iterations, large blocks' too: otherwise every iteration pays a page fault per 4 KiB of a site
// handed back to the system the iteration before.
//   Bench::prepareApplication();
// A benchmark of widgets calls Bench::prepareWidgetApplication() instead: the same, with a
// QApplication on the offscreen platform unless the caller chose another, and shows the widget
// it times with Bench::showAt(widget, width, height).

#include "core/IContentDialogHost.h"
#include "core/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace Bench {

class SilentDialogHost : public Platform::IContentDialogHost {
public:
    QCoro::Task<Platform::ContentDialogResult> ShowAsync(Platform::ContentDialogRequest) override
    {
        co_return Platform::ContentDialogResult::None;
    }
};

inline void prepareApplication()
{
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
        GUI::Messages::SetDialogHost(std::make_shared<SilentDialogHost>());
        // No block is mapped on its own either. glibc maps every block over its mapping threshold
        // (32 MiB at most) afresh and unmaps it when freed: the device and action lists a
        // 20,000-device save writes (38 and 59 MB) would fault their pages in at every iteration,
        // where those of a 5,000-device save are reused.
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

inline void prepareWidgetApplication()
{
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: the application must outlive every widget, and the process ends first.
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
    prepareApplication();
}

/// Shows `widget` (offscreen) at the given size and lets it lay out once.
inline void showAt(QWidget& widget, int width, int height)
{
    widget.resize(width, height);
    widget.show();
    QApplication::processEvents();
}

} // namespace Bench
