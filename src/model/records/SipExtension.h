#pragma once
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One SIP extension of a telephone interface.
struct SipExtension {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(SipExtension);

    std::optional<QString> ErrorOccurredPrompt;
    std::optional<qint32> RegistrationTimeoutSeconds;
    std::optional<QString> CannotStartAnnouncementPrompt;
    std::optional<QString> WaitingOnHostPrompt;
    std::optional<QString> IncorrectPasswordPrompt;
    std::optional<QString> EventInitiatedPrompt;
    std::optional<QString> GoodbyePrompt;
    std::optional<QString> TalkPrompt;
    std::optional<QString> PasswordEntryPrompt;
    std::optional<quint32> LocalRtpPort;
    std::optional<quint32> LocalSipPort;
    std::optional<QString> AuthorizationId;
    std::optional<QString> SipUser;
    std::optional<QString> SipPassword;
    bool AllowOutgoingCalls = false;
    std::optional<qint32> DefinedActionID;
    bool HasAction = false;
    std::optional<qint32> TemplateID;
    bool IsLocked = false;
    std::optional<quint64> Extension;
    bool IsLocal = false;
    std::optional<QString> EntryCodeRange;
    std::optional<QString> LocalIp;
    std::optional<qint32> DialoutActionID;
    std::optional<qint32> DialoutLiveActionID;
    std::optional<qint32> DialoutDelayedActionID;
    qint32 ID = 0;
    std::optional<qint32> ErrorOccurredPromptID;
    std::optional<qint32> EventInitiatedPromptID;
    std::optional<qint32> GoodbyePromptID;
    std::optional<qint32> IncorrectPasswordPromptID;
    std::optional<qint32> PasswordEntryPromptID;
    std::optional<qint32> TalkPromptID;
    std::optional<qint32> WaitingOnHostPromptID;
    std::optional<qint32> CannotStartAnnouncementPromptID;
    bool IsBackup = false;
    std::optional<QString> UserDomain;
    std::optional<QString> Proxy;
    std::optional<QString> StunServer;
    std::optional<qint32> ProxyPort;
    std::optional<qint32> StunServerPort;
    std::optional<QString> OutboundProxy;
    std::optional<qint32> OutboundPort;

    template <class V> void Fields(V& v)
    {
        v("ErrorOccurredPrompt", ErrorOccurredPrompt);
        v("RegistrationTimeoutSeconds", RegistrationTimeoutSeconds);
        v("CannotStartAnnouncementPrompt", CannotStartAnnouncementPrompt);
        v("WaitingOnHostPrompt", WaitingOnHostPrompt);
        v("IncorrectPasswordPrompt", IncorrectPasswordPrompt);
        v("EventInitiatedPrompt", EventInitiatedPrompt);
        v("GoodbyePrompt", GoodbyePrompt);
        v("TalkPrompt", TalkPrompt);
        v("PasswordEntryPrompt", PasswordEntryPrompt);
        v("LocalRtpPort", LocalRtpPort);
        v("LocalSipPort", LocalSipPort);
        v("AuthorizationId", AuthorizationId);
        v("SipUser", SipUser);
        v("SipPassword", SipPassword);
        v("AllowOutgoingCalls", AllowOutgoingCalls);
        v("DefinedActionID", DefinedActionID);
        v("HasAction", HasAction);
        v("TemplateID", TemplateID);
        v("IsLocked", IsLocked);
        v("Extension", Extension);
        v("IsLocal", IsLocal);
        v("EntryCodeRange", EntryCodeRange);
        v("LocalIp", LocalIp);
        v("DialoutActionID", DialoutActionID);
        v("DialoutLiveActionID", DialoutLiveActionID);
        v("DialoutDelayedActionID", DialoutDelayedActionID);
        v("ID", ID);
        v("ErrorOccurredPromptID", ErrorOccurredPromptID);
        v("EventInitiatedPromptID", EventInitiatedPromptID);
        v("GoodbyePromptID", GoodbyePromptID);
        v("IncorrectPasswordPromptID", IncorrectPasswordPromptID);
        v("PasswordEntryPromptID", PasswordEntryPromptID);
        v("TalkPromptID", TalkPromptID);
        v("WaitingOnHostPromptID", WaitingOnHostPromptID);
        v("CannotStartAnnouncementPromptID", CannotStartAnnouncementPromptID);
        v("IsBackup", IsBackup);
        v("UserDomain", UserDomain);
        v("Proxy", Proxy);
        v("StunServer", StunServer);
        v("ProxyPort", ProxyPort);
        v("StunServerPort", StunServerPort);
        v("OutboundProxy", OutboundProxy);
        v("OutboundPort", OutboundPort);
    }
};

} // namespace Model
