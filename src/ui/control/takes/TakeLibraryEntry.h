#pragma once
// What the take and image entries of an unpacked package share: the merge dialog's "include"
// tick, the one member that tells its watchers when it changes. UI thread only.

#include <QObject>
#include <QString>

namespace ViewModels::Configuration {

class TakeLibraryEntry : public QObject {
    Q_OBJECT

public:
    bool IncludeInMerge() const { return m_includeInMerge; }
    /// Raises PropertyChanged("IncludeInMerge") when the value changes.
    void SetIncludeInMerge(bool value);

signals:
    void PropertyChanged(const QString& name);

protected:
    TakeLibraryEntry() = default;

private:
    bool m_includeInMerge = false;
};

} // namespace ViewModels::Configuration
