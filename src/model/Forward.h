#pragma once
// The classes of morv_codec (the codec: records) that headers name without needing their
// definitions. Include this instead of declaring them again.

namespace Model {
struct Morv;
}

namespace Model::Devices {
struct Device;
}
