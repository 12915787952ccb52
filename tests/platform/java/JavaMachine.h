#pragma once

#include <jni.h>

#include <array>
#include <cstdlib>
#include <string>

/// The one Java machine of the process, which checks every JNI call. It is started on first use and never ends.
inline JavaVM& javaMachine() {
    static JavaVM* const started = [] {
        std::string checks = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=" PROBE_JAR;
        std::array options{JavaVMOption{checks.data(), nullptr}, JavaVMOption{classPath.data(), nullptr}};
        JavaVMInitArgs settings{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&machine, &env, &settings) != JNI_OK)
            std::abort();
        return machine;
    }();
    return *started;
}
