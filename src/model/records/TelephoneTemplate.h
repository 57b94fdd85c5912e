#pragma once
#include "model/records/OutOfLineMembers.h"
#include "model/records/TelephoneTemplateNode.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One telephone menu: the prompts it plays (file names of recorded prompts) and its key-press
// tree. A new template has an empty node list.
struct TelephoneTemplate {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(TelephoneTemplate);

    std::optional<QString> Greeting;
    std::optional<QString> Description;
    qint32 ID = 0;
    std::optional<QList<TelephoneTemplateNode>> TemplateNodes = QList<TelephoneTemplateNode>();
    std::optional<QString> ZoneEntryPrompt;
    std::optional<QString> ZoneGroupEntryPrompt;
    std::optional<QString> EventEntryPrompt;
    std::optional<QString> AccessCodeEntryPrompt;
    std::optional<QString> TalkPrompt;
    std::optional<QString> EventInitiatedPrompt;
    std::optional<QString> GoodbyePrompt;
    std::optional<QString> PasswordEntryPrompt;
    std::optional<QString> InvalidEntryPrompt;
    std::optional<QString> IncorrectPasswordPrompt;
    std::optional<QString> WaitingOnHostPrompt;
    std::optional<QString> CannotStartAnnouncementPrompt;
    std::optional<QString> ErrorOccurredPrompt;
    bool ImmediateEntry = false;

    template <class V> void Fields(V& v)
    {
        v("Greeting", Greeting);
        v("Description", Description);
        v("ID", ID);
        v("TemplateNodes", TemplateNodes);
        v("ZoneEntryPrompt", ZoneEntryPrompt);
        v("ZoneGroupEntryPrompt", ZoneGroupEntryPrompt);
        v("EventEntryPrompt", EventEntryPrompt);
        v("AccessCodeEntryPrompt", AccessCodeEntryPrompt);
        v("TalkPrompt", TalkPrompt);
        v("EventInitiatedPrompt", EventInitiatedPrompt);
        v("GoodbyePrompt", GoodbyePrompt);
        v("PasswordEntryPrompt", PasswordEntryPrompt);
        v("InvalidEntryPrompt", InvalidEntryPrompt);
        v("IncorrectPasswordPrompt", IncorrectPasswordPrompt);
        v("WaitingOnHostPrompt", WaitingOnHostPrompt);
        v("CannotStartAnnouncementPrompt", CannotStartAnnouncementPrompt);
        v("ErrorOccurredPrompt", ErrorOccurredPrompt);
        v("ImmediateEntry", ImmediateEntry);
    }
};

} // namespace Model
