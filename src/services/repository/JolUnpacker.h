#pragma once
// Turns the text of a configuration backup (".jol", made by the controller) into a configuration
// root with its side data: user groups, tone schedules, paging-station logins, fault supervision,
// paging-station templates, and per zone or device the ambient, EQ, sound-masking and monitor-test
// settings. The caller wraps the root in a new offline context.
//
// The backup is one XML element (its name does not matter) whose "document" children each carry
// a "path" attribute (the document's path on the controller, a missing one read as empty) and
// exactly one child element, the document itself. Which document is what is one table
// (JolUnpacker.cpp): the stand-alone documents by their file name, the per-object ones by a
// segment of their path, each matched without regard to letter case and with "\" and "/" taken
// alike. Documents of no kind, and side data of objects the root does not define, are dropped.
//
// Text that is not one well-formed element, a "document" without exactly one element, or a
// document its reader refuses fails the whole reading with an error naming it. Pure work on values
// and a new root: it runs on the UI thread, where the root's objects live.

#include "config/Forward.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <memory>

namespace Repositories {

class JolUnpacker {
public:
    JolUnpacker() = delete;

    /// One document of a backup.
    struct Document {
        Document() = default;
        /// `element` stays valid while `owner` (the parsed backup) lives.
        Document(QString path, pugi::xml_node element, std::shared_ptr<const pugi::xml_document> owner = {});

        /// The document's path on the controller, as the backup gives it.
        QString Path;
        /// The last segment of Path: the text after its last "/" or "\", all of it without either.
        QString Filename;
        /// The document's root element.
        pugi::xml_node Element;
        std::shared_ptr<const pugi::xml_document> Owner;
    };

    /// The configuration root of the backup `text` (new, without a local controller or a context).
    static std::shared_ptr<ConfigurationObjects::Morv> GetConfigSystem(QByteArrayView text);
    /// One Document per "document" element, in text order.
    static QList<Document> GenerateDocuments(QByteArrayView text);
    /// The documents whose Path contains `segment` (letter case and the kind of separator aside),
    /// in their order.
    static QList<Document> PullDocuments(const QList<Document>& documents, const QString& segment);
};

} // namespace Repositories
