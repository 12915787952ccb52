/*
 * Renders a node and its children into an image by recording them in a draw list of its own, which
 * the renderer then draws.
 */
#include "engine/scene/Snapshot.h"

#include "engine/Services.h"
#include "engine/graphics/DrawList.h"
#include "engine/ports/Platform.h"
#include "engine/ports/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

Image snapshot(Node& node, const Rect& area) {
    if (area.isEmpty())
        return {};
    const Size size{std::ceil(area.width), std::ceil(area.height)};
    DrawList list;
    list.reset(Rect::of(size), 1);
    // Turns y over, since image rows run downwards: area.y lands on the bottom edge and area.y +
    // size.height on row 0.
    node.visit(list, {{1, 0}, {0, -1}, {-area.x, area.y + size.height}});
    return platform().getRenderer().drawToImage(list, static_cast<int>(size.width), static_cast<int>(size.height));
}

}
