// The templates page's view model over a real root: selections in step with the root both ways,
// the remembered last template, copy and paste of each kind, and the alternative templates.

#include "config/root/Morv.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/MicTemplatesConfiguration.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/Messages.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Morv;
using ConfigurationObjects::MicTemplates::IMicM33Template;
using ConfigurationObjects::MicTemplates::ITouchMicTemplate;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
using ViewModels::MicTemplatesConfiguration;

// Members are initialised in the order they are declared. The root has to come first, because the
// initialisers below call helpers that add to it, and A, B and C enter it in that order, which
// later tests rely on.
struct MicTemplatesConfigurationTest : ::testing::Test {
    std::shared_ptr<Morv> root = std::make_shared<Morv>();
    std::shared_ptr<TouchMicTemplate> a = touch("A");
    std::shared_ptr<TouchMicTemplate> b = touch("B");
    std::shared_ptr<TouchMicTemplate> c = touch("C");
    std::shared_ptr<MicM33Template> lobby = m33("Lobby");
    QObject window;

    // The name is set before the template is added, so the root receives it already named.
    std::shared_ptr<TouchMicTemplate> touch(const QString& name)
    {
        auto made = std::make_shared<TouchMicTemplate>(root.get());
        made->SetName(name);
        root->AddTouchMicTemplate(made);
        return made;
    }
    std::shared_ptr<MicM33Template> m33(const QString& name)
    {
        auto made = std::make_shared<MicM33Template>(root.get());
        made->SetDescription(name);
        root->AddMicM33Template(made);
        return made;
    }
    // The cast to a reference throws for a template of another type, so a wrong entry fails the
    // test and does not yield a false name.
    static QStringList names(const QList<MicTemplatesConfiguration::M61Ptr>& templates)
    {
        QStringList found;
        for (const auto& t : templates)
            found.append(dynamic_cast<TouchMicTemplate&>(*t).Name());
        return found;
    }
    // Reads the names from the root itself and in its order, so a test can see where a paste put
    // its template.
    static QStringList touchNames(Morv& data)
    {
        QStringList found;
        for (const auto& t : data.TouchMicTemplates())
            found.append(dynamic_cast<TouchMicTemplate&>(*t).Name());
        return found;
    }
    void SetUp() override
    {
        GUI::Messages::RegisterStatusHandler(&window, [](const QString&) {});
        // The last selection is static and would carry over from one test to the next, so each
        // test starts with none.
        MicTemplatesConfiguration::SetLastSelectedTemplate(std::monostate{});
    }
};

TEST_F(MicTemplatesConfigurationTest, SelectionsFollowTheRootBothWaysAndRememberTheLastKind)
{
    // Selected before the model exists, to show that the constructor takes over what the root
    // already holds.
    root->SetCurrentlySelectedTouchMicTemplate(a);
    MicTemplatesConfiguration model(root);
    EXPECT_EQ(model.CurrentlySelectedM61Template(), a) << "starts from the root's selections";
    EXPECT_EQ(model.CurrentlySelectedM33Template(), root->CurrentlySelectedM33Template());

    QSignalSpy rootChanges(root.get(), &GUI::QivViewModelBase::PropertyChanged);
    QSignalSpy modelChanges(&model, &MicTemplatesConfiguration::PropertyChanged);

    // The page selects: the root follows, and its notice records the template.
    model.SetCurrentlySelectedM61Template(b);
    EXPECT_EQ(root->CurrentlySelectedTouchMicTemplate(), b);
    // std::get throws when the other kind is held, so this line checks the kind as well as the
    // pointer.
    EXPECT_EQ(std::get<MicTemplatesConfiguration::M61Ptr>(MicTemplatesConfiguration::LastSelectedTemplate()), b);
    // One selection gives one notice from the root. The model takes the change back from the root
    // without writing it a second time.
    EXPECT_EQ(rootChanges.count(), 1);
    model.SetCurrentlySelectedM61Template(b);
    EXPECT_EQ(rootChanges.count(), 1) << "an equal value writes nothing";

    const auto hall = m33("Hall");
    // There is one memory for both kinds, so selecting here replaces the touch template remembered
    // above.
    model.SetCurrentlySelectedM33Template(hall);
    EXPECT_EQ(root->CurrentlySelectedM33Template(), hall);
    EXPECT_EQ(std::get<MicTemplatesConfiguration::M33Ptr>(MicTemplatesConfiguration::LastSelectedTemplate()), hall);

    // The root selects: the model follows.
    modelChanges.clear();
    root->SetCurrentlySelectedTouchMicTemplate(c);
    EXPECT_EQ(model.CurrentlySelectedM61Template(), c);
    EXPECT_EQ(std::get<MicTemplatesConfiguration::M61Ptr>(MicTemplatesConfiguration::LastSelectedTemplate()), c);
    QStringList raised;
    for (const auto& change : modelChanges)
        raised.append(change.at(0).toString());
    EXPECT_TRUE(raised.contains("CurrentlySelectedM61Template"));
    // The alternatives leave out the selected template, so they change along with the selection
    // and need their own notice.
    EXPECT_TRUE(raised.contains("AvailableAlternateTemplates"));
}

TEST_F(MicTemplatesConfigurationTest, TheLastTemplateIsHeldWeakly)
{
    {
        // This template is never added to the root, so the local pointer is its only lasting
        // owner. When the block ends it is destroyed, and the remembered value reads as empty, not
        // as a pointer to a dead object.
        auto passing = std::make_shared<MicM33Template>(root.get());
        MicTemplatesConfiguration::SetLastSelectedTemplate(MicTemplatesConfiguration::M33Ptr(passing));
        EXPECT_TRUE(std::holds_alternative<MicTemplatesConfiguration::M33Ptr>(MicTemplatesConfiguration::LastSelectedTemplate()));
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(MicTemplatesConfiguration::LastSelectedTemplate()));
}

TEST_F(MicTemplatesConfigurationTest, CopyAndPasteOfTouchTemplatesNeedASelection)
{
    MicTemplatesConfiguration model(root);
    model.SetCurrentlySelectedM61Template(a);
    // The spy is in place before the copy, since copying is what changes whether a paste is
    // possible.
    QSignalSpy pasteState(&model.PasteM61Command(), &GUI::RelayCommand::CanExecuteChanged);
    EXPECT_FALSE(model.PasteM61Command().CanExecute()) << "nothing copied yet";
    model.CopyM61Command().Execute();
    EXPECT_EQ(model.CopiedM61Template(), a);
    EXPECT_TRUE(model.PasteM61Command().CanExecute());
    EXPECT_GE(pasteState.count(), 1) << "the paste button is told to look again";

    // Clearing the selection disables both commands, although the copied template is still
    // remembered.
    model.SetCurrentlySelectedM61Template(nullptr);
    EXPECT_EQ(model.CurrentlySelectedM61Template(), nullptr) << "the root's echo does not undo a cleared selection";
    EXPECT_FALSE(model.CopyM61Command().CanExecute());
    EXPECT_FALSE(model.PasteM61Command().CanExecute()) << "a paste needs a selection of its kind";

    // The copy is taken when pasting: a rename in between is pasted with it, once.
    model.SetCurrentlySelectedM61Template(b);
    a->SetName("A renamed");
    model.PasteM61Command().Execute();
    EXPECT_EQ(touchNames(*root), (QStringList{"A renamed", "B", "C", "A renamed"}));
    // The last entry has A's name but is a separate object. The paste also clears the copied
    // template, so the command is disabled again.
    EXPECT_NE(root->TouchMicTemplates().at(3), a);
    EXPECT_EQ(model.CopiedM61Template(), nullptr);
    EXPECT_FALSE(model.PasteM61Command().CanExecute());
}

TEST_F(MicTemplatesConfigurationTest, CopyAndPasteOfButtonTemplates)
{
    MicTemplatesConfiguration model(root);
    // Unlike the touch kind, copying a button template is possible without a selection; running it
    // then has no effect.
    model.SetCurrentlySelectedM33Template(nullptr);
    EXPECT_TRUE(model.CopyM33Command().CanExecute()) << "always offered";
    model.CopyM33Command().Execute();
    EXPECT_EQ(model.CopiedM33Template(), nullptr) << "nothing selected, nothing copied";

    model.SetCurrentlySelectedM33Template(lobby);
    model.CopyM33Command().Execute();
    EXPECT_EQ(model.CopiedM33Template(), lobby);
    lobby->SetDescription("Lobby 2");
    // The size is taken just before the paste and compared relatively, so the test does not depend
    // on how many templates the root already holds.
    const auto before = root->MicTemplatesM33().size();
    model.PasteM33Command().Execute();
    ASSERT_EQ(root->MicTemplatesM33().size(), before + 1);
    const auto pasted = std::dynamic_pointer_cast<MicM33Template>(root->MicTemplatesM33().items().last());
    ASSERT_TRUE(pasted);
    EXPECT_NE(pasted, lobby);
    EXPECT_EQ(pasted->Description(), "Lobby 2");
    EXPECT_FALSE(model.PasteM33Command().CanExecute());
    // Running the command while it is disabled adds nothing, because the first paste used up the
    // copy.
    model.PasteM33Command().Execute();
    EXPECT_EQ(root->MicTemplatesM33().size(), before + 1) << "each copy is pasted once";
}

TEST_F(MicTemplatesConfigurationTest, AlternativesAreTheOtherTouchTemplatesInOrder)
{
    MicTemplatesConfiguration model(root);
    model.SetCurrentlySelectedM61Template(b);
    EXPECT_EQ(names(model.AvailableAlternateTemplates()), (QStringList{"A", "C"}));
    // Added to the root without any call on the model. The new template still shows up, at the
    // end, because the list is worked out on each request.
    touch("D");
    EXPECT_EQ(names(model.AvailableAlternateTemplates()), (QStringList{"A", "C", "D"})) << "read afresh";
}

} // namespace
