# The browser build (the `web` preset, scripts/web.sh): the libraries come
# from build/web/third_party/ (scripts/web_libs.sh builds them from Debian's
# source packages), the header-only ones from the machine's -dev packages.
set(DOCTOR_WEB_THIRD_PARTY ${CMAKE_BINARY_DIR}/third_party CACHE PATH "Libraries built for the browser")
file(GLOB _web_built ${DOCTOR_WEB_THIRD_PARTY}/*/.built)
if(NOT _web_built)
  message(FATAL_ERROR "No browser libraries in ${DOCTOR_WEB_THIRD_PARTY}: run scripts/web.sh (or scripts/web_libs.sh)")
endif()
set(DOCTOR_WEB_PREFIXES "")
foreach(_stamp ${_web_built})
  get_filename_component(_dir ${_stamp} DIRECTORY)
  list(APPEND DOCTOR_WEB_PREFIXES ${_dir})
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${DOCTOR_WEB_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${DOCTOR_WEB_PREFIXES})

# Header-only libraries: the machine's copies, seen through a folder of
# their own so the rest of /usr/include stays out of the browser build.
set(_web_headers ${CMAKE_BINARY_DIR}/web_headers)
file(MAKE_DIRECTORY ${_web_headers})
foreach(_h nlohmann tiny_gltf.h)
  if(NOT EXISTS /usr/include/${_h})
    message(FATAL_ERROR "/usr/include/${_h} is missing (scripts/deps.sh installs it)")
  endif()
  file(CREATE_LINK /usr/include/${_h} ${_web_headers}/${_h} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_web_headers})
set(nlohmann_json_FOUND TRUE)

function(doctor_web_library var name)
  find_library(${var} ${name} PATHS ${DOCTOR_WEB_PREFIXES} PATH_SUFFIXES lib NO_DEFAULT_PATH REQUIRED)
endfunction()
doctor_web_library(WEB_SDL2 SDL2)
doctor_web_library(WEB_SDL2_TTF SDL2_ttf)
doctor_web_library(WEB_SDL2_IMAGE SDL2_image)
doctor_web_library(WEB_FREETYPE freetype)
doctor_web_library(WEB_PNG png16)
doctor_web_library(WEB_Z z)
doctor_web_library(WEB_VORBISFILE vorbisfile)
doctor_web_library(WEB_VORBIS vorbis)
doctor_web_library(WEB_OGG ogg)
# SDL2 and its companions keep their headers in include/SDL2: those come
# first, before emscripten's own old SDL headers.
set(WEB_INCLUDES "")
foreach(_p ${DOCTOR_WEB_PREFIXES})
  if(IS_DIRECTORY ${_p}/include/SDL2)
    list(APPEND WEB_INCLUDES ${_p}/include/SDL2)
  endif()
endforeach()
foreach(_p ${DOCTOR_WEB_PREFIXES})
  list(APPEND WEB_INCLUDES ${_p}/include)
endforeach()
# The front end's libraries for the browser, in link order.
add_library(web_sdl INTERFACE)
target_include_directories(web_sdl SYSTEM INTERFACE ${WEB_INCLUDES})
target_link_libraries(web_sdl INTERFACE ${WEB_SDL2_TTF} ${WEB_FREETYPE} ${WEB_SDL2_IMAGE} ${WEB_PNG} ${WEB_Z}
                                        ${WEB_VORBISFILE} ${WEB_VORBIS} ${WEB_OGG} ${WEB_SDL2})

# emscripten 3.1.6's C++ library has no <coroutine> yet, only its
# experimental one: cmake/web_include/coroutine shows those types in std.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web_include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The engine catches scene-data errors as exceptions: they must be caught
# in the browser too (emscripten ignores them by default). WebAssembly's
# own exception handling (every current browser, node 20) costs nothing
# until one is thrown; emscripten's older way ("js") sends every call that
# may throw through JavaScript.
set(DOCTOR_WEB_EXCEPTIONS wasm CACHE STRING "C++ exceptions in the browser build: wasm or js")
if(DOCTOR_WEB_EXCEPTIONS STREQUAL "js")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
  # The screenshot writer's PNG error jump (setjmp) cannot share a function
  # with WebAssembly's exceptions; it throws none.
  set_source_files_properties(src/sdl/offscreen.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions
                                                               SKIP_UNITY_BUILD_INCLUSION ON)
endif()

# simdjson (scene loading) is built into third_party like the others and
# found by the top-level find_package through CMAKE_PREFIX_PATH above.

# The browser build compiles each library's files in batches (a unity
# build): under emcc every compiler start and every header parse costs, and
# this halves the build. Files whose own helpers share a name with a
# neighbour's stay on their own.
set(CMAKE_UNITY_BUILD ON)
set_source_files_properties(src/platform/packages/mini_map_item.cpp src/platform/physics/physics2d.cpp
                            src/platform/physics/shape3d.cpp src/platform/packages/nav_mesh_agent.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
