#include "content/tuning/tuning_data.h"

#include <algorithm>
#include <cmath>

namespace content {

kravok::DamageObject read_attack_record(engine::DataReader r,
                                        std::span<const std::string_view> triggers,
                                        bool trigger_optional) {
    kravok::DamageObject d;
    d.animTrigger = r.string("animTrigger");
    const bool known = std::find(triggers.begin(), triggers.end(), d.animTrigger) != triggers.end();
    if (r.ok() && !known && !(trigger_optional && d.animTrigger.empty())) {
        std::string names;
        for (std::string_view t : triggers) names += (names.empty() ? "" : ", ") + std::string(t);
        r.fail("animTrigger", "expected one of the attack triggers " + names);
    }
    if (r.ok() && !r.has("damage")) r.fail("damage", "missing");
    read_range(r, "damage", 0, 1000, d.damage);
    if (r.ok() && !r.has("duration")) r.fail("duration", "missing");
    read_range(r, "duration", 0.05, 10, d.duration);
    read_range(r, "comboResetTime", 0, 10, d.comboResetTime);
    d.hitSFX = r.string("hitSFX", d.hitSFX);
    d.knockDown = r.boolean("knockDown", d.knockDown);
    d.slowMotionEffect = r.boolean("slowMotionEffect", d.slowMotionEffect);
    d.DefenceOverride = r.boolean("DefenceOverride", d.DefenceOverride);
    d.isGroundAttack = r.boolean("isGroundAttack", d.isGroundAttack);
    read_range(r, "CollSize", 0, 10, d.CollSize);
    read_range(r, "collDistance", 0, 10, d.collDistance);
    read_range(r, "collHeight", 0, 10, d.collHeight);
    return d;
}

kravok::DamageObject attack_record(const char* trigger, int damage, float duration, const char* sfx,
                                   float size, float reach, float height) {
    kravok::DamageObject d;
    d.animTrigger = trigger;
    d.damage = damage;
    d.duration = duration;
    d.hitSFX = sfx;
    d.CollSize = size;
    d.collDistance = reach;
    d.collHeight = height;
    return d;
}

void read_color(engine::DataReader& r, std::string_view field, engine::Color& value) {
    if (!r.has(field)) return;
    const std::vector<double> c = r.numbers(field);
    const bool valid = c.size() == 3 && std::all_of(c.begin(), c.end(), [](double v) {
                           return std::isfinite(v) && v >= 0 && v <= 1;
                       });
    if (valid) {
        value = engine::Color(static_cast<float>(c[0]), static_cast<float>(c[1]),
                              static_cast<float>(c[2]));
    } else if (r.ok()) {
        r.fail(field, "expected three numbers from 0 to 1 (red, green, blue)");
    }
}

}  // namespace content
