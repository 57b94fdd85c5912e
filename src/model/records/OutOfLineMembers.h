#pragma once
// A large record's special members, declared in its header and defaulted in its own source.
// Left implicit, every unit that makes, copies, moves or destroys such a record compiles the
// whole field list again (and the lists, maps and nested records it holds); out of line, one
// unit does. The record stays a plain value type with its default member initialisers, but is
// no longer an aggregate: build it field by field, not by designated initialisers.
//
//   struct Trunk {                                   // Trunk.h
//       MORV_RECORD_MEMBERS_OUT_OF_LINE(Trunk);
//       ...
//   };
//   MORV_RECORD_MEMBERS_DEFAULTED(Trunk)             // Trunk.cpp, in the record's namespace

#define MORV_RECORD_MEMBERS_OUT_OF_LINE(R) \
    R();                                   \
    R(const R&);                           \
    R(R&&) noexcept;                       \
    R& operator=(const R&);                \
    R& operator=(R&&) noexcept;            \
    ~R()

#define MORV_RECORD_MEMBERS_DEFAULTED(R)          \
    R::R() = default;                             \
    R::R(const R&) = default;                     \
    R::R(R&&) noexcept = default;                 \
    R& R::operator=(const R&) = default;          \
    R& R::operator=(R&&) noexcept = default;      \
    R::~R() = default;
