#pragma once
// The per-system window as the contexts reach it. The shell's window implements it; services hold
// no widgets. A context keeps a non-owning pointer while the window shows its system: the window
// sets it when it opens and the close check clears it.

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QUuid>
#include <QVariantList>

namespace Repositories {

class IMorvMainWindow {
public:
    virtual ~IMorvMainWindow() = default;
    /// Shows a page of `pageType` in the window's content frame with a drill-in transition; the page
    /// starts with `systemId` and `parameters` as its start-up parameters.
    virtual void NavigateToPage(const QMetaObject& pageType, const QUuid& systemId, const QVariantList& parameters) = 0;
    /// Saves the system with the window's checks and questions; true when it was saved. A window
    /// without a save of its own saves nothing.
    virtual QCoro::Task<bool> SaveAsync();
    /// Shows the fault indicators as the current faults say; a window without them does nothing.
    virtual void SetFaultIconsVisibility() {}
    /// Returns to the previous page (a form closing); a window without a back stack does nothing.
    virtual void GoBack() {}
};

} // namespace Repositories
