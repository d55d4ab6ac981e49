/*
 * Words each kind of saving failure as one message and passes it to tell(), which forwards only
 * the first. The three kinds share one flag, so after a missing folder has been reported, a later
 * failed write adds nothing here.
 */
#include "platform/sdl/save_trouble.h"

#include "platform/log/visible_text.h"
#include "platform/sdl/host_log.h"

namespace engine::sdl {
namespace {

constexpr const char* kTitle = "Detective: progress is not saved";

}  // namespace

void SaveTrouble::nowhereToSave(const std::string& reason) {
  tell("progress is not saved: " + reason);
}

void SaveTrouble::folderNotMade(const std::filesystem::path& folder, const std::string& reason) {
  tell("cannot create " + quotedPath(folder.string()) + ": " + reason + "; progress is not saved");
}

void SaveTrouble::writeFailed(const std::filesystem::path& file, const std::string& reason) {
  // An empty reason drops its colon too, so the path runs straight into the closing clause.
  tell("progress could not be saved to " + quotedPath(file.string()) +
       (reason.empty() ? std::string() : ": " + reason) +
       "; the game goes on, but what is not saved is lost when it closes");
}

void SaveTrouble::tell(const std::string& message) {
  // Every failed write after the first has its own line from the store.
  if (told_) return;
  told_ = true;
  tellPlayer(notice_, kTitle, message);
}

}  // namespace engine::sdl
