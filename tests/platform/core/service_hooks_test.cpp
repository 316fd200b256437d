// The world calls each service's hooks in the order the services were
// added, at their places in the frame, and only the hooks a service class
// overrides, also through a base class.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/service.h"
#include "support/test_world.h"

namespace {

using testing_support::CallLog;
using testing_support::TestWorld;

// Writes "<tag>.<hook>" for every hook the world calls.
class EveryHook : public engine::Service {
  public:
    EveryHook(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void begin_frame(engine::World&) override { log_.add(tag_ + ".begin"); }
    void physics_step(engine::World&, float) override { log_.add(tag_ + ".physics"); }
    void animate(engine::World&, float) override { log_.add(tag_ + ".animate"); }
    void draw(engine::World&) override { log_.add(tag_ + ".draw"); }
    void begin_gui(engine::World&) override { log_.add(tag_ + ".begin_gui"); }
    void end_gui(engine::World&) override { log_.add(tag_ + ".end_gui"); }
    void end_frame(engine::World&) override { log_.add(tag_ + ".end"); }

  private:
    CallLog& log_;
    std::string tag_;
};

// Overrides nothing itself: its base's hooks are its own.
class InheritsEveryHook : public EveryHook {
  public:
    using EveryHook::EveryHook;
};

class DrawsOnly : public engine::Service {
  public:
    explicit DrawsOnly(CallLog& log) : log_(log) {}
    void draw(engine::World&) override { log_.add("draws.draw"); }

  private:
    CallLog& log_;
};

class Idle : public engine::Service {};

TEST(ServiceHooks, EachHookInTheFramesOrderForTheServicesThatHaveIt) {
    CallLog log;
    TestWorld world;
    world.add_service<EveryHook>(log, "a");
    world.add_service<Idle>();
    world.add_service<DrawsOnly>(log);
    world.add_service<InheritsEveryHook>(log, "b");
    world.step(0.02f);  // exactly one physics step
    EXPECT_EQ(log.joined(),
              "a.begin,b.begin,a.physics,b.physics,a.animate,b.animate,a.draw,draws.draw,b.draw,"
              "a.begin_gui,b.begin_gui,a.end_gui,b.end_gui,a.end,b.end");
}

}  // namespace
