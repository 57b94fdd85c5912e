// The station preview's screen and keys as plain state: page keys over 6 and 4 buttons, a scroll
// box walked with Down and Up, Select with and without an action, and the selection kept inside
// whichever box is shown.

#include "ui/editors/stations/MicM33PreviewState.h"
#include "ui/editors/stations/StationFixture.h"

namespace {

using namespace StationTests;
using Controls::MicTemplates::MicM33PreviewState;
using Controls::MicTemplates::PreviewElement;
using Controls::MicTemplates::PreviewScene;

// GoogleTest builds a new fixture object for each test, so the page, the open box and the
// selection start afresh every time and no test depends on what another one pressed.
struct MicM33PreviewStateTest : StationFixture {
    MicM33PreviewState state;
    // The template is handed over while it still has no buttons. The tests add theirs afterwards,
    // so what they check also relies on Redraw reading the template as it stands at the time of
    // the call.
    void SetUp() override { state.SetMyTemplate(micTemplate); }

    /// The soft buttons shown, by caption ("-" for a hidden one), then "<" and ">" for the page keys.
    QString buttons() const
    {
        // Redraw returns an optional that is empty without a template. It is dereferenced
        // unchecked here, so this helper and rows() need the template that SetUp gives.
        const PreviewScene scene = *state.Redraw();
        QStringList shown;
        const PreviewElement texts[] = {PreviewElement::TxtButton1, PreviewElement::TxtButton2, PreviewElement::TxtButton3,
                                        PreviewElement::TxtButton4};
        const PreviewElement borders[] = {PreviewElement::BrdButton1, PreviewElement::BrdButton2, PreviewElement::BrdButton3,
                                          PreviewElement::BrdButton4};
        // Visibility is read from the border and the caption from the text element of the same
        // index. Trimming keeps padding around the drawn caption out of the comparison.
        for (int k = 0; k < 4; ++k)
            shown.append(scene[borders[k]].Visible ? scene[texts[k]].Text.trimmed() : QStringLiteral("-"));
        return (scene[PreviewElement::BrdPrev].Visible ? "< " : "") + shown.join(' ') +
               (scene[PreviewElement::BrdNext].Visible ? " >" : "");
    }
    /// The rows shown, the selected one in brackets.
    QString rows() const
    {
        const PreviewScene scene = *state.Redraw();
        // A closed box answers "closed", while an open box with no items falls through to an empty
        // string. The tests rely on telling these two apart.
        if (!scene[PreviewElement::BrdScrollBox].Visible)
            return QStringLiteral("closed");
        const PreviewElement borders[] = {PreviewElement::BrdScroll1, PreviewElement::BrdScroll2, PreviewElement::BrdScroll3,
                                          PreviewElement::BrdScroll4};
        const PreviewElement texts[] = {PreviewElement::TxtScroll1, PreviewElement::TxtScroll2, PreviewElement::TxtScroll3,
                                        PreviewElement::TxtScroll4};
        const auto box = state.CurrentScrollBox();
        QStringList shown;
        for (int r = 0; r < 4; ++r) {
            if (!scene[borders[r]].Visible)
                continue;
            // The scene has no flag for the selected row, so it is recognised by its brushes, and
            // both background and text must match. A box whose selected and ordinary rows shared
            // the same brushes would put brackets round every row.
            const bool selected = scene[borders[r]].Background == box->SelectedItemBackgroundBrush() &&
                                  scene[texts[r]].Foreground == box->SelectedItemTextBrush();
            // Five is the length of "Item " with its space, so "Item 10" gives "10". This fits the
            // texts that addBox makes; a row with another text would lose its first five
            // characters.
            const QString text = scene[texts[r]].Text.mid(5); // "Item n" -> "n"
            shown.append(selected ? "[" + text + "]" : text);
        }
        return shown.join(' ');
    }
};

TEST_F(MicM33PreviewStateTest, PageKeysShowFourButtonsAtATime)
{
    EXPECT_FALSE(MicM33PreviewState().Redraw().has_value()) << "without a template nothing is drawn";
    for (int i = 1; i <= 4; ++i)
        addButton(QString::number(i));
    // Four is the boundary case: the page is full and yet nothing follows, so neither page key may
    // show. The two buttons added next make a second page that is half filled.
    EXPECT_EQ(buttons(), "1 2 3 4") << "exactly four: no Next key";
    addButton("5");
    addButton("6");
    // One row of the walk: the key to press, as a pointer to a member function, and the text
    // buttons() must then give. A null key checks the state before anything is pressed.
    struct Step {
        void (MicM33PreviewState::*Key)();
        QString Shown;
    };
    // With six buttons the second page starts at index 4 and fills two places, leaving two hidden.
    // The second PreviousPage is pressed on the first page already and must stay there instead of
    // going below zero.
    const Step steps[] = {
        {nullptr, "1 2 3 4 >"},
        {&MicM33PreviewState::NextPage, "< 5 6 - -"},
        {&MicM33PreviewState::PreviousPage, "1 2 3 4 >"},
        {&MicM33PreviewState::PreviousPage, "1 2 3 4 >"},
    };
    for (const auto& step : steps) {
        if (step.Key)
            (state.*step.Key)();
        EXPECT_EQ(buttons(), step.Shown);
    }
    // The walk ended on the first page, so BrdButton1 stands for the template's button at index 0.
    // On the second page these comparisons would have to use index 4.
    const PreviewScene scene = *state.Redraw();
    EXPECT_EQ(scene[PreviewElement::BrdButton1].Width, micTemplate->ButtonWidth());
    EXPECT_EQ(scene[PreviewElement::BrdButton1].Background, micTemplate->ButtonList().at(0)->BackgroundBrush());
    EXPECT_EQ(scene[PreviewElement::TxtButton1].Foreground, micTemplate->ButtonList().at(0)->TextBrush());
    EXPECT_FALSE(scene[PreviewElement::BrdScrollBox].Visible);
    EXPECT_FALSE(scene[PreviewElement::BrdSelect].Visible);
    EXPECT_FALSE(scene[PreviewElement::BrdCancel].Visible);
}

TEST_F(MicM33PreviewStateTest, ButtonsReportTheirActionAndOpenTheirBox)
{
    const auto fire = addAction("Fire Page");
    // The first button has an action and no box, the second a box and no action, so each press
    // below has one possible outcome.
    addButton("Fire")->SetButtonAction(fire);
    const auto zones = addButton("Zones");
    const auto box = addBox(*zones, "Pick a zone", 10);

    // PressButton takes the zero-based place on the page and returns the text for the operator, or
    // nullopt when there is nothing to report. Pressing a button that has an action leaves the box
    // closed.
    EXPECT_EQ(state.PressButton(0), "This will launch action: " + fire->DisplayString());
    EXPECT_EQ(rows(), "closed");
    EXPECT_EQ(state.PressButton(1), std::nullopt);
    const PreviewScene scene = *state.Redraw();
    EXPECT_TRUE(scene[PreviewElement::BrdScrollBox].Visible);
    EXPECT_TRUE(scene[PreviewElement::BrdSelect].Visible);
    EXPECT_EQ(scene[PreviewElement::TxtScrollTitle].Text, "Pick a zone");
    EXPECT_EQ(scene[PreviewElement::TxtScrollTitle].Foreground, box->TitleTextBrush());
    EXPECT_EQ(scene[PreviewElement::BrdScrollTitle].Background, box->TitleBackgroundBrush());
    EXPECT_EQ(scene[PreviewElement::BrdScroll1].Width, box->Width());
    // The box has ten items but four rows, so opening it shows items 1 to 4 with the selection at
    // index 0.
    EXPECT_EQ(rows(), "[1] 2 3 4");

    // A press beyond the list (a button removed while shown) only closes the box.
    EXPECT_EQ(state.PressButton(3), std::nullopt);
    EXPECT_EQ(rows(), "closed");
}

TEST_F(MicM33PreviewStateTest, TheSelectionWalksTheBoxAndStaysInsideIt)
{
    // Ten, three and no items cover a box longer than the four rows, one shorter than them, and an
    // empty one. The selection is carried through them in that order.
    const auto big = addButton("Ten");
    addBox(*big, "Ten", 10);
    const auto small = addButton("Three");
    addBox(*small, "Three", 3);
    const auto none = addButton("Empty");
    addBox(*none, "Empty", 0);
    state.PressButton(0);

    struct Step {
        void (MicM33PreviewState::*Key)();
        int Times;
        QString Rows;
    };
    // The rows move just far enough to keep the selection in view. Five Downs from index 0 reach
    // index 5, item 6, so the rows start at item 3. Ten more would give 15 but stop at index 9.
    // Twelve Ups stop at 0, and eight Downs reach index 8, item 9, with item 6 on top.
    const Step walk[] = {
        {&MicM33PreviewState::Down, 5, "3 4 5 [6]"},
        {&MicM33PreviewState::Down, 10, "7 8 9 [10]"},  // stays at the last item
        {&MicM33PreviewState::Up, 12, "[1] 2 3 4"},     // stays at the first
        {&MicM33PreviewState::Down, 8, "6 7 8 [9]"},
    };
    // Nothing is reset between the steps: each one starts from the selection and scroll position
    // the previous one left, so their order matters.
    for (const auto& step : walk) {
        for (int i = 0; i < step.Times; ++i)
            (state.*step.Key)();
        EXPECT_EQ(rows(), step.Rows);
    }

    // The selection carries over, held inside the next box opened.
    state.PressButton(1);
    // The walk left the selection at index 8. The new box has three items, so it is pulled back to
    // 2, the last valid index.
    EXPECT_EQ(state.ScrollSelection(), 2);
    EXPECT_EQ(rows(), "1 2 [3]");
    state.PressButton(2);
    EXPECT_EQ(state.ScrollSelection(), -1) << "an empty box has no selection";
    // Both directions are tried from -1, as a bound of zero or of the last index alone could move
    // the selection onto an item that does not exist.
    state.Down();
    EXPECT_EQ(state.ScrollSelection(), -1) << "Down in an empty box goes nowhere";
    state.Up();
    EXPECT_EQ(state.ScrollSelection(), -1);
    // An empty string means the box is still open without rows; it turns to "closed" after Select.
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(state.Select(), std::nullopt) << "nothing to select: the box only closes";
    EXPECT_EQ(rows(), "closed");
}

TEST_F(MicM33PreviewStateTest, SelectReportsTheItemsActionAndCancelCloses)
{
    const auto lobby = addAction("Lobby Page");
    const auto zones = addButton("Zones");
    const auto box = addBox(*zones, "Zones", 3);
    // The item at index 1 gets the action and the one at index 0 gets none and a null text, so one
    // box serves both outcomes of Select.
    box->ScrollItems().at(1)->SetItemAction(lobby);
    box->ScrollItems().at(0)->SetText(std::nullopt);

    state.PressButton(0);
    EXPECT_EQ(state.Redraw()->Elements[std::size_t(PreviewElement::TxtScroll1)].Text, "") << "a null text shows empty";
    EXPECT_EQ(state.Select(), std::nullopt) << "no action: the box only closes";
    EXPECT_EQ(rows(), "closed");
    // The selection is still 0 from the first opening, so a single Down reaches the item with the
    // action.
    state.PressButton(0);
    state.Down();
    EXPECT_EQ(state.Select(), "This will launch action: " + lobby->DisplayString());
    EXPECT_EQ(rows(), "closed");
    state.PressButton(0);
    state.Cancel();
    EXPECT_EQ(rows(), "closed");
}

// ElementName is static and needs no template, hence a plain TEST without the fixture. The three
// names lie apart in the list, so names that slip out of step with the enum show up here.
TEST(MicM33PreviewElementNames, FollowTheScreensDeclaration)
{
    EXPECT_EQ(MicM33PreviewState::ElementName(PreviewElement::BrdCancel), "BrdCancel");
    EXPECT_EQ(MicM33PreviewState::ElementName(PreviewElement::TxtScroll4), "TxtScroll4");
    EXPECT_EQ(MicM33PreviewState::ElementName(PreviewElement::TxtButton1), "TxtButton1");
}

} // namespace
