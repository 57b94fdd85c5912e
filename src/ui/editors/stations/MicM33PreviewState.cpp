/*
 * Holds what a button/LCD preview is showing and turns it into a scene of visible elements, texts
 * and brushes. The state is the first button of the page, the open scroll box, the selected item
 * and the first row in sight. The press methods change only that state, so a caller has to call
 * Redraw afterwards to get the new picture. Most of them finish with KeepSelectionInBox, because
 * the box's items can change in number between presses.
 */
#include "ui/editors/stations/MicM33PreviewState.h"

#include "config/actions/MorvAction.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/stations/MicM33Template.h"

#include <algorithm>

namespace Controls::MicTemplates {

namespace {

// Indexed by the enumerator's value, so the order must follow PreviewElement exactly, including
// the text names that run backwards. The array size does not reveal two swapped names.
constexpr std::array<std::string_view, PreviewElementCount> ElementNames{
    "BrdCancel",  "BrdPrev",    "BrdNext",    "BrdSelect",      "BrdScrollBox", "BrdScrollTitle",
    "BrdScroll1", "BrdScroll2", "BrdScroll3", "BrdScroll4",     "TxtScroll4",   "TxtScroll3",
    "TxtScroll2", "TxtScroll1", "TxtScrollTitle", "BrdButton1", "BrdButton2",   "BrdButton3",
    "BrdButton4", "TxtButton4", "TxtButton3", "TxtButton2",     "TxtButton1",
};

// Relies on consecutive enumerators: two steps after BrdButton1 is BrdButton3.
PreviewElement nth(PreviewElement first, int k) { return PreviewElement(int(first) + k); }
// The text blocks are declared last to first.
PreviewElement buttonText(int k) { return PreviewElement(int(PreviewElement::TxtButton1) - k); }
// Counts down: row 2 is two steps before TxtScroll1, which is TxtScroll3.
PreviewElement rowText(int r) { return PreviewElement(int(PreviewElement::TxtScroll1) - r); }

// The action must not be null; both callers check first.
QString launchText(const std::shared_ptr<ConfigurationObjects::MorvAction>& action)
{
    return QStringLiteral("This will launch action: ") + action->DisplayString();
}

} // namespace

std::string_view MicM33PreviewState::ElementName(PreviewElement element) { return ElementNames.at(std::size_t(element)); }

int MicM33PreviewState::itemCount() const { return m_scrollBox ? int(m_scrollBox->ScrollItems().size()) : 0; }

void MicM33PreviewState::KeepSelectionInBox()
{
    if (!m_scrollBox)
        return;
    const int count = itemCount();
    // An empty box has no selection; once items exist, the clamp below turns -1 into 0.
    if (count == 0) {
        m_selection = -1;
        m_scrollOffset = 0;
        return;
    }
    m_selection = std::clamp(m_selection, 0, count - 1);
    // The selected row stays in sight, and a short box is not scrolled past its first rows.
    const int lowest = std::max(0, m_selection - (VisibleCount - 1));
    // With 10 items, a VisibleCount of 4 and item 7 selected, the offset may be 4 to 6: an offset
    // of 0 becomes 4 and one of 9 becomes 6. Clamping the selection first keeps lowest from
    // exceeding highest, which std::clamp requires.
    const int highest = std::min(m_selection, std::max(0, count - VisibleCount));
    m_scrollOffset = std::clamp(m_scrollOffset, lowest, highest);
}

std::optional<PreviewScene> MicM33PreviewState::Redraw() const
{
    if (!m_template)
        return std::nullopt;
    PreviewScene scene;
    const auto& buttons = m_template->ButtonList();
    const int n = int(buttons.size());
    const int o = m_buttonOffset;
    for (int k = 0; k < VisibleCount; ++k) {
        auto& border = scene[nth(PreviewElement::BrdButton1, k)];
        // With 6 buttons, an offset of 4 and a VisibleCount of 4, cells 0 and 1 are shown and 2
        // and 3 hidden; BrdPrev is visible and BrdNext is not.
        border.Visible = o + k < n;
        if (!border.Visible)
            continue;
        const auto& button = buttons.at(o + k);
        border.Width = m_template->ButtonWidth();
        border.Background = button->BackgroundBrush();
        auto& text = scene[buttonText(k)];
        text.Text = button->ButtonText();
        text.Foreground = button->TextBrush();
    }
    scene[PreviewElement::BrdPrev].Visible = o != 0;
    scene[PreviewElement::BrdNext].Visible = o + VisibleCount < n;
    const bool boxShown = m_scrollBox != nullptr;
    for (auto element : {PreviewElement::BrdCancel, PreviewElement::BrdSelect, PreviewElement::BrdScrollBox})
        scene[element].Visible = boxShown;
    // The title and rows keep their default values while no box is open.
    if (!boxShown)
        return scene;

    auto& box = *m_scrollBox;
    scene[PreviewElement::BrdScrollBox].Width = box.Width();
    scene[PreviewElement::BrdScrollTitle].Background = box.TitleBackgroundBrush();
    auto& title = scene[PreviewElement::TxtScrollTitle];
    title.Foreground = box.TitleTextBrush();
    title.Text = box.Title().value_or(QString());
    const auto& items = box.ScrollItems();
    const int m = int(items.size());
    const int s = m_scrollOffset;
    for (int r = 0; r < VisibleCount; ++r) {
        auto& border = scene[nth(PreviewElement::BrdScroll1, r)];
        border.Visible = s + r < m;
        if (!border.Visible)
            continue;
        auto& text = scene[rowText(r)];
        text.Text = items.at(s + r)->Text().value_or(QString());
        border.Width = box.Width();
        // The selection counts through the whole list, not the rows: with offset 2 and selection
        // 3, row 1 is highlighted.
        const bool selected = s + r == m_selection;
        text.Foreground = selected ? box.SelectedItemTextBrush() : box.ItemTextBrush();
        border.Background = selected ? box.SelectedItemBackgroundBrush() : box.ItemBackgroundBrush();
    }
    return scene;
}

std::optional<QString> MicM33PreviewState::PressButton(int index)
{
    // The index is a position on the page: at offset 4, index 1 means button 5 of the list,
    // counted from 0.
    const int at = m_buttonOffset + index;
    std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33Button> button;
    // A button removed while it was shown leaves the index beyond the list: that press only
    // closes the box.
    if (m_template && index >= 0 && at >= 0 && at < m_template->ButtonList().size())
        button = m_template->ButtonList().at(at);
    // The selection carries over from the box shown before and is then fitted to the new one: item
    // 5 becomes item 2 in a box of three.
    m_scrollBox = button ? BoxPtr(button->ScrollBox()) : nullptr;
    KeepSelectionInBox();
    if (button) {
        if (const auto action = button->ButtonAction())
            return launchText(action);
    }
    return std::nullopt;
}

void MicM33PreviewState::PreviousPage()
{
    // Stops at the first button: from offset 2 a page of 4 leads to 0, not -2.
    m_buttonOffset = std::max(0, m_buttonOffset - VisibleCount);
    KeepSelectionInBox();
}

void MicM33PreviewState::NextPage()
{
    // Has no upper bound of its own; it is meant for when BrdNext is visible, which Redraw allows
    // only while buttons remain beyond the page.
    m_buttonOffset += VisibleCount;
    KeepSelectionInBox();
}

void MicM33PreviewState::Up()
{
    m_selection = std::max(0, m_selection - 1);
    // Scrolls only when the selection leaves the top: with both at 3, the selection moves to 2 and
    // the offset follows.
    if (m_scrollOffset > m_selection)
        m_scrollOffset = m_selection;
    KeepSelectionInBox();
}

void MicM33PreviewState::Down()
{
    ++m_selection;
    // Stepping past the last item is undone: with 5 items, 4 becomes 5 and returns to 4.
    if (m_selection == itemCount())
        --m_selection;
    // With 4 rows and offset 0, selecting item 4 moves the offset to 1, which makes it the bottom
    // row.
    if (m_selection - m_scrollOffset > VisibleCount - 1)
        m_scrollOffset = m_selection - (VisibleCount - 1);
    KeepSelectionInBox();
}

std::optional<QString> MicM33PreviewState::Select()
{
    std::optional<QString> status;
    // Fitted first, as items may have been removed since the last press; an empty box gives -1 and
    // launches nothing.
    KeepSelectionInBox();
    if (m_scrollBox && m_selection >= 0 && m_selection < itemCount()) {
        if (const auto action = m_scrollBox->ScrollItems().at(m_selection)->ItemAction())
            status = launchText(action);
    }
    // The box closes whether or not the item had an action.
    m_scrollBox = nullptr;
    return status;
}

// Selection and offset stay, so the next box opened starts from them.
void MicM33PreviewState::Cancel() { m_scrollBox = nullptr; }

} // namespace Controls::MicTemplates
