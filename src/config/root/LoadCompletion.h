#pragma once
// How a load ends, on every road that reads a site into a root (the offline copy, the controller).
// What the load filled in (the record and its side parts, the built-in defaults, the implied
// devices, and what the objects complete on their first read: numbers, the menus' built-in
// prompts, the zones and channels a device's type gives it) is the site as loaded and is marked
// clean. What a save would repair (references to objects that are gone: zone numbers no device
// has, in zone groups and actions; actions of gone owners; takes and chimes that are gone) is
// repaired here, at once, and stays marked as a change: the user sees it before any save, and an
// object nobody edited is never sent as changed. On the thread the root lives on: the UI thread, or
// the thread building a root to hand over (GUI::ObjectHandOver).

namespace ConfigurationObjects {

class Morv;

class LoadCompletion {
public:
    LoadCompletion() = delete;

    /// Lets the root write itself without its repairs, marks it clean, then lets it write itself as
    /// a save does (repairs first), each into a record that is dropped. A site that cannot be
    /// written is marked clean and left to its save to report.
    static void Finish(Morv& root);

    /// How many completions are running on any thread: for a watch of the window while a site is
    /// completed elsewhere.
    static int RunningAnywhere();
};

} // namespace ConfigurationObjects
