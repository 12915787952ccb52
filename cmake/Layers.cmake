# Includes run one way: Classes -> engine <- platform. The project's root is on no include path, so a layer sees only
# the layers that it links.

# Lets the users of `target` write #include "<folder>/...", and nothing else of the root.
function(publish_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# SDL's headers lie on the system's include path. All of them include SDL_stdinc.h, where this macro stops the build.
function(forbid_sdl target)
    target_compile_definitions(${target} PRIVATE SDL_bool=@only_the_platform_may_include_SDL)
endfunction()

# Every source under the given folders of the current one.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
