#pragma once
// The add and remove commands of one of the root's lists, as a column of the list's row
// (RootLists.h): the selection they work on, what the add command makes and its name, how the
// remove command finds, asks about, removes and reselects, and its error text. MorvCommands makes
// the commands from the rows; the steps the rows name that are more than a list operation are
// ListCommandSteps'.

#include "config/root/MorvCommands.h"
#include "config/root/RootSelection.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace ConfigurationObjects {

class Morv;

template <class Child>
struct ListCommands {
    using Ptr = std::shared_ptr<Child>;
    using Items = QList<Ptr> (*)(Morv&);

    /// The selection both commands work on; it tells the remove command when it changes.
    RootSelection<Child> Morv::*Selection;

    struct Adding {
        MorvCommands::Id Command;
        /// The new object, named `Text`; it is appended to the list and selected. None: the command
        /// waits for the operator (Waits) and adds what is chosen itself.
        Ptr (*Make)(Morv&, const QString& text) = nullptr;
        const char* Text = nullptr;
        /// What follows once the new object is selected; none: nothing.
        void (*Then)(Morv&, const Ptr&) = nullptr;
        QCoro::Task<> (*Waits)(QPointer<Morv>) = nullptr;
    } Add;

    struct Removing {
        MorvCommands::Id Command;
        const char* ErrorText;
        /// A failure after the question adds ": " and its message to the error text.
        bool ErrorWithMessage = false;
        /// The list the object's position is taken in and its neighbour selected from; none: the
        /// list as the row's getter answers it. An object not found there is reported and kept.
        Items Listed = nullptr;
        /// The position is taken in the list as stored (the neighbour still in Listed's).
        bool PositionAsStored = false;
        /// The position is taken before asking.
        bool PositionFirst = false;
        /// False: no neighbour is selected; the selection is cleared after the answer, whatever it was.
        bool Reselects = true;
        /// None: the list's own Remove.
        void (*Removes)(Morv&, const Ptr&) = nullptr;
        /// Objects the command never removes (built-in members, the local controller); none: any.
        bool (*Keeps)(const Ptr&) = nullptr;
        /// The command looks again before the selection's notice rather than after it.
        bool ToldBeforeTheSelection = false;
    } Remove;
};

} // namespace ConfigurationObjects
