/*
 * Calls static Java methods by name and signature. `call` checks the arguments against the
 * signature and gets the thread's environment; `callIn` then finds the method, converts the
 * arguments, invokes it and converts the result. A failure at any step is logged and gives
 * nothing, while a void method that succeeds gives an empty Value. Java exceptions are cleared
 * here, so that none stays pending for the next use of the environment.
 */
#include "platform/java/JavaHost.h"

#include "engine/base/Log.h"
#include "platform/java/JavaSignature.h"
#include "platform/java/JavaText.h"

namespace engine {
namespace {

/// Besides the arguments: the class, the result, and an exception with its class and its description.
constexpr jint OTHER_LOCAL_REFERENCES = 5;

// The class is a local reference, so this must not be kept beyond the LocalFrame in which it was
// found.
struct MethodInfo {
    JNIEnv& env;
    jclass classId;
    jmethodID methodId;
};

/// Deletes every local reference that is made while it lives.
class LocalFrame {
public:
    // A push that fails opens no frame, so there is none to pop, and it leaves an exception
    // pending, which `callIn` checks for.
    LocalFrame(JNIEnv& env, jint capacity) : env_(env), isOpen_(env.PushLocalFrame(capacity) == JNI_OK) {}
    // A copy would pop a second frame, one that belongs to somebody else.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (isOpen_)
            env_.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& env_;
    bool isOpen_;
};

/// A thread that ends while it is attached keeps the machine from ever exiting.
void detachWhenThreadEnds(JavaVM& machine) {
    struct Attachment {
        JavaVM& machine;
        ~Attachment() { machine.DetachCurrentThread(); }
    };
    // Made once per thread, the first time that the thread gets here; its destructor runs when the
    // thread ends.
    thread_local const Attachment attachment{machine};
}

void logLink(const std::string& line) {
    logDebug("[NativeLink] %s", line.c_str());
}

JNIEnv* getNativeLinkJNIEnv(JavaVM& machine) {
    void* env = nullptr;
    const bool wasAttached = machine.GetEnv(&env, JNI_VERSION_1_4) == JNI_OK;
    if (!wasAttached)
        logLink("Failed to get the environment using GetEnv()");
    // For a thread that is already attached, this changes nothing and gives the same environment.
    if (machine.AttachCurrentThread(&env, nullptr) != JNI_OK) {
        logLink("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    // Only a thread that was attached here is detached at its end. One that was attached before
    // belongs to the machine or to other code, which still needs it.
    if (!wasAttached)
        detachWhenThreadEnds(machine);
    return static_cast<JNIEnv*>(env);
}

jclass getNativeLinkClassID(JNIEnv& env, const char* className) {
    const std::string path = format("%s/%s", VELLOMIRIA_JAVA_PACKAGE_PATH, className);
    const jclass classId = env.FindClass(path.c_str());
    if (classId == nullptr) {
        // A failed lookup leaves an exception pending, and hardly any JNI function may be called
        // until it is cleared.
        env.ExceptionClear();
        logLink("Failed to find class of " + path);
    }
    return classId;
}

std::optional<MethodInfo> getNativeLinkMethodInfo(JNIEnv& env, const HostMethod& method) {
    const jclass classId = getNativeLinkClassID(env, method.className);
    if (classId == nullptr)
        return std::nullopt;
    const jmethodID methodId = env.GetStaticMethodID(classId, method.name, method.signature);
    if (methodId == nullptr) {
        env.ExceptionClear();
        logLink(format("Failed to find static method id of %s", method.name));
        return std::nullopt;
    }
    return MethodInfo{env, classId, methodId};
}

std::string describe(JNIEnv& env, jthrowable exception) {
    // If `toString` is not found or throws itself, an exception is pending again, and the check
    // below settles for a general text.
    const jmethodID toString = env.GetMethodID(env.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const jobject text = toString != nullptr ? env.CallObjectMethod(exception, toString) : nullptr;
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return "an exception";
    }
    return fromJavaText(env, static_cast<jstring>(text));
}

/// Logs and clears the pending exception, if there is one.
bool hasThrown(JNIEnv& env, const HostMethod& method) {
    if (!env.ExceptionCheck())
        return false;
    const jthrowable exception = env.ExceptionOccurred();
    // Cleared before `describe`, which calls into Java and could not do so with an exception
    // pending. The reference fetched above keeps the exception itself reachable.
    env.ExceptionClear();
    logError("%s.%s threw %s", method.className, method.name, describe(env, exception).c_str());
    return true;
}

jvalue toJava(JNIEnv& env, JavaType type, const Value& value) {
    switch (type) {
    case JavaType::Boolean:
        return {.z = value.asBool()};
    case JavaType::Int:
        return {.i = value.asInt()};
    case JavaType::Float:
        return {.f = value.asFloat()};
    case JavaType::String:
        // The Java string is a new local reference; the frame opened in `callIn` has room for one
        // per argument and releases them all.
        return {.l = toJavaText(env, value.asString())};
    case JavaType::Void:
        break;
    }
    return {};
}

/// The result means nothing if an exception is pending afterwards.
Value invoke(const MethodInfo& method, JavaType resultType, const jvalue* arguments) {
    const auto& [env, classId, methodId] = method;
    switch (resultType) {
    case JavaType::Boolean:
        return env.CallStaticBooleanMethodA(classId, methodId, arguments) == JNI_TRUE;
    case JavaType::Int:
        return env.CallStaticIntMethodA(classId, methodId, arguments);
    case JavaType::Float:
        return double{env.CallStaticFloatMethodA(classId, methodId, arguments)};
    case JavaType::String: {
        const jobject text = env.CallStaticObjectMethodA(classId, methodId, arguments);
        // After an exception the returned reference has no meaning, so it is not read.
        return env.ExceptionCheck() ? Value() : fromJavaText(env, static_cast<jstring>(text));
    }
    case JavaType::Void:
        env.CallStaticVoidMethodA(classId, methodId, arguments);
        break;
    }
    return {};
}

std::optional<Value> callIn(JNIEnv& env, const HostMethod& method, const JavaSignature& signature,
                            const ValueVector& arguments) {
    // Two arguments ask for room for 7 references. The frame matters most on native threads that
    // stay attached, where local references would otherwise pile up until the thread is detached.
    const LocalFrame frame(env, static_cast<jint>(arguments.size()) + OTHER_LOCAL_REFERENCES);
    // This catches a frame that could not be opened, as well as an exception that was pending
    // before the call; no lookup may start with either.
    const auto info = hasThrown(env, method) ? std::nullopt : getNativeLinkMethodInfo(env, method);
    if (!info)
        return std::nullopt;
    std::vector<jvalue> values;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // The index fits the parameters too, because `call` has compared the two sizes.
        values.push_back(toJava(env, signature.parameters[index], arguments[index]));
        // Making a Java string can throw, for example when memory runs out, and neither the next
        // conversion nor the call may run then.
        if (hasThrown(env, method))
            return std::nullopt;
    }
    const Value result = invoke(*info, signature.result, values.data());
    return hasThrown(env, method) ? std::nullopt : std::optional(result);
}

}

std::optional<Value> JavaHost::call(const HostMethod& method, const ValueVector& arguments) {
    const auto signature = JavaSignature::parse(method.signature);
    // The count has to match, as Java reads one value for each parameter in the signature and
    // cannot tell how many were passed.
    if (!signature || signature->parameters.size() != arguments.size()) {
        logError("Cannot call %s.%s%s with %zu arguments", method.className, method.name, method.signature,
                 arguments.size());
        return std::nullopt;
    }
    JNIEnv* env = getNativeLinkJNIEnv(machine_);
    return env != nullptr ? callIn(*env, method, *signature, arguments) : std::nullopt;
}

}
