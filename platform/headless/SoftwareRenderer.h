#pragma once

#include "engine/ports/Renderer.h"

namespace engine {

/// Draws on the processor, and only when an image is asked for.
class SoftwareRenderer final : public Renderer {
public:
    Handle<Texture> createTexture(const Image& image) override;
    void present(const DrawList&) override {}
    Image drawToImage(const DrawList& list, int width, int height) override;

    /// How many times pixels have been handed over, to make a texture or to change one.
    int getUploadCount() const { return uploads_; }

private:
    int uploads_ = 0;
};

}
