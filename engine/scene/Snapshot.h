#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

class Node;

/// Draws a node and all under it off screen, one pixel a point. `area` is in the coordinates of the node's parent.
Image snapshot(Node& node, const Rect& area);

}
