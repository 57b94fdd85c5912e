/*
 * Holds one login with its user group, phone numbers and template numbers, and passes them to a
 * visitor by name.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One paging-station login.
struct MicPassword {
    std::optional<QString> Description;
    qint32 ID = 0;
    bool AcceptPhoneLogin = false;
    std::optional<QString> Password;
    std::optional<qint32> UserGroupID;
    // The entries are plain strings with no Fields of their own, so a visitor must handle them
    // differently from lists of records.
    std::optional<QList<QString>> PhoneNumbers;
    // Each template number is optional on its own; several may be set together.
    std::optional<qint32> MicM33TemplateID;
    std::optional<qint32> MicM61TemplateID;
    std::optional<qint32> PhoneTemplateID;

    template <class V> void Fields(V& v)
    {
        v("Description", Description);
        v("ID", ID);
        v("AcceptPhoneLogin", AcceptPhoneLogin);
        v("Password", Password);
        v("UserGroupID", UserGroupID);
        v("PhoneNumbers", PhoneNumbers);
        v("MicM33TemplateID", MicM33TemplateID);
        v("MicM61TemplateID", MicM61TemplateID);
        v("PhoneTemplateID", PhoneTemplateID);
    }
};

} // namespace Model
