# The Java side of the bridge.

set(VELLOMIRIA_JAVA_PACKAGE "org.vellomiria.game" CACHE STRING "The package of the activity that hosts the library")

find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all)

# Builds <name>.jar, whose main class is <name>, from sources (*.java.in) that name their package by the setting above.
# INCLUDE_JARS names the jars that they use.
function(add_activity_jar name)
    cmake_parse_arguments(PARSE_ARGV 1 jar "" "" INCLUDE_JARS)
    foreach(template IN LISTS jar_UNPARSED_ARGUMENTS)
        cmake_path(GET template STEM LAST_ONLY source)
        configure_file(${template} ${source} @ONLY)
        list(APPEND java_sources ${CMAKE_CURRENT_BINARY_DIR}/${source})
    endforeach()
    add_jar(${name} ${java_sources} INCLUDE_JARS ${jar_INCLUDE_JARS}
        ENTRY_POINT ${VELLOMIRIA_JAVA_PACKAGE}.${name} OUTPUT_DIR ${PROJECT_BINARY_DIR})
endfunction()
