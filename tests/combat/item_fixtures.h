#pragma once
// Small pieces the wave and item tests build their scenes from: a fighter
// stand-in, enemies that record the hits they take, and templates of plain
// tagged objects.

#include <string>
#include <vector>

#include "combat/units/i_damagable.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace item_fixtures {

using engine::Vec3;

inline engine::Physics& physics_of(engine::World& world) {
    if (auto* p = world.service<engine::Physics>()) return *p;
    return world.add_service<engine::Physics>();
}

// Takes hits through the damage interface and counts them.
class HitRecorder : public engine::Component, public kravok::IDamagable {
  public:
    int hits = 0;
    int last_damage = 0;
    void Hit(kravok::DamageObject& d) override {
        ++hits;
        last_damage = d.damage;
    }
};

// Hears the pickup messages a fighter gets.
class OfferListener : public engine::Component {
  public:
    std::vector<std::string> heard;
    static void register_messages(engine::MessageTable& t) {
        t.on("ItemInRange", &OfferListener::ItemInRange);
        t.on("ItemOutOfRange", &OfferListener::ItemOutOfRange);
    }
    void ItemInRange(engine::GameObject*) { heard.push_back("in"); }
    void ItemOutOfRange(engine::GameObject*) { heard.push_back("out"); }
};

// An upright unit with a kinematic capsule body, so it stays where a test
// puts it.
inline engine::GameObject& add_unit(engine::World& world, const std::string& name,
                                    const std::string& tag, Vec3 feet) {
    engine::GameObject& o = world.create_object(name);
    o.set_tag(tag);
    o.set_layer(tag == "Player" ? engine::layer::Player : engine::layer::Enemy);
    o.transform().set_position(feet);
    auto& body = o.add_component<engine::Rigidbody>();
    body.set_is_kinematic(true);
    auto& capsule = o.add_component<engine::CapsuleCollider>();
    capsule.set_radius(0.3f);
    capsule.set_height(1.8f);
    capsule.set_center({0, 0.9f, 0});
    return o;
}

// A template of an empty object with a tag (and, when asked, a body).
inline engine::Template tagged_template(const std::string& name, const std::string& tag,
                                        bool with_body = false) {
    return engine::Template(name, [name, tag, with_body](engine::World& w) -> engine::GameObject& {
        engine::GameObject& o = w.create_object(name);
        o.set_tag(tag);
        if (with_body) o.add_component<engine::Rigidbody>().set_use_gravity(false);
        return o;
    });
}

inline int count_named(engine::World& world, const std::string& name) {
    int n = 0;
    for (engine::GameObject* o : world.root_objects()) n += o->name() == name ? 1 : 0;
    return n;
}

}  // namespace item_fixtures
