#pragma once
// Clip files and controllers from the asset folder, read once per world and
// shared by every model that uses them. A file that cannot be read or is
// malformed is logged once, with the file, the field and what was wrong;
// a shipped file is then replaced by its compiled-in copy, any other yields
// nullptr (the model then stands in its rest pose).

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/clip.h"
#include "platform/anim/controller.h"

namespace engine {

class World;

// `file` is relative to the asset folder ("anim/stickman_clips.json").
// `error`, when given, receives what was wrong with the folder's file.
std::shared_ptr<const ClipLibrary> clip_library_asset(World& world, std::string_view file,
                                                      std::string* error = nullptr);
// The controller's clip files are read through clip_library_asset; its
// behaviour types come from the world's AnimationService.
std::shared_ptr<const AnimatorController> controller_asset(World& world, std::string_view file,
                                                           std::string* error = nullptr);

}  // namespace engine
