#include "combat/camera/cam_shake.h"

namespace kravok {

void CamShake::register_messages(engine::MessageTable& t) {
    t.on("Shake", &CamShake::Shake);
}

void CamShake::Shake(float intensity) {
    start_sequence(DoShake(intensity), "DoShake");
}

int CamShake::getRandomValue() {
    return world().random().range(0, 2) == 0 ? -1 : 1;
}

engine::Sequence CamShake::DoShake(float intensity) {
    const engine::Vec3 flip{static_cast<float>(getRandomValue()),
                            static_cast<float>(getRandomValue()),
                            static_cast<float>(getRandomValue())};
    const float scale = intensity * multiplier;
    float t = 0;
    // t runs 0 -> 1 over `time` seconds but the loop stops once t reaches
    // `time`: with the usual 0.5 s the shake lasts a quarter second on the
    // first half of each curve, which is how the curves were drawn.
    while (t < time) {
        engine::Vec3 offset{camShakeX.evaluate(t) * scale, camShakeY.evaluate(t) * scale,
                            camShakeZ.evaluate(t) * scale};
        if (randomize) offset = {offset.x * flip.x, offset.y * flip.y, offset.z * flip.z};
        transform().set_local_position(offset);
        // A shake of no length would never advance.
        if (time <= 0) break;
        t += world().time().delta_time() / time;
        co_await engine::next_frame();
    }
    transform().set_local_position({});
}

}  // namespace kravok
