#pragma once
// What a page is told when the frame shows it or leaves it.

#include <QVariant>

namespace Controls::Page {

class PageNavigator;

enum class NavigationMode { New, Back, Refresh };

struct NavigationEventArgs {
    /// The navigation parameter; a page of a system window expects a QivPageBaseParams.
    QVariant Parameter;
    NavigationMode Mode = NavigationMode::New;
    /// The frame that navigates (its services answer the page's look-ups); null outside a frame.
    PageNavigator* Frame = nullptr;
};

} // namespace Controls::Page
