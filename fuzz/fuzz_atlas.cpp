// Atlases: the frames of an atlas that is taken lie within its texture, and each can be loaded by its name.

#include "MemoryFileSystem.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/png/Png.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* ATLAS = "atlas.plist";
constexpr int TEXTURE_SIDE = 512;

struct World {
    engine::HeadlessPlatform platform{{.resourcePath = "/fuzz/", .writablePath = "/fuzz/saves/"}};
    MemoryFileSystem* files = nullptr;
    std::string picture;

    World() {
        const std::string path = std::filesystem::temp_directory_path() / "fuzz_atlas_texture.png";
        engine::savePng(engine::Image::filled(TEXTURE_SIDE, TEXTURE_SIDE, {1, 2, 3, 255}), path);
        picture = (std::stringstream() << std::ifstream(path).rdbuf()).str();
        std::filesystem::remove(path);
        auto memory = std::make_unique<MemoryFileSystem>();
        memory->others = picture;
        files = memory.get();
        platform.setFileSystem(std::move(memory));
    }
};

World* world = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world = new World;
    return 0;
}

// Every file but the atlas is the one picture, whatever its name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string atlas(reinterpret_cast<const char*>(data), size);
    world->files->files = {{std::string("/fuzz/") + ATLAS, atlas}};

    engine::Files files(world->platform);
    engine::TextureCache textures(world->platform, files);
    engine::SpriteFrameCache frames(files, textures);
    if (!frames.addAtlas(ATLAS))
        return 0;
    const engine::Rect whole{0, 0, TEXTURE_SIDE, TEXTURE_SIDE};
    // An atlas without frames is taken too, and holds none.
    const engine::Value entries(engine::parsePropertyList(atlas).value_or(engine::ValueMap{}));
    for (const auto& [name, entry] : entries.at("frames").asMap()) {
        const engine::Handle<engine::SpriteFrame> frame = frames.load(name, engine::PictureSource::Atlas);
        if (!frame || !whole.contains(frame->texels))
            std::abort();
    }
    frames.removeAtlas(ATLAS);
    return 0;
}
