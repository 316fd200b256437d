// The boot scene as a run starts: the sounds every level needs are made
// behind the progress bar, not in the first frame and not when a level
// opens.
#include "content/scenes/boot_scene.h"

#include <gtest/gtest.h>

#include "content/sound/clip_bank_warm_up.h"
#include "content/sound/combat_sounds.h"
#include "progress/scene_names.h"
#include "support/app_world.h"

namespace {

TEST(BootScene, MakesTheSoundBankBehindTheProgressBar) {
    testing_support::AppWorld app;
    engine::World& world = app.world();
    app.load(kravok::scene::boot);
    world.step(testing_support::kFrame);
    EXPECT_FALSE(world.resources().made(content::kCombatClipsAsset)) << "not in the first frame";
    app.world().run_frames(content::ClipBankWarmUp::kFramesBefore + 1);
    EXPECT_TRUE(world.resources().made(content::kCombatClipsAsset));
    EXPECT_EQ(world.find_object_of_type<content::ClipBankWarmUp>(), nullptr) << "its job done";
    EXPECT_EQ(world.scenes().active_name(), kravok::scene::boot) << "while the boot still shows";
}

}  // namespace
