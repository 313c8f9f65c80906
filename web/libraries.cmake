# The libraries of the browser build under the desktop's target names: SDL2, SDL2_image,
# SDL2_ttf and FreeType as scripts/setup-web built them from Debian's sources, OpenAL from
# Emscripten itself, nlohmann's header-only JSON from Debian's package. Every object is built
# with browser threads (-pthread) and C++ exceptions, as the desktop build has them.
set(FORNO_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "Where scripts/setup-web installed the libraries")
foreach(lib SDL2_ttf SDL2_image freetype SDL2)
  if(NOT EXISTS ${FORNO_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "${FORNO_WEB_DEPS}/lib/lib${lib}.a is missing: run scripts/setup-web first")
  endif()
endforeach()
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp is missing: run scripts/setup")
endif()

# -sUSE_SDL=0: without Emscripten's built-in SDL 1, whose headers would be found before SDL2's.
# -mtail-call: the routines hand control from one coroutine to the next by tail calls (every
# browser of the last years runs them). Clang 14 finds the coroutine library only in its
# experimental place (engine/core/compat_coroutine.h), and says so once per file.
add_compile_options(-pthread -fexceptions -sUSE_SDL=0 -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions -sUSE_SDL=0)

add_library(forno_web_sdl INTERFACE)
target_include_directories(forno_web_sdl SYSTEM INTERFACE ${FORNO_WEB_DEPS}/include/SDL2)
# Linked in this order: each archive before the ones it calls.
target_link_libraries(forno_web_sdl INTERFACE ${FORNO_WEB_DEPS}/lib/libSDL2_ttf.a ${FORNO_WEB_DEPS}/lib/libSDL2_image.a
                                              ${FORNO_WEB_DEPS}/lib/libfreetype.a ${FORNO_WEB_DEPS}/lib/libSDL2.a)
add_library(PkgConfig::SDL2 ALIAS forno_web_sdl)

add_library(forno_web_openal INTERFACE)
target_link_options(forno_web_openal INTERFACE -lopenal)
add_library(PkgConfig::OPENAL ALIAS forno_web_openal)

# Only the JSON headers: /usr/include itself holds the desktop's C library.
set(forno_web_json ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${forno_web_json})
file(CREATE_LINK /usr/include/nlohmann ${forno_web_json}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${forno_web_json})

add_library(Threads::Threads INTERFACE IMPORTED)
