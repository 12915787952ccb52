#pragma once

#include "engine/ports/Host.h"

#include <map>
#include <vector>

namespace engine {

/// A host that has every method, does nothing, and remembers the calls.
class RecordingHost final : public Host {
public:
    struct Call {
        std::string className;
        std::string name;
        std::string signature;
        ValueVector arguments;
    };

    std::optional<Value> call(const HostMethod& method, const ValueVector& arguments) override;

    /// What the method of that name gives from now on. Nothing makes it a missing method.
    void setResult(const std::string& name, std::optional<Value> result) { results_[name] = std::move(result); }
    const std::vector<Call>& getCalls() const { return calls_; }
    /// The first argument of each call of the method, as text.
    std::vector<std::string> getTextsSentTo(const std::string& name) const;

private:
    std::map<std::string, std::optional<Value>> results_;
    std::vector<Call> calls_;
};

}
