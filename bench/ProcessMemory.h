#pragma once

#include <functional>

/// The memory of this process as the kernel counts it, in megabytes.
namespace memory {

double resident();
/// The highest that `resident` has been.
double peak();
/// Runs `work` in a child process, which starts as small as this one is now, and gives its peak. Call it before
/// starting any threads or SDL. Not a number when the child could not be started or gave nothing.
double peakOf(const std::function<void()>& work);

}
