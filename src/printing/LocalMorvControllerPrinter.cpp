#include "printing/LocalMorvControllerPrinter.h"

#include "config/controllers/ITtsVoice.h"
#include "config/interfaces/ILanguageEntry.h"
#include "printing/PrinterRows.h"

namespace Printing {

namespace {

using ConfigurationObjects::Controllers::ITtsVoice;
using ConfigurationObjects::Controllers::LocalMorvController;
using Local = LocalMorvController;

bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

constexpr PairRow<Local> rows[] = {
    {u"System Number", [](QString& sb, Local& c) { Values::appendWhole(sb, c.SystemNumber()); }},
    {u"Ignore Brantis Mon/Test", [](QString& sb, Local& c) { Values::appendBool(sb, c.IgnoreBrantisMonitorTest()); }},
    {u"Unicast Annc Report", [](QString& sb, Local& c) { Values::appendBool(sb, c.UnicastAnnouncementReport()); }},
    {u"Use MultiM87K", [](QString& sb, Local& c) { Values::appendBool(sb, c.UseMultiM87K()); }},
    {u"WCF Port", [](QString& sb, Local& c) { Values::appendWhole(sb, c.WCFPort()); }},
    {u"Netmask",
     [](QString& sb, Local& c) { Values::appendText(sb, Html::Text(c.Netmask().value_or(QStringLiteral("0.0.0.0")))); }},
    {u"Gateway", [](QString& sb, Local& c) { Values::appendText(sb, c.Gateway()); },
     [](Local& c) { return present(c.Gateway()); }},
    {u"AAS Manager IP", [](QString& sb, Local& c) { Values::appendText(sb, c.AASManagerIP()); },
     [](Local& c) { return present(c.AASManagerIP()); }},
    {u"Broadcast IP", [](QString& sb, Local& c) { Values::appendText(sb, Html::Text(c.Broadcast())); }},
    {u"Kill Skerrit", [](QString& sb, Local& c) { Values::appendBool(sb, c.KillSkerrit()); }},
    {u"Skerrit ID", [](QString& sb, Local& c) { Values::appendWhole(sb, *c.SkerritID()); },
     [](Local& c) { return Values::isSet(c.SkerritID()); }},
};

// The language's description, or its code when the voice's language is unknown or undescribed.
void language(QString& sb, ITtsVoice& voice)
{
    const auto entry = voice.Language();
    const std::optional<QString> description = entry ? entry->LangDescription() : std::nullopt;
    if (present(description))
        Values::appendText(sb, description);
    else
        Values::appendText(sb, Html::Text(voice.LanguageCode()));
}

constexpr Column<ITtsVoice> voiceColumns[] = {
    {u"Description", [](QString& sb, ITtsVoice& v) { Values::appendText(sb, Html::Text(v.DisplayString())); }},
    {u"Language", language},
    {u"Gender",
     [](QString& sb, ITtsVoice& v) {
         Values::appendOptional(sb, v.Gender(), [](QString& out, Types::Genders g) { Values::appendMemberName(out, g); });
     }},
    {u"Rate", [](QString& sb, ITtsVoice& v) { Values::appendOptional(sb, v.Speed(), Values::appendWhole); }},
    {u"Volume", [](QString& sb, ITtsVoice& v) { Values::appendOptional(sb, v.Volume(), Values::appendWhole); }},
};

} // namespace

void LocalMorvControllerPrinter::PrintHtmlString(QString& sb)
{
    ControllerPrinter::PrintHtmlString(sb);
    BuildPropertyPairsTable<Local>(sb, Model(), rows);
    PrintRtpTransmitters(sb, Model());
    const auto voices = Model().TtsVoices();
    BuildObjectsTable<ITtsVoice>(sb, 3, Html::Markup(u"TTS Voices"), &voices, voiceColumns);
}

} // namespace Printing
