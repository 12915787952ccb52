#pragma once

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace std::chrono_literals;

/// From this second on, early in 2038, the wall clock's seconds no longer fit in 31 bits.
constexpr std::int64_t FIRST_SECOND_BEYOND_31_BITS = 2'147'483'648;
/// 1 June 2039.
constexpr std::int64_t SECOND_IN_2039 = 2'190'499'200;

/// A headless device with the baked resources and an empty writable folder. A test fails if it ends with a logged
/// error that it has not taken, or leaves a reference-counted object alive.
class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    ~DeviceTest() override;

    /// Files in the writable folder.
    std::string pathOf(const std::string& name) const { return folder_ / name; }
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;
    /// Everything in the writable folder, and in the folders in it, by its path there: a file's bytes, or what else it
    /// is.
    std::map<std::string, std::string> listFolder() const;
    /// Writes a picture of one colour into the writable folder, and gives its path.
    std::string makePicture(const std::string& name, int width, int height, engine::Color4B color) const;

    /// Sets the wall clock to that second.
    void setClock(std::int64_t second) { device.moveClock(static_cast<double>(second - device.getWallClock())); }
    /// The errors that were logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    /// Saves the frame as <name>.png in the folder that VELLOMIRIA_SCREENSHOTS names, if it is set.
    void screenshot(const std::string& name);

private:
    std::filesystem::path folder_;
    std::vector<std::string> errors_;
    std::size_t liveObjectsBefore_;

protected:
    engine::HeadlessPlatform device;
    engine::Player player{device};
};

/// An engine that runs one empty scene of 720 x 1280 points, for trying nodes out.
class EngineTest : public DeviceTest {
protected:
    EngineTest();

    engine::Node& scene() const;

    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        T* node = engine::make<T>(std::forward<Arguments>(arguments)...);
        scene().addChild(node);
        return node;
    }
};

/// Sets a build switch, or any other global, until the end of the scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), before_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = before_; }

private:
    T& variable_;
    T before_;
};
