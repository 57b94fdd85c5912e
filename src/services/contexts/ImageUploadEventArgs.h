#pragma once
// How one image upload of an ImageUploader ended.

#include <QString>

#include <optional>

namespace Helpers {

class ImageUploadEventArgs {
public:
    ImageUploadEventArgs(QString filename, bool successful, std::optional<QString> reason)
        : m_filename(std::move(filename)), m_successful(successful), m_reason(std::move(reason))
    {
    }

    const QString& Filename() const { return m_filename; }
    bool Successful() const { return m_successful; }
    /// Why it failed; none on success.
    const std::optional<QString>& Reason() const { return m_reason; }

private:
    QString m_filename;
    bool m_successful;
    std::optional<QString> m_reason;
};

} // namespace Helpers
