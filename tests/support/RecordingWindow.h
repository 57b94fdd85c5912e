#pragma once
// A main window for tests: it records where the contexts sent it (page type, system, start-up
// parameters), counts the other calls a window takes, and saves as the test says.

#include "services/contexts/IMorvMainWindow.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantList>

namespace TestSupport {

struct RecordingWindow : Repositories::IMorvMainWindow {
    struct Visit {
        QString Page; ///< the page type's class name
        QUuid System;
        QVariantList Parameters;
    };
    QList<Visit> Visits;
    /// What SaveAsync answers; false, as a window without a save of its own.
    bool Saves = false;
    int SaveCalls = 0;
    int IconRefreshes = 0;
    int BackCalls = 0;

    void NavigateToPage(const QMetaObject& type, const QUuid& systemId, const QVariantList& parameters) override
    {
        Visits.append({QString::fromLatin1(type.className()), systemId, parameters});
    }
    QCoro::Task<bool> SaveAsync() override;
    void SetFaultIconsVisibility() override { ++IconRefreshes; }
    void GoBack() override { ++BackCalls; }
};

} // namespace TestSupport
