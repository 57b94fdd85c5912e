#pragma once
// The classes of morv_services (the services: contexts, repositories, the live feed) that headers
// name without needing their definitions. Include this instead of declaring them again.

namespace Helpers {
class ImageUploadEventArgs;
class ImageUploader;
}

namespace LiveFeed {
class LiveDataFeed;
}

namespace LiveFeed::FeedMessages {
class LiveAnnouncementMessage;
class LiveFaultMessage;
}

namespace Repositories {
struct ContextShell;
class IConnectedMorvContext;
class IFilePickers;
class IMorvContext;
class IMorvLookup;
class IMorvMainWindow;
class IMorvRepository;
} // namespace Repositories

namespace ViewModels {
class DisplayAnnc;
}
