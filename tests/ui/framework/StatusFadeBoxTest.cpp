/*
 * Puts a status box in a shown window with shortened times and checks when texts appear and when
 * the box closes. Texts enter through Messages::SendStatus or directly through QueueMessage, and
 * the box's two signals record what was shown and when. The tests wait on those records and then
 * compare the times with the pass and the fade. The records are not cleared within a test, so one
 * that waits for a second closing has to reset closedAt first.
 */
#include "ui/framework/StatusFadeBox.h"

#include "core/Messages.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QElapsedTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace GUI;
using TestSupport::waitUntil;

namespace {

// 20 ms passes and a 400 ms fade: the shapes of 200 ms and 5 s, fast enough for a test.
constexpr int Pass = 20;
constexpr int Fade = 400;

struct StatusLine : ::testing::Test {
    QWidget window;
    StatusFadeBox* box = new StatusFadeBox(&window);
    QElapsedTimer clock;
    QList<std::pair<QString, qint64>> shown;
    // -1 means not closed yet; the waits look for a value of 0 or more.
    qint64 closedAt = -1;

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addStretch();
        window.resize(420, 120);
        window.show();
        box->SetIntervals(Pass, Fade);
        // Started just before the tests queue their texts, so a time of 0 stands in for the moment
        // of queueing.
        clock.start();
        QObject::connect(box, &StatusFadeBox::TextShown, [this](const QString& text) { shown.append({text, clock.elapsed()}); });
        QObject::connect(box, &StatusFadeBox::BoxClosed, [this] { closedAt = clock.elapsed(); });
    }
};

TEST_F(StatusLine, TextsAppearOnePerPassNewestFirstAndTheBarClosesAfterTheFade)
{
    Messages::SendStatus("Loading");
    Messages::SendStatus("Saved Configuration");
    Messages::SendStatus("Done.");
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 3; }));
    const qint64 lastQueued = 0; // all three were queued at once
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->StatusStrings(), (QStringList{"Done.", "Saved Configuration", "Loading"}));
    EXPECT_EQ(box->Message(), QStringLiteral("Done.\r\nSaved Configuration\r\nLoading"));
    // With a pass of 20 the third text must come at least 2 * 20 - 5 = 35 ms after the first; the
    // 5 ms allow for timer jitter.
    for (int i = 1; i < 3; ++i)
        EXPECT_GE(shown[i].second - shown[0].second, i * Pass - 5) << "one text per pass";
    TestSupport::saveScreenshot(window, "status-fade-box");

    ASSERT_TRUE(waitUntil([&] { return closedAt >= 0; }));
    EXPECT_GE(closedAt - lastQueued, Fade);
    // The closing must fall between 400 and 600 ms; the ten passes of slack absorb a slow machine.
    EXPECT_LT(closedAt - lastQueued, Fade + 10 * Pass) << "closes on the pass after the fade";
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->StatusStrings().isEmpty());
    EXPECT_TRUE(box->Message().isEmpty());
}

TEST_F(StatusLine, ARepeatedTextIsShownOnceAndKeepsTheBarOpen)
{
    box->QueueMessage("Saved Configuration");
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 1; }));
    // Most of the fade later, the same text again.
    ASSERT_FALSE(waitUntil([&] { return closedAt >= 0; }, std::chrono::milliseconds(Fade * 3 / 4)));
    const qint64 secondQueued = clock.elapsed();
    box->QueueMessage("Saved Configuration");
    // The repeat raises TextShown again, although the list below still holds the text once.
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }));
    EXPECT_EQ(box->StatusStrings(), QStringList{"Saved Configuration"});
    EXPECT_EQ(box->Message(), QStringLiteral("Saved Configuration"));
    ASSERT_TRUE(waitUntil([&] { return closedAt >= 0; }));
    // Had the repeat not moved the fade, the bar would close about 100 ms after it.
    EXPECT_GE(closedAt - secondQueued, Fade) << "the second queueing moved the fade time";
}

TEST_F(StatusLine, ATextAfterClosingOpensTheBarAgain)
{
    box->QueueMessage("Loading");
    ASSERT_TRUE(waitUntil([&] { return closedAt >= 0; }));
    // Without the reset the last wait would succeed at once on the first closing.
    closedAt = -1;
    box->QueueMessage("Done.");
    // Counts both openings: one text before the closing and one after it.
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }));
    EXPECT_TRUE(box->IsOpen());
    EXPECT_EQ(box->StatusStrings(), QStringList{"Done."}) << "the earlier text went with the closing";
    ASSERT_TRUE(waitUntil([&] { return closedAt >= 0; }));
}

} // namespace
