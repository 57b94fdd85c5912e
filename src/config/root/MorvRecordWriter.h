#pragma once
// Writes a whole system's root into its record, every part present: the lists in the root's order
// (day/night entries by weekday, telephone menus by ID), the four local-microphone zone groups
// left out (every root makes them again), the SIP and fault settings, the voices' defaults.
//
// The parts are written into a new record that replaces the caller's only once every part is
// written: a child that fails raises a RootRecordError naming the part and position, and the
// caller's record stays as it was. UI thread only.

#include "model/Forward.h"

namespace ConfigurationObjects {

class Morv;

class MorvRecordWriter {
public:
    explicit MorvRecordWriter(Morv& root) : m_root(root) {}

    void Write(Model::Morv& record);

private:
    Morv& m_root;
};

} // namespace ConfigurationObjects
