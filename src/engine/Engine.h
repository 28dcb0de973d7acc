#pragma once

// The object model in one include. Services (physics, drawing, sound...) have their own headers.

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/RunState.h"
#include "engine/events/BoundEvent.h"
#include "engine/events/Event.h"
#include "engine/frame/Time.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/objects/Layers.h"
#include "engine/objects/Objects.h"
#include "engine/types/TypeBuilder.h"
