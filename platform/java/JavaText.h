#pragma once

// Text between the game's UTF-8 and Java's UTF-16. JNI's own "UTF" functions will not do: their encoding is a modified
// one, which has no four-byte characters. Whatever is malformed becomes U+FFFD.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

/// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJavaText(JNIEnv& env, std::string_view text);
/// Null gives an empty text.
std::string fromJavaText(JNIEnv& env, jstring text);

}
