// The native methods of the Java classes. Java may call a callback on any thread, so each one only hands its arguments
// over to the game.

#include "platform/desktop/RunGame.h"
#include "platform/java/JavaHost.h"
#include "platform/java/JavaText.h"

// JNI finds a native method by a name that spells out its package, which is a build setting: hence the macros.
#define PASTE_NAME(package, javaClass, method) Java_##package##_##javaClass##_##method
#define EXPAND_NAME(package, javaClass, method) PASTE_NAME(package, javaClass, method)
#define NATIVE_METHOD(javaClass, method) JNICALL EXPAND_NAME(VELLOMIRIA_JAVA_PACKAGE_MANGLED, javaClass, method)

using namespace engine;

extern "C" {

JNIEXPORT jint NATIVE_METHOD(AppActivity, runGame)(JNIEnv* env, jclass, jobjectArray javaArguments) {
    std::vector<std::string> arguments;
    for (jsize index = 0; index < env->GetArrayLength(javaArguments); ++index) {
        const jobject argument = env->GetObjectArrayElement(javaArguments, index);
        arguments.push_back(fromJavaText(*env, static_cast<jstring>(argument)));
        env->DeleteLocalRef(argument);
    }
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    JavaHost host(*machine);
    return runGame(arguments, host);
}

JNIEXPORT void NATIVE_METHOD(AppActivity, VrkCallC)(JNIEnv*, jclass, jint code) {
    deliverHostCallback("VrkCallC", {code});
}
}
