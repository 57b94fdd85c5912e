#pragma once
// What the button/LCD station's screen shows for a template, and how its keys move it: four soft
// buttons at a time with page keys, and the scroll box a button opens, with its title, four rows,
// a selection and Select / Cancel. A plain value the preview widget paints; it edits nothing.
//
// The offsets and the selection live as long as the state: they carry over from one scroll box to
// the next. After opening a box and after every key the selection is kept inside the box shown (at
// most its last item, none in an empty box) with the scroll offset showing it, so that Select
// never reads an item the box does not have.

#include "config/Forward.h"

#include <QBrush>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Controls::MicTemplates {

/// The preview's named elements, in the order the screen declares them.
enum class PreviewElement {
    BrdCancel, BrdPrev, BrdNext, BrdSelect, BrdScrollBox, BrdScrollTitle,
    BrdScroll1, BrdScroll2, BrdScroll3, BrdScroll4,
    TxtScroll4, TxtScroll3, TxtScroll2, TxtScroll1, TxtScrollTitle,
    BrdButton1, BrdButton2, BrdButton3, BrdButton4,
    TxtButton4, TxtButton3, TxtButton2, TxtButton1,
};
inline constexpr std::size_t PreviewElementCount = 23;

/// What one element shows. Borders use Background and Width, text blocks Text and Foreground.
struct PreviewElementState {
    bool Visible = true;
    QString Text;
    std::optional<qint32> Width;
    QBrush Background;
    QBrush Foreground;
};

struct PreviewScene {
    std::array<PreviewElementState, PreviewElementCount> Elements;
    PreviewElementState& operator[](PreviewElement e) { return Elements[std::size_t(e)]; }
    const PreviewElementState& operator[](PreviewElement e) const { return Elements[std::size_t(e)]; }
};

class MicM33PreviewState {
public:
    using TemplatePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>;
    using BoxPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33ScrollBox>;

    /// The element's name as the screen declares it ("BrdButton1").
    static std::string_view ElementName(PreviewElement element);
    /// Soft buttons (and scroll-box rows) shown at once.
    static constexpr int VisibleCount = 4;

    const TemplatePtr& MyTemplate() const { return m_template; }
    void SetMyTemplate(TemplatePtr value) { m_template = std::move(value); }

    int ButtonOffset() const { return m_buttonOffset; }
    const BoxPtr& CurrentScrollBox() const { return m_scrollBox; }
    int ScrollOffset() const { return m_scrollOffset; }
    /// The selected item's index; -1 while the box shown is empty.
    int ScrollSelection() const { return m_selection; }

    /// What every element shows now; none without a template (nothing is redrawn).
    std::optional<PreviewScene> Redraw() const;

    // Keys. Each answers the status text the station's choice would give ("This will launch
    // action: ..."), or none.
    /// Soft button `index` (0 to 3): opens its scroll box, or closes the one shown.
    std::optional<QString> PressButton(int index);
    void PreviousPage();
    void NextPage();
    void Up();
    void Down();
    /// Reports the selected item's action, then closes the box.
    std::optional<QString> Select();
    void Cancel();
    /// Brings the selection back inside the box shown after its items changed.
    void KeepSelectionInBox();

private:
    int itemCount() const;

    TemplatePtr m_template;
    BoxPtr m_scrollBox;
    int m_buttonOffset = 0;
    int m_scrollOffset = 0;
    int m_selection = 0;
};

} // namespace Controls::MicTemplates
