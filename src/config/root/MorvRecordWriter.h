#pragma once
// Writes a whole system's root into its record, every part present: the lists in the root's order
// (day/night entries by weekday, telephone menus by ID), the four local-microphone zone groups
// left out (every root makes them again), the SIP and fault settings, the voices' defaults.
//
// The parts are written into a new record that replaces the caller's only once every part is
// written: a child that fails raises a RootRecordError naming the part and position, and the
// caller's record stays as it was. UI thread only.
//
// WriteInTurnsAsync writes the same record in the same order (a list a slice of children at a
// time), handing the event loop back whenever the budget is spent: a save of a large site does not
// hold the window. Nothing may change the tree until it ends; `record` must outlive it.

#include "core/TurnBudget.h"
#include "model/Forward.h"

#include <QCoro/QCoroTask>

namespace ConfigurationObjects {

class Morv;

class MorvRecordWriter {
public:
    explicit MorvRecordWriter(Morv& root) : m_root(root) {}

    void Write(Model::Morv& record);
    QCoro::Task<> WriteInTurnsAsync(Model::Morv& record, GUI::TurnBudget& budget);

private:
    Morv& m_root;
};

} // namespace ConfigurationObjects
