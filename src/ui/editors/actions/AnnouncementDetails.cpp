/*
 * Builds a read-only form with one label per entry of DetailRows and fills it from an
 * announcement. The table drives both steps: the constructor creates and names the labels, and
 * Show finds them again by the same names and writes what each row's Read function returns. The
 * values are copied into the labels as text, so a later change to the announcement appears only
 * after another call to Show.
 */
#include "ui/editors/actions/AnnouncementDetails.h"

#include "services/contexts/DisplayAnnc.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>

#include <array>

namespace Controls {

namespace {

// The panel's rows: label name, caption, the announcement field it shows.
struct DetailRow {
    // Serves as the label's object name and as its key in m_labels, so it has to be unique within
    // the table.
    const char* Name;
    const char* Caption;
    // A plain function pointer, which a lambda fits only if it captures nothing. Show calls it
    // without a check, so each row needs one.
    QString (*Read)(const ViewModels::DisplayAnnc&);
};

// A missing number leaves the label empty, while a zero shows as "0".
QString optionalNumber(const std::optional<qint32>& value) { return value ? QString::number(*value) : QString(); }

// The order of the entries is the order on screen. The array size must match their number, since a
// surplus entry would hold null pointers.
const std::array<DetailRow, 13> DetailRows{{
    {"lblAnncID", "Announcement ID:", [](const ViewModels::DisplayAnnc& a) { return QString::number(a.AnncID()); }},
    {"lblAnncType", "Type:", [](const ViewModels::DisplayAnnc& a) { return a.AnncType(); }},
    {"lblAnncStatus", "Status:", [](const ViewModels::DisplayAnnc& a) { return a.Status(); }},
    {"lblInputNum", "Input:", [](const ViewModels::DisplayAnnc& a) { return QString::number(a.InputNum()); }},
    {"lblAnncClass", "Class:", [](const ViewModels::DisplayAnnc& a) { return a.AnncClass(); }},
    {"lblAVIndicator", "Audio/Visual:", [](const ViewModels::DisplayAnnc& a) { return a.AVIndicator(); }},
    {"lblPlaybackChannel", "Playback Channel:", [](const ViewModels::DisplayAnnc& a) { return optionalNumber(a.PlaybackChannel()); }},
    {"lblZoneList", "Zones:", [](const ViewModels::DisplayAnnc& a) { return a.ZoneListString(); }},
    {"lblRequestedZoneList", "Requested Zones:", [](const ViewModels::DisplayAnnc& a) { return a.RequestedZoneListString(); }},
    {"lblTakeList", "Takes:", [](const ViewModels::DisplayAnnc& a) { return a.TakeList(); }},
    {"lblVisualTakeList", "Visual Takes:", [](const ViewModels::DisplayAnnc& a) { return a.VisualTakeList(); }},
    {"lblVisualText", "Visual Text:", [](const ViewModels::DisplayAnnc& a) { return a.VisualText(); }},
    {"lblAnnouncementHistory", "History:", &AnnouncementDetails::HistoryText},
}};

} // namespace

AnnouncementDetails::AnnouncementDetails(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AnnouncementDetails"));
    auto* layout = new QFormLayout(this);
    for (const DetailRow& row : DetailRows) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(row.Name));
        // Keeps Qt from reading text that looks like markup as rich text; it appears as it was
        // received.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addRow(QString::fromLatin1(row.Caption), label);
        m_labels.insert(label->objectName(), label);
    }
}

// The delegated constructor has created the labels by the time Show looks them up.
AnnouncementDetails::AnnouncementDetails(const ViewModels::DisplayAnnc& announcement, QWidget* parent) : AnnouncementDetails(parent)
{
    Show(announcement);
}

AnnouncementDetails::~AnnouncementDetails() = default;

void AnnouncementDetails::Show(const ViewModels::DisplayAnnc& announcement)
{
    // The lookup result is used without a null check. That holds because the constructor filled
    // m_labels from this same table.
    for (const DetailRow& row : DetailRows)
        m_labels.value(QString::fromLatin1(row.Name))->setText(row.Read(announcement));
}

QString AnnouncementDetails::HistoryText(const ViewModels::DisplayAnnc& announcement)
{
    const auto& real = announcement.RealAnnc();
    // An announcement without its live counterpart, or without a history, gives an empty text.
    if (!real || !real->Message().StatusHistory)
        return {};
    QString text;
    const QLocale culture;
    for (const auto& change : *real->Message().StatusHistory)
        text = QStringLiteral("%1%2: %3%4")
                   .arg(text, culture.toString(change.Occurred.toQDateTime(), QLocale::ShortFormat),
                        LiveFeed::FeedMessages::LiveAnnouncementMessage::GetAnncStatusString(change.Status), QStringLiteral("\n"));
    return text;
}

} // namespace Controls

#include "moc_AnnouncementDetails.cpp"
