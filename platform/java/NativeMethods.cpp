// The native methods of the Java classes. Java may call a callback on any thread, so each one only hands its arguments
// over to the game.

#include "platform/desktop/RunGame.h"
#include "platform/java/JavaHost.h"
#include "platform/java/JavaText.h"

// JNI finds a native method by a name that spells out its package, which is a build setting: hence the macros.
#define PASTE_NAME(package, javaClass, method) Java_##package##_##javaClass##_##method
// The extra step is needed because ## pastes its operands unexpanded: without it the name would
// hold the word VELLOMIRIA_JAVA_PACKAGE_MANGLED and not the package that the macro stands for.
#define EXPAND_NAME(package, javaClass, method) PASTE_NAME(package, javaClass, method)
#define NATIVE_METHOD(javaClass, method) JNICALL EXPAND_NAME(VELLOMIRIA_JAVA_PACKAGE_MANGLED, javaClass, method)

using namespace engine;

extern "C" {

// The game runs inside this one call, and Java gets its result. The host lives in this stack
// frame, so nothing may use it after runGame returns.
JNIEXPORT jint NATIVE_METHOD(AppActivity, runGame)(JNIEnv* env, jclass, jobjectArray javaArguments) {
    std::vector<std::string> arguments;
    for (jsize index = 0; index < env->GetArrayLength(javaArguments); ++index) {
        const jobject argument = env->GetObjectArrayElement(javaArguments, index);
        arguments.push_back(fromJavaText(*env, static_cast<jstring>(argument)));
        // Local references otherwise last until this method returns, which is only after runGame
        // has, and each argument would hold one of them all that time.
        env->DeleteLocalRef(argument);
    }
    // A JNIEnv belongs to one thread, while the JavaVM serves all of them, so the host is given
    // the machine and can be called from any thread.
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    JavaHost host(*machine);
    return runGame(arguments, host);
}

JNIEXPORT void NATIVE_METHOD(AppActivity, VrkCallC)(JNIEnv*, jclass, jint code) {
    deliverHostCallback("VrkCallC", {code});
}

// Purchases.

JNIEXPORT void NATIVE_METHOD(AppActivity, inAppPurchaseCallback)(JNIEnv*, jclass, jint item, jint status) {
    deliverHostCallback("inAppPurchaseCallback", {item, status});
}

// The price is copied into a std::string here, because the jstring is a local reference, valid
// only during this call and on this thread. A null price arrives as an empty text.
JNIEXPORT void NATIVE_METHOD(AppActivity, inAppPurchasePriceCallback)(JNIEnv* env, jclass, jint item, jstring price) {
    deliverHostCallback("inAppPurchasePriceCallback", {item, fromJavaText(*env, price)});
}

JNIEXPORT void NATIVE_METHOD(AppActivity, inAppPurchaseRestoreCallback)(JNIEnv*, jclass, jint status) {
    deliverHostCallback("inAppPurchaseRestoreCallback", {status});
}

// Sharing.

JNIEXPORT void NATIVE_METHOD(AppActivity, onPostTwitterCompleted)(JNIEnv*, jclass) {
    deliverHostCallback("onPostTwitterCompleted");
}

JNIEXPORT void NATIVE_METHOD(AppActivity, onPostTwitterFailed)(JNIEnv*, jclass) {
    deliverHostCallback("onPostTwitterFailed");
}

// The advertising networks' modules.

#define AD_NEWS(javaClass, news)                                                                                       \
    JNIEXPORT void NATIVE_METHOD(javaClass, news)(JNIEnv*, jclass) {                                                   \
        deliverHostCallback(#javaClass "." #news);                                                                     \
    }
// The class name is part of the callback's name, as both modules report the same events: this line
// delivers "AdmobModule.onLoaded", while the other module's delivers "AdmobIsModule.onLoaded".
AD_NEWS(AdmobModule, onLoaded)
AD_NEWS(AdmobModule, onFailedToLoad)
AD_NEWS(AdmobModule, onOpened)
AD_NEWS(AdmobModule, onClosed)
AD_NEWS(AdmobModule, onLeftApplication)
AD_NEWS(AdmobIsModule, onLoaded)
AD_NEWS(AdmobIsModule, onFailedToLoad)
AD_NEWS(AdmobIsModule, onOpened)
AD_NEWS(AdmobIsModule, onClosed)
AD_NEWS(AdmobIsModule, onLeftApplication)
#undef AD_NEWS

JNIEXPORT void NATIVE_METHOD(UnityAdsModule, onMovieLoaded)(JNIEnv*, jclass) {
    deliverHostCallback("onMovieLoaded");
}

JNIEXPORT void NATIVE_METHOD(UnityAdsModule, onMovieCompleted)(JNIEnv*, jclass) {
    deliverHostCallback("onMovieCompleted");
}

JNIEXPORT void NATIVE_METHOD(UnityAdsModule, onMovieCancelled)(JNIEnv*, jclass) {
    deliverHostCallback("onMovieCancelled");
}

JNIEXPORT void NATIVE_METHOD(UnityAdsModule, onMovieEnabled)(JNIEnv*, jclass, jint enabled) {
    deliverHostCallback("onMovieEnabled", {enabled});
}
}
