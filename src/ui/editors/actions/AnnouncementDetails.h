#pragma once
// Every detail of one live announcement, read-only: its numbers and texts, its zones and takes,
// and its status history, one line per change in the current culture's time format. The labels
// show what the row holds when the panel is made. UI thread only.

#include "services/Forward.h"

#include <QHash>
#include <QWidget>

class QLabel;

namespace Controls {

class AnnouncementDetails : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncementDetails(QWidget* parent = nullptr);
    explicit AnnouncementDetails(const ViewModels::DisplayAnnc& announcement, QWidget* parent = nullptr);
    ~AnnouncementDetails() override;

    /// Shows `announcement`.
    void Show(const ViewModels::DisplayAnnc& announcement);
    /// The label named `name` (lblAnncID, ...); nullptr for no such label.
    QLabel* Label(const QString& name) const { return m_labels.value(name); }
    /// The history as the panel shows it.
    static QString HistoryText(const ViewModels::DisplayAnnc& announcement);

private:
    QHash<QString, QLabel*> m_labels;
};

} // namespace Controls
