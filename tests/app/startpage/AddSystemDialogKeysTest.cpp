// The start page's and the entry's dialogs under the keyboard: Tab walks their fields as they are
// read and then their buttons, and Escape cancels them. Pictures: dialog-keys-<dialog>.png.

#include "app/entry/ControllerAddressDialog.h"
#include "app/entry/GoOnlineDirectionDialog.h"
#include "app/startpage/AddOfflineSystemDialog.h"
#include "app/startpage/AddOnlineSystemDialog.h"

#include "app/ShellDoubles.h"
#include "support/DialogKeyboard.h"

#include <gtest/gtest.h>

namespace {

class AddSystemDialogKeys : public ShellTest::ShellFixture {};

TEST_F(AddSystemDialogKeys, TabWalksEachDialogAsItIsReadAndEscapeCancelsIt)
{
    const std::pair<const char*, TestSupport::DialogMaker> dialogs[]{
        {"new-controller", [this] { return std::make_unique<Views::AddOnlineSystemDialog>(repository, contexts); }},
        {"new-offline-system", [this] { return std::make_unique<Views::AddOfflineSystemDialog>(repository, contexts); }},
        {"controller-address", [] { return std::make_unique<Shell::ControllerAddressDialog>(QStringLiteral("127.0.0.1")); }},
        {"go-online-direction", [] { return std::make_unique<Shell::GoOnlineDirectionDialog>(); }},
    };
    for (const auto& [name, maker] : dialogs)
        TestSupport::checkDialogKeyboard(name, maker);
}

} // namespace
