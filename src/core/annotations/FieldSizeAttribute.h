#pragma once

namespace GUI::DataAnnotations {

/// A fixed editor width in device-independent pixels; the editor is aligned to the left.
struct FieldSizeAttribute {
    int Width = 0;
};

/// The small editor width.
struct SmallFieldAttribute : FieldSizeAttribute {
    SmallFieldAttribute() : FieldSizeAttribute{125} {}
};

/// The medium editor width.
struct MediumFieldAttribute : FieldSizeAttribute {
    MediumFieldAttribute() : FieldSizeAttribute{300} {}
};

} // namespace GUI::DataAnnotations
