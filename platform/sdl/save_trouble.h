#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/player_notice.h"

namespace engine::sdl {

// Tells the player, once a run, that progress is not being saved, with the reason and the path: a
// player who started the game from a menu would otherwise lose it unaware. Play goes on.
class SaveTrouble {
 public:
  explicit SaveTrouble(PlayerNotice notice) : notice_(notice) {}

  // There is no place for the settings file at all (no home folder).
  void nowhereToSave(const std::string& reason);
  // The settings file's folder could not be made.
  void folderNotMade(const std::filesystem::path& folder, const std::string& reason);
  // A write of the settings file failed (`reason` may be empty when the store gave none).
  void writeFailed(const std::filesystem::path& file, const std::string& reason);

 private:
  void tell(const std::string& message);

  PlayerNotice notice_;
  bool told_ = false;
};

}  // namespace engine::sdl
