#pragma once
// A whole configuration carried through each of its two transfer forms and read back, for the
// round-trip tests and the round-trip fuzz target (it uses the model library alone):
//   TransferForms::Outcome json = TransferForms::throughJson(site);
//   TransferForms::Outcome xml = TransferForms::throughXml(site);
//   if (xml.record) EXPECT_TRUE(RecordsEqual(TransferForms::xmlForm(site), *xml.record));
// The XML form is every document the console writes for a site: the root document, the user
// groups, the logins, the tone schedule, the fault descriptions, each device in its message form
// (zones with their EQ, sound-masking and ambient documents), each device's monitor-test
// document and each button/LCD template in its full form. Each printed document is checked by a
// strict XML 1.0 parser as well.
#include "model/records/Morv.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace TransferForms {

struct Outcome {
    std::optional<Model::Morv> record; // what was read back, when everything was
    QString refusedOnWrite;            // the writer's error
    QString refusedOnRead;             // the reader's error on a text the writer produced
    QString strictParserProblem;       // a written document a strict XML 1.0 parser refuses

    bool refused() const { return !refusedOnWrite.isEmpty(); }
};

Outcome throughJson(const Model::Morv& site);
Outcome throughXml(const Model::Morv& site);

// What the XML documents give back for `site`: its lists in the documents' key order, and no
// unused actions but those of touch-screen stations.
Model::Morv xmlForm(const Model::Morv& site);

// Empty when a strict XML 1.0 parser reads the whole text; otherwise where and why it stopped.
QString strictXmlProblem(QByteArrayView text);

} // namespace TransferForms
