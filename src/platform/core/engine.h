#pragma once
// What game code includes to be a component: the object model, the world,
// sequences, messages, resources, logging and the maths.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/math/bounds.h"
#include "platform/core/math/color.h"
#include "platform/core/math/mat4.h"
#include "platform/core/math/quat.h"
#include "platform/core/math/vec.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/core/shared_state.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
