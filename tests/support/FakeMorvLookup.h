#pragma once
// The repository look-up of page start-up, over a list the test fills. It can be held (answers
// only after Release) and told to fail, so a test sees the page while start-up waits.

#include "services/contexts/IMorvLookup.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <memory>

namespace TestSupport {

class FakeMorvLookup : public QObject, public Repositories::IMorvLookup {
    Q_OBJECT

public:
    QList<std::shared_ptr<Repositories::IMorvContext>> Systems;
    /// The look-up throws.
    bool Fail = false;
    /// Answers wait for Release().
    bool Hold = false;
    int Calls = 0;

    void Release()
    {
        Hold = false;
        emit released();
    }

    QCoro::Task<std::shared_ptr<Repositories::IMorvContext>> GetMorvAsync(QUuid id) override;

signals:
    void released();
};

} // namespace TestSupport
