// Named messages to an object's components, upwards, and required receivers.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::CallLog;
using testing_support::TestWorld;

class Listener : public engine::Component {
  public:
    // Has to be set before any message arrives, because the handlers use it without a check.
    CallLog* log = nullptr;
    std::string tag;
    // Ties each message name to a member function. The member's parameter decides which argument
    // the message accepts.
    static void register_messages(engine::MessageTable& t) {
        t.on("Death", &Listener::Death);
        t.on("game_ended", &Listener::game_ended);
        t.on("start_loading", &Listener::start_loading);
        t.on("Shake", &Listener::Shake);
        t.on("Target", &Listener::Target);
    }
    void Death() { log->add(tag + ".Death"); }
    void game_ended(bool won) { log->add(tag + ".game_ended:" + (won ? "won" : "lost")); }
    void start_loading(const std::string& scene) { log->add(tag + ".start_loading:" + scene); }
    // Logs tenths as a whole number to keep the text simple: 0.5 becomes 5 and 2 becomes 20.
    void Shake(float f) { log->add(tag + ".Shake:" + std::to_string(static_cast<int>(f * 10))); }
    void Target(engine::GameObject* o) { log->add(tag + ".Target:" + (o ? o->name() : "none")); }
};

// A class that answers nothing.
class Silent : public engine::Component {};

// A root with one listener and a child with two. The Silent component between the child's two
// shows that a message carries on past a component that does not answer. The log is declared
// before the world, so it outlives the listeners pointing to it.
struct Scene {
    CallLog log;
    TestWorld world;
    engine::GameObject* root;
    engine::GameObject* child;
    Scene() {
        root = &world.create_object("root");
        child = &world.create_object("child", &root->transform());
        add(*root, "root");
        add(*child, "child1");
        child->add_component<Silent>();
        add(*child, "child2");
    }
    void add(engine::GameObject& o, std::string tag) {
        auto& l = o.add_component<Listener>();
        l.log = &log;
        l.tag = std::move(tag);
    }
};

TEST(Messages, EveryComponentOfTheObjectAnswersWithItsArgument) {
    struct Case {
        std::string name;
        engine::MessageArg arg;
        std::string expected;
    };
    Scene s;
    const Case cases[] = {
        {"Death", {}, "child1.Death,child2.Death"},
        {"game_ended", true, "child1.game_ended:won,child2.game_ended:won"},
        {"start_loading", std::string("main_menu"),
         "child1.start_loading:main_menu,child2.start_loading:main_menu"},
        {"Shake", 0.5f, "child1.Shake:5,child2.Shake:5"},
        {"Shake", 2, "child1.Shake:20,child2.Shake:20"},  // whole numbers widen
        {"Target", engine::Ref<engine::GameObject>(s.root),
         "child1.Target:root,child2.Target:root"},
    };
    for (const Case& c : cases) {
        s.log.clear();
        // True means that some component had a handler. The root's listener must stay quiet, since
        // a plain send does not leave the object.
        EXPECT_TRUE(s.child->send_message(c.name, c.arg));
        EXPECT_EQ(s.log.joined(), c.expected) << c.name;
    }
}

TEST(Messages, UpwardsReachesEveryParent) {
    Scene s;
    // The object's own components answer first, then those of its parent.
    s.child->send_message_upwards("Death");
    EXPECT_EQ(s.log.joined(), "child1.Death,child2.Death,root.Death");
}

TEST(Messages, ReceiverIsOptionalUnlessRequired) {
    Scene s;
    engine::LogCapture logs;
    EXPECT_FALSE(s.child->send_message("NoSuchOperation"));
    EXPECT_EQ(logs.count(engine::LogLevel::Error, "NoSuchOperation"), 0);
    // The result is false either way; requiring a receiver only adds the logged error.
    EXPECT_FALSE(s.child->send_message("NoSuchOperation", {}, engine::Receiver::Required));
    EXPECT_EQ(logs.count(engine::LogLevel::Error, "SendMessage NoSuchOperation has no receiver"),
              1);
}

TEST(Messages, WrongArgumentTypeIsLoggedNotCalled) {
    Scene s;
    engine::LogCapture logs;
    // The result is still true, because receivers for the name exist even though none of them
    // could be called.
    EXPECT_TRUE(s.child->send_message("game_ended", std::string("yes")));
    EXPECT_TRUE(s.log.entries.empty());
    EXPECT_EQ(
        logs.count(engine::LogLevel::Error, "'game_ended' cannot take an argument of type string"),
        2);
}

TEST(Messages, DestroyedComponentsDoNotAnswer) {
    Scene s;
    auto listeners = s.child->get_components<Listener>();
    // listeners[0] is child1, the first one added. No frame runs before the message, so the
    // destroyed component has to fall silent at once.
    s.world.destroy(listeners[0]);
    s.child->send_message("Death");
    EXPECT_EQ(s.log.joined(), "child2.Death");
}

TEST(Messages, HandlerThatDestroysTheObjectStopsNothingElse) {
    CallLog log;
    TestWorld world;
    struct Suicidal : engine::Component {
        CallLog* log;
        static void register_messages(engine::MessageTable& t) { t.on("Death", &Suicidal::Death); }
        void Death() {
            log->add("suicidal");
            // Destroys the object while send_message is still going through its components, so the
            // rest of that pass must work on an object already marked as gone.
            world().destroy(&game_object());
        }
    };
    auto& o = world.create_object("o");
    o.add_component<Suicidal>().log = &log;
    auto& l = o.add_component<Listener>();
    l.log = &log;
    l.tag = "after";
    o.send_message("Death");
    // The object is gone, so its second component no longer answers.
    EXPECT_EQ(log.joined(), "suicidal");
    // o may still be read here because a destroyed object's memory stays until the end of the
    // frame. After the step below the reference must not be used.
    EXPECT_FALSE(o.alive());
    world.step(testing_support::kFrame);
    EXPECT_EQ(world.object_count(), 0u);
}

}  // namespace
