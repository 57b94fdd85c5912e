// The system window at its default size on a laptop's screen: the error bar and the pages take
// their room from inside the window, the navigation keeps its width, and the keyboard opens pages.
#include "ui/mainwindow/WindowFixture.h"

#include "support/Screenshots.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/MicTemplatesConfiguration.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/configuration/MicTemplates.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace WindowTest;
using TestSupport::waitUntil;

namespace {

// The size every test here starts from, and the one the window must still have after each step.
constexpr QSize DefaultSize{1100, 720};

class WindowRoom : public WindowFixture {
protected:
    void openAtDefaultSize(Repositories::IMorvContext& system)
    {
        open(system);
        window->resize(DefaultSize);
        settle();
    }
    // The tag alone is not enough: the page must also exist and have finished starting up before
    // its layout can be measured. The result is false when the wait runs out, which one test takes
    // as "this page does not open here".
    bool shown(const QString& tag) const
    {
        return waitUntil([&] {
            auto* page = window->ContentFrame()->CurrentPage();
            return window->ContentFrame()->CurrentTag() == tag && page && page->IsStartedUp();
        });
    }
    /// The width the navigation needs to show `text` of an item at `depth` without eliding it.
    int neededWidth(const QString& text, int depth) const
    {
        QTreeWidget* tree = window->TabMain();
        // The tree indents an item by one step for each level, plus one for the root's own
        // decoration. With an indentation of 20, an item at depth 1 needs 40 pixels beside its
        // text.
        return tree->fontMetrics().horizontalAdvance(text) + tree->indentation() * (depth + 1);
    }
    /// The shown widgets of `page` that reach past its edges, outside any scrolled area (where
    /// being cut is what scrolling is for).
    static QStringList cutWidgets(QWidget& page)
    {
        QStringList cut;
        const QRect room = page.rect();
        for (QWidget* widget : page.findChildren<QWidget*>()) {
            // Content on a tab that is not current is hidden and skipped here, so a caller has to
            // bring each tab to the front to have it checked. Widgets that are windows of their
            // own do not lie in the page's coordinates.
            if (!widget->isVisibleTo(&page) || widget->isWindow())
                continue;
            bool scrolled = false;
            // The walk starts at the parent, so a scroll area itself is still checked against the
            // page, while whatever lies inside it is passed over.
            for (QWidget* up = widget->parentWidget(); up && up != &page && !scrolled; up = up->parentWidget())
                scrolled = qobject_cast<QAbstractScrollArea*>(up) != nullptr;
            if (scrolled)
                continue;
            const QRect at(widget->mapTo(&page, QPoint(0, 0)), widget->size());
            // Touching the edge is allowed. On a page 800 wide, a widget 100 wide fits at x 700
            // and is cut at x 701.
            if (!room.contains(at))
                cut << QStringLiteral("%1 (%2) at %3,%4 %5x%6")
                           .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height());
        }
        return cut;
    }
    // Found by object name, so renaming the pane breaks the width check. The result is nullptr
    // when there is no such widget.
    QWidget* navigationPane() const { return window->findChild<QWidget*>(QStringLiteral("NavigationPane")); }
};

} // namespace

TEST_F(WindowRoom, TheScreenIsALaptopsScreen)
{
    // The geometry checks below mean something only on a screen of the size users have.
    EXPECT_EQ(QApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800));
}

TEST_F(WindowRoom, TheErrorBarTakesItsRoomFromInsideTheWindow)
{
    auto system = offlineSystem();
    openAtDefaultSize(*system);
    ASSERT_EQ(window->size(), DefaultSize);
    // The line is long enough to need a lot of room, and the attempt number makes each error a
    // different text.
    const QString line = QStringLiteral("Error loading zone documents from the controller at 127.0.0.1: the controller did not answer "
                                        "in time, the request was given up and nothing was changed (attempt %1)");
    // The size is checked after each error and not just at the end, so a failure names the error
    // at which the window began to grow. The bar may take a quarter of the height, 720 / 4 = 180
    // pixels.
    for (int i = 1; i <= 12; ++i) {
        GUI::Messages::SendError(line.arg(i));
        settle();
        EXPECT_EQ(window->size(), DefaultSize) << "after error " << i;
        EXPECT_LE(window->ErrorBox()->height(), DefaultSize.height() / 4) << "after error " << i;
    }
    EXPECT_TRUE(window->ErrorBox()->isVisible());
    // The newest error must be in the bar's text, so limiting the height may not cost the latest
    // message.
    EXPECT_TRUE(window->ErrorBox()->Message().contains(line.arg(12)));
    EXPECT_GT(window->ContentFrame()->height(), DefaultSize.height() / 2) << "the page keeps most of the window";
    TestSupport::saveScreenshot(*window, QStringLiteral("window-room-error-bar"));
    window->ErrorBox()->Close();
    settle();
    // Closing the bar gives its room back to the page; the window must not shrink by it.
    EXPECT_EQ(window->size(), DefaultSize);
}

TEST_F(WindowRoom, EveryConfigurationPageFitsTheWindowAndLeavesTheNavigationItsWidth)
{
    auto system = offlineSystem();
    openAtDefaultSize(*system);
    QTreeWidgetItem* configuration = window->NavigationItem(QStringLiteral("MnuConfiguration"));
    ASSERT_NE(configuration, nullptr);
    configuration->setExpanded(true);
    settle();
    // The width the longest visible label needs is worked out before any page is opened, so no
    // page can influence the measure it is checked against.
    int widest = 0;
    for (int i = 0; i < configuration->childCount(); ++i) {
        if (!configuration->child(i)->isHidden())
            widest = qMax(widest, neededWidth(configuration->child(i)->text(0), 1));
    }
    for (int i = 0; i < configuration->childCount(); ++i) {
        QTreeWidgetItem* item = configuration->child(i);
        const QString tag = item->data(0, Views::MorvMainWindow::TagRole).toString();
        // Entries without a tag lead to no page, and hidden ones cannot be reached by the
        // operator.
        if (item->isHidden() || tag.isEmpty())
            continue;
        window->NavigateToView(tag);
        if (!shown(tag))
            continue; // a page this system does not open (a refusal is reported elsewhere)
        settle();
        EXPECT_EQ(window->size(), DefaultSize) << tag.toStdString();
        EXPECT_GE(navigationPane()->width(), widest) << tag.toStdString() << ": the navigation pane was squeezed";
        // Every tab of the page, as the operator would open them.
        QList<QTabWidget*> tabs = window->ContentFrame()->CurrentPage()->findChildren<QTabWidget*>();
        // A page without tabs still gets one round, with the page as it stands. Where there are
        // several tab widgets, the first one found is stepped through.
        const int tabCount = tabs.isEmpty() ? 1 : tabs.first()->count();
        for (int t = 0; t < tabCount; ++t) {
            if (!tabs.isEmpty())
                tabs.first()->setCurrentIndex(t);
            // The newly chosen tab is laid out after the switch, so its widgets are measured only
            // once things have settled.
            settle();
            EXPECT_EQ(window->size(), DefaultSize) << tag.toStdString() << " tab " << t;
            const QStringList cut = cutWidgets(*window->ContentFrame()->CurrentPage());
            EXPECT_TRUE(cut.isEmpty()) << tag.toStdString() << " tab " << t << ": " << cut.join(QStringLiteral("; ")).toStdString();
            TestSupport::saveScreenshot(*window, QStringLiteral("window-room-%1-%2").arg(tag).arg(t));
        }
    }
}

TEST_F(WindowRoom, EnterAndSpaceOnANavigationItemOpenItsPage)
{
    auto system = offlineSystem();
    openAtDefaultSize(*system);
    QTreeWidgetItem* configuration = window->NavigationItem(QStringLiteral("MnuConfiguration"));
    configuration->setExpanded(true);
    QTreeWidget* tree = window->TabMain();
    tree->setFocus();
    // Return and Enter are separate key codes in Qt, for the main key and the one on the number
    // pad, so each needs a case of its own.
    const struct {
        int Key;
        const char* Tag;
    } cases[] = {{Qt::Key_Return, "Configuration.Devices"}, {Qt::Key_Space, "Configuration.Events"}, {Qt::Key_Enter, "Configuration.ZoneGroups"}};
    for (const auto& row : cases) {
        QTreeWidgetItem* item = nullptr;
        // The item is looked up by its tag, so the test does not depend on the order of the
        // entries.
        for (int i = 0; i < configuration->childCount(); ++i)
            if (configuration->child(i)->data(0, Views::MorvMainWindow::TagRole).toString() == QLatin1String(row.Tag))
                item = configuration->child(i);
        ASSERT_NE(item, nullptr) << row.Tag;
        tree->setCurrentItem(item);
        QTest::keyClick(tree, static_cast<Qt::Key>(row.Key));
        EXPECT_TRUE(shown(QString::fromLatin1(row.Tag))) << row.Tag;
    }
    // On a group, the key opens and closes it as a click does.
    tree->setCurrentItem(configuration);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(configuration->isExpanded());
}

TEST_F(WindowRoom, TheTouchTemplatesPropertiesShowWholeAndItsNameIsAsWideAsItsOtherFields)
{
    namespace Touch = ConfigurationObjects::MicTemplates::Touch;
    auto system = offlineSystem();
    const auto root = system->ConfigSystem();
    // The template and its page are put into the configuration before the window opens, so they
    // are there when the page loads.
    auto touch = std::make_shared<Touch::TouchMicTemplate>(root.get());
    touch->SetName(QStringLiteral("Gate"));
    touch->SetIsHorizontal(true);
    root->AddTouchMicTemplate(touch);
    auto shownPage = Touch::TouchMicTemplatePage::New<Touch::ButtonPage4ZoneGroupPicker>(touch.get());
    touch->AddTemplatePage(shownPage);
    openAtDefaultSize(*system);
    window->NavigateToView(QStringLiteral("Configuration.MicTemplates"));
    ASSERT_TRUE(shown(QStringLiteral("Configuration.MicTemplates")));
    auto* page = dynamic_cast<Views::Configuration::MicTemplates*>(window->ContentFrame()->CurrentPage());
    ASSERT_NE(page, nullptr);
    // The selection goes from the outside in: the tab, the template, its page, then one object on
    // that page. The properties panel has its fields to show once the innermost object is chosen.
    page->PvtMain()->setCurrentWidget(page->PvtTouch());
    page->ViewModel()->SetCurrentlySelectedM61Template(touch);
    touch->SetCurrentlySelectedPage(shownPage);
    touch->SetCurrentlyEditingObject(shownPage->ObjectList().at(0));
    settle();
    TestSupport::saveScreenshot(*window, QStringLiteral("window-room-mic-templates-touch"));
    EXPECT_EQ(window->size(), DefaultSize);

    auto* form = page->PvtTouch()->findChild<GUI::DataForm::QivDataForm*>(QStringLiteral("FrmM61Template"));
    ASSERT_NE(form, nullptr);
    QScrollArea* properties = nullptr;
    // Climbs from the form to the nearest scroll area around it, which is the panel whose width
    // matters.
    for (QWidget* up = form->parentWidget(); up && !properties; up = up->parentWidget())
        properties = qobject_cast<QScrollArea*>(up);
    ASSERT_NE(properties, nullptr);
    // Every shown control of the panel lies within its view, none cut at the right.
    const QRect view = properties->viewport()->rect();
    QStringList cut;
    for (QWidget* widget : properties->widget()->findChildren<QWidget*>()) {
        // Scroll bars belong to the scrolling itself, and widgets at most one pixel wide have
        // nothing to show.
        if (!widget->isVisibleTo(properties->widget()) || qobject_cast<QScrollBar*>(widget) || widget->width() <= 1)
            continue;
        const QRect at(widget->mapTo(properties->viewport(), QPoint(0, 0)), widget->size());
        // Only the right edge counts, because content below the view is reached by scrolling down.
        // QRect::right() is left + width - 1 on both sides of the comparison, so a control that
        // ends exactly at the edge passes.
        if (at.right() > view.right())
            cut << QStringLiteral("%1 (%2) to x %3").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className())).arg(at.right());
    }
    EXPECT_TRUE(cut.isEmpty()) << "the view ends at x " << view.right() << ": " << cut.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(properties->horizontalScrollBar()->isVisible()) << "the panel needs no sideways scrolling";

    // The template's Name is as wide as the other typed fields of the panel.
    QWidget* name = nullptr;
    QList<int> others;
    for (QWidget* editor : properties->widget()->findChildren<QWidget*>()) {
        // An editable combo box has a line edit inside it. That inner one is left out, since its
        // combo box is already counted and it would add a second, narrower width.
        if (!editor->isVisibleTo(properties->widget()) || !(qobject_cast<QLineEdit*>(editor) || qobject_cast<QComboBox*>(editor)) ||
            qobject_cast<QComboBox*>(editor->parentWidget()))
            continue;
        // The field must also lie inside the template's form. Another field called Name elsewhere
        // in the panel counts among the others.
        if (editor->objectName() == QLatin1String("Name") && form->isAncestorOf(editor))
            name = editor;
        else
            others << editor->width();
    }
    ASSERT_NE(name, nullptr);
    ASSERT_FALSE(others.isEmpty());
    std::sort(others.begin(), others.end());
    // The comparison is with the middle width of the sorted list, so one unusually wide or narrow
    // field does not decide it. With five fields that is the third, with four also the third.
    EXPECT_GE(name->width(), others.at(others.size() / 2)) << "Name is narrower than the form's other fields";
    EXPECT_GE(name->width(), name->fontMetrics().averageCharWidth() * 16) << "Name has room for a name";
}
