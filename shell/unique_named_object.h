// Marker: the object's name identifies it among the loaded scenes.
#pragma once

#include "engine/core/component.h"

class UniqueNamedObject : public engine::Component {};
