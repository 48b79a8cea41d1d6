// Copies the player's progress to the cloud-save service and back.
#pragma once

#include "core/game.h"
#include "online/web_records.h"

namespace quindle {

class CloudSave : public Component {
 public:
  Handle<Object> loading;

  // Both need a player who is signed in.
  void CloudUpload();
  void CloudDownload();
  // Gives up the request under way, which would otherwise be awaited for ever.
  void Cancel();

  // Reloads the scene at the end of this frame, with the snapshot's keys in the store.
  static void SaveDataToMobile(SaveCloudClass snapshot);
  // The first step of building a scene. By then the old one is gone and can save nothing over the
  // keys, and all of them are committed with this frame.
  static void WriteDownloadedKeys();

 private:
  Routine PostSaveCloud(std::string snapshot);
  Routine FetchSnapshot();
};

}  // namespace quindle
