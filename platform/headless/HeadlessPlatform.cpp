/*
 * Stands in for a device: time moves only through `moveClock`, and opened addresses and message
 * boxes go into lists. `wake` and `sleepUntilWoken` share a flag under a mutex, so that one thread
 * can wait for another.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/time/Job.h"
#include "platform/png/Png.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/sdl/SystemFonts.h"

namespace engine {

namespace {
/// 2025-01-01, 12:00 UTC.
constexpr std::int64_t FIRST_SECOND = 1'735'732'800;
}

HeadlessPlatform::HeadlessPlatform(Settings settings)
    : settings_(std::move(settings)), fonts_(createFontSource()),
      fileSystem_(std::make_unique<PosixFileSystem>(PosixFileSystem::Syncing::Off)), seeds_(settings_.seed) {}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::openWindow(const std::string&, const ContextAttributes&) {
    return true;
}

std::optional<Image> HeadlessPlatform::decodeImage(std::string_view bytes) {
    return decodePng(bytes);
}

std::int64_t HeadlessPlatform::getWallClock() const {
    // Sixty steps of 1/60 may add up to just under 1; the tolerance lets the second count as full
    // all the same.
    return FIRST_SECOND + wholeSeconds_ + static_cast<std::int64_t>(std::floor(fraction_ + TIME_TOLERANCE));
}

void HeadlessPlatform::moveClock(double seconds) {
    fraction_ += seconds;
    // Rounding down keeps the fraction from 0 up to 1, also when going backwards: 0.2 moved by
    // -0.5 gives -0.3, which becomes -1 whole second and 0.7.
    const double whole = std::floor(fraction_);
    wholeSeconds_ += static_cast<std::int64_t>(whole);
    fraction_ -= whole;
}

void HeadlessPlatform::wake() {
    const std::scoped_lock lock(wakeMutex_);
    woken_ = true;
    wakeSignal_.notify_one();
}

bool HeadlessPlatform::sleepUntilWoken(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(wakeMutex_);
    // The flag is taken and cleared under the lock, so a `wake` that came before the wait is not
    // lost, and several of them count as one.
    return wakeSignal_.wait_until(lock, deadline, [this] { return std::exchange(woken_, false); });
}

bool HeadlessPlatform::openUrl(const std::string& address) {
    openedUrls_.push_back(address);
    return true;
}

void HeadlessPlatform::showMessageBox(const std::string& title, const std::string& text) {
    messageBoxes_.push_back({title, text});
}

void HeadlessPlatform::setFileSystem(std::unique_ptr<FileSystem> fileSystem) {
    fileSystem_ = std::move(fileSystem);
}

void HeadlessPlatform::holdWritableFolder() {
    // Without it, the files are reached by their paths.
    static_cast<void>(fileSystem_->holdFolder(settings_.writablePath));
}

}
