/*
 * Answers calls with the results set by name and logs those that count as made.
 */
#include "platform/headless/RecordingHost.h"

namespace engine {

std::optional<Value> RecordingHost::call(const HostMethod& method, const ValueVector& arguments) {
    const auto scripted = results_.find(method.name);
    // A name that was never set gives an empty Value and is logged; one set to nothing gives
    // nothing and leaves no trace in the calls.
    std::optional<Value> result = scripted != results_.end() ? scripted->second : Value();
    if (result)
        calls_.push_back({method.className, method.name, method.signature, arguments});
    return result;
}

std::vector<std::string> RecordingHost::getTextsSentTo(const std::string& name) const {
    std::vector<std::string> texts;
    for (const Call& call : calls_)
        if (call.name == name)
            texts.push_back(call.arguments.empty() ? "" : call.arguments.front().asString());
    return texts;
}

}
