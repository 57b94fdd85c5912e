/*
 * Answers two questions about a grid row from the page's table: whether its name is a built-in
 * one, and whether it has a permission ticked.
 */
#include "ui/control/users/UserPermissionViewModel.h"

#include <algorithm>

namespace ViewModels::Control {

bool UserPermissionViewModel::IsDefault() const
{
    const QString name = RoleName();
    return name == QStringLiteral("wqr_user") || name == QStringLiteral("wqr_admin") || name == QStringLiteral("wqr_installer");
}

// No value means valid; one ticked box of the five is enough.
std::optional<QString> UserPermissionViewModel::Validate() const
{
    const auto& flags = row().Table.Flags;
    if (std::none_of(flags.begin(), flags.end(), [](bool on) { return on; }))
        return QStringLiteral("Must enable at least one permission");
    return std::nullopt;
}

} // namespace ViewModels::Control

#include "moc_UserPermissionViewModel.cpp"
