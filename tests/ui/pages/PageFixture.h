#pragma once
// The frame of a system window for page tests: every page registered by its tag, systems found by
// the look-up, a context's Navigate landing in the frame, scripted yes/no answers and file picks,
// and the error and status texts collected.

#include "config/root/Morv.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeMorvLookup.h"
#include "support/ScriptedDialogHost.h"
#include "support/Settle.h"
#include "support/TaskWait.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/pages/MorvPages.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace PagesTest {

/// The window as the contexts reach it: a context's Navigate lands in the frame.
struct FrameWindow : Repositories::IMorvMainWindow {
    Controls::Page::PageNavigator* Frame = nullptr;
    /// Counted only: the frame stays on the page, so that a test can still look at it.
    int GoBacks = 0;
    void GoBack() override { ++GoBacks; }
    void NavigateToPage(const QMetaObject& type, const QUuid& systemId, const QVariantList& parameters) override
    {
        Frame->NavigateToType(type, QVariant::fromValue(Controls::Page::QivPageBaseParams(systemId, parameters)));
    }
};

/// File pickers that answer from a list and record what they were asked for.
struct ScriptedPickers : Repositories::IFilePickers {
    std::deque<std::optional<QString>> Answers;
    QList<QList<FileType>> Asked;
    QCoro::Task<std::optional<QString>> PickSaveFileAsync(FileType) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileType> types, StartFolder) override
    {
        Asked.append(types);
        std::optional<QString> answer;
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        co_return answer;
    }
};

class PageFixture : public ::testing::Test {
protected:
    PageFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Views::MorvPages::RegisterAll(frame);
        frame.SetRepository(lookup);
        frame.resize(1100, 640);
        window.Frame = &frame;
        previousHost = GUI::Messages::DialogHost();
        GUI::Messages::SetDialogHost(dialogs);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&receiver, [this](const QString& text) { statuses.append(text); });
        shell->Pickers = pickers;
    }
    ~PageFixture() override
    {
        GUI::Messages::SetDialogHost(previousHost);
        for (const auto& system : lookup->Systems)
            system->SetMainWindow(nullptr);
    }

    static std::shared_ptr<ConfigurationObjects::Morv> newRoot()
    {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->SetUId(QUuid::createUuid());
        return root;
    }
    /// Makes `system` known to the look-up, shown in this window and given the scripted pickers.
    template <class Context>
    std::shared_ptr<Context> add(std::shared_ptr<Context> system)
    {
        system->SetMainWindow(&window);
        if constexpr (std::is_base_of_v<Repositories::InMemoryMorvContext, Context>)
            system->SetShell(shell);
        lookup->Systems.append(system);
        return system;
    }
    /// Opens the page of `tag` for `system` with the page's own `parameters`; waits for start-up.
    template <class Page>
    Page* open(const QString& tag, Repositories::IMorvContext& system, const QVariant& parameters = {})
    {
        EXPECT_TRUE(frame.Navigate(tag, QVariant::fromValue(Controls::Page::QivPageBaseParams(system.Uid(), parameters))));
        return startedPage<Page>();
    }
    /// The frame's current page as a Page, once its start-up has finished.
    template <class Page>
    Page* startedPage()
    {
        auto* page = qobject_cast<Page*>(frame.CurrentPage());
        EXPECT_NE(page, nullptr) << "the frame shows " << frame.CurrentTag().toStdString();
        if (page) {
            EXPECT_TRUE(TestSupport::waitUntil([&] { return page->IsStartedUp(); }));
        }
        return page;
    }
    /// Runs until `page` says its queued command finished.
    template <class Page>
    static bool finished(Page& page, const std::function<void()>& start)
    {
        bool done = false;
        const auto connection = QObject::connect(&page, &Page::CommandFinished, &page, [&] { done = true; });
        start();
        const bool ok = TestSupport::waitUntil([&] { return done; });
        QObject::disconnect(connection);
        return ok;
    }
    static void settle(int rounds = 5) { TestSupport::turnEventLoop(rounds); }

    Controls::Page::PageNavigator frame;
    std::shared_ptr<TestSupport::FakeMorvLookup> lookup = std::make_shared<TestSupport::FakeMorvLookup>();
    FrameWindow window;
    std::shared_ptr<TestSupport::ScriptedDialogHost> dialogs = std::make_shared<TestSupport::ScriptedDialogHost>();
    std::shared_ptr<Platform::IContentDialogHost> previousHost;
    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
    std::shared_ptr<Repositories::ContextShell> shell = std::make_shared<Repositories::ContextShell>();
    QStringList errors;
    QStringList statuses;
    QObject receiver;
};

} // namespace PagesTest
