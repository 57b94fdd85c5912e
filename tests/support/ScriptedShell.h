#pragma once
// The parts of the shell that the contexts use, scripted by a test: file pickers that answer with
// the paths set in advance, the sign-in dialog (which signs in the user a test chose, as the real
// dialog's sign-in would), the questions of going online, and a screen-saver inhibitor that counts
// its holds. Each records what it was asked.

#include "core/IScreenSaverInhibitor.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/IGoOnlinePrompts.h"
#include "services/contexts/ISignInPrompt.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

namespace TestSupport {

class ScriptedPickers : public Repositories::IFilePickers {
public:
    /// The answers, in order; none left answers "cancelled".
    std::deque<std::optional<QString>> Answers;
    QList<FileType> Saves;
    QList<QList<FileType>> Opens;
    QList<StartFolder> OpenStarts;

    QCoro::Task<std::optional<QString>> PickSaveFileAsync(FileType type) override;
    QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileType> types, StartFolder start) override;

private:
    std::optional<QString> next()
    {
        if (Answers.empty())
            return std::nullopt;
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

class ScriptedSignIn : public Repositories::ISignInPrompt {
public:
    /// Whether the dialog ends with its primary button.
    bool SignsIn = false;
    /// The roles of the user the dialog signs in (when it does).
    QStringList Roles;
    int Shown = 0;

    QCoro::Task<bool> ShowSignInAsync(Repositories::IConnectedMorvContext& context) override;
};

class ScriptedGoOnlinePrompts : public Repositories::IGoOnlinePrompts {
public:
    std::optional<QString> Address;
    std::optional<Direction> Chosen;
    QStringList AskedAddresses;
    int DirectionAsked = 0;
    QList<bool> Busy;

    QCoro::Task<std::optional<QString>> AskControllerAddressAsync(QString initial) override;
    QCoro::Task<std::optional<Direction>> AskDirectionAsync() override;
    void SetBusy(bool busy) override { Busy.append(busy); }
};

class CountingInhibitor : public Platform::IScreenSaverInhibitor {
public:
    QStringList Reasons;
    int Active = 0;

    std::unique_ptr<Hold> Inhibit(const QString& reason) override
    {
        Reasons.append(reason);
        return std::make_unique<Counted>(Active);
    }

private:
    class Counted : public Hold {
    public:
        explicit Counted(int& active) : m_active(active) { ++m_active; }
        ~Counted() override { --m_active; }

    private:
        int& m_active;
    };
};

} // namespace TestSupport
