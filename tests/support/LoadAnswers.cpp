/*
 * Scripts the fake controller for a load that finds next to nothing. SettingsResult turns a map of
 * member texts into the settings XML, and AnswerLoadQuietly registers that together with an empty
 * answer for each further request of the load.
 */
#include "support/LoadAnswers.h"

#include "support/FakeController.h"

namespace TestSupport {

QByteArray SettingsResult(const QMap<QString, QByteArray>& members)
{
    // The output follows this array, not the map's sorted keys. A name missing here is dropped
    // without a message, so a new settings member has to be added at its place in the order.
    static const char* const order[] = {"EntryCodeRanges", "ImageRootRelative", "IsGuiRestricted", "IsM347", "MaxExtensionCount",
                                        "MessagesDirectory", "NumberingScheme", "Permissions", "Readme",
                                        "RequireSystemNumberUniqueness", "SoundcardMode", "SystemType", "TechSupport",
                                        "Use16GroupBundles", "WebAppRelativeRoot"};
    QByteArray result;
    for (const char* name : order) {
        // Members not given are left out entirely; one given with an empty text still gets its
        // pair of tags. The text goes in unescaped, so it must already be valid XML.
        const auto found = members.constFind(QLatin1String(name));
        if (found != members.cend())
            result += QByteArray("<a:") + name + ">" + *found + "</a:" + name + ">";
    }
    return result;
}

void AnswerLoadQuietly(FakeController& fake, const QByteArray& settings)
{
    fake.setSoapResult(QStringLiteral("GetApplicationSettings"), settings);
    // std::nullopt and an empty QByteArray are different answers: these five requests have no
    // result at all, while the sound card, playlist and image requests below have an empty one.
    for (const char* none : {"GetSkerritXml", "GetToneScheduleXml", "GetMicPasswords", "GetGroups", "GetSystemSupervisionConfigXml"})
        fake.setSoapResult(QLatin1String(none), std::nullopt);
    fake.setSoapResult(QStringLiteral("GetLocalSoundcards"), QByteArray());
    fake.setSoapResult(QStringLiteral("GetUser"), "<d:RootResults/><d:TotalCount>0</d:TotalCount>");
    fake.setSoapResult(QStringLiteral("GetPlaylists"), QByteArray());
    for (const char* image : {"GetHostedImage", "GetMicTemplateImage", "GetMicTemplateVerticalImage"})
        fake.setSoapResult(QLatin1String(image), QByteArray());
}

} // namespace TestSupport
