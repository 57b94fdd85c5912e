/*
 * Holds one notification list and passes its fields, recipients included, to a visitor as name and
 * reference pairs.
 */
#pragma once
#include "model/records/EmailAddress.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One e-mail notification list with the mail-server settings it is sent with.
struct EmailList {
    // Zero is just the initial value; unlike the optional server fields, the port cannot show that
    // it was never set.
    qint32 SmtpPort = 0;
    std::optional<QString> SmtpPassword;
    std::optional<QString> SmtpUserName;
    std::optional<QString> FromEmailAddress;
    std::optional<QString> SmtpServer;
    // Handed over as one value, so stepping into each recipient is the visitor's work.
    std::optional<QList<EmailAddress>> EmailAddresses;
    bool NotifyOnFault = false;
    std::optional<QString> Description;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("SmtpPort", SmtpPort);
        v("SmtpPassword", SmtpPassword);
        v("SmtpUserName", SmtpUserName);
        v("FromEmailAddress", FromEmailAddress);
        v("SmtpServer", SmtpServer);
        v("EmailAddresses", EmailAddresses);
        v("NotifyOnFault", NotifyOnFault);
        v("Description", Description);
        v("ID", ID);
    }
};

} // namespace Model
