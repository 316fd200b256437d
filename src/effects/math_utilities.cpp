/*
 * Shapes a blend value with a quarter sine, a quarter cosine or a cubic and passes it to the
 * engine's lerp. At value 0.5 the factors are about 0.707, 0.293 and 0.5.
 */
#include "effects/math_utilities.h"

#include <cmath>

#include "platform/core/math/vec.h"

namespace kravok {

float MathUtilities::Sinerp(float start, float end, float value) {
    return engine::lerp(start, end, std::sin(value * engine::kPi * 0.5f));
}

float MathUtilities::Coserp(float start, float end, float value) {
    return engine::lerp(start, end, 1.0f - std::cos(value * engine::kPi * 0.5f));
}

float MathUtilities::CoSinLerp(float start, float end, float value) {
    return engine::lerp(start, end, value * value * (3.0f - 2.0f * value));
}

}  // namespace kravok
