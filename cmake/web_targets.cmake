# The browser build's programs (included from the top CMakeLists.txt when
# building with emscripten):
#  - doctor_web: the page's game (game.js, game.wasm, game.data in the build
#    folder, beside index.html, the manifest, icons and the service worker
#    that tools/web_page.py writes and checks against the download budget);
#  - doctor: the headless scenario runner as a node program reading the
#    real files (tests/web/node_scenarios.sh).

set(DOCTOR_WEB_BUDGET 12000000 CACHE STRING "Largest download of the page in bytes, gzip-compressed")
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/web)
set(WEB_FONT_DIR /usr/share/fonts/truetype/andika)

# doctor under node: the same command line, files through node's own.
# The node programs are checks, not the download: linked without the
# size optimiser's passes (the code itself is optimised as the page's).
target_link_options(doctor PRIVATE -O1 -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
# Its recorded sounds (the spoken lines are Ogg Vorbis here) through the
# front end's decoder, which brings the front end's GL calls along (never
# made under node).
target_sources(doctor PRIVATE ${CMAKE_SOURCE_DIR}/app/web_node_sounds.cpp)
target_link_libraries(doctor PRIVATE sdlfront)
target_link_options(doctor PRIVATE -sMAX_WEBGL_VERSION=2)

add_executable(doctor_web app/web_main.cpp)
target_include_directories(doctor_web PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(doctor_web PRIVATE game sdlfront platform)
set_target_properties(doctor_web PROPERTIES OUTPUT_NAME game SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(doctor_web speech_clips)
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
target_link_options(doctor_web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[addRunDependency,removeRunDependency,ccall,UTF8ToString] -lidbfs.js
  # SDL's Web Audio output calls two of emscripten's library functions
  # (named in a file: a "$" would not pass the build tool and the shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_PAGE_DIR}/library_funcs.json
  "SHELL:--pre-js ${WEB_PAGE_DIR}/pre.js"
  # The game's data: scenes and asset files, the spoken lines, the label
  # font. (SHELL: keeps each option with its value; CMake would drop
  # repeats.)
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${DOCTOR_SPEECH_DIR}@/assets/speech"
  "SHELL:--preload-file ${WEB_FONT_DIR}/Andika-Regular.ttf@/fonts/Andika-Regular.ttf"
  "SHELL:--preload-file ${WEB_FONT_DIR}/Andika-Bold.ttf@/fonts/Andika-Bold.ttf")
set_property(TARGET doctor_web APPEND PROPERTY LINK_DEPENDS ${WEB_PAGE_DIR}/pre.js ${WEB_ASSET_FILES}
                                                           ${DOCTOR_SPEECH_DIR}/manifest.tsv)
# The page around it, and the download budget: a build over it fails. It
# is written again when the game is linked again or a page file changes.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${WEB_PAGE_DIR}/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web_page.stamp
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/web_page.py --page ${WEB_PAGE_DIR} --out ${CMAKE_BINARY_DIR}
          --budget ${DOCTOR_WEB_BUDGET}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web_page.stamp
  DEPENDS doctor_web ${WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/tools/web_page.py
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/web_page.stamp)

# The walking tests (with the recorded-stick replay) as a node program, so
# tests/web/node_check.py compares its transform hash with the native one.
find_package(GTest CONFIG REQUIRED)
file(GLOB WEB_CHARACTER_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/character/*.cpp)
add_executable(test_web_character ${WEB_CHARACTER_TESTS} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp
                                  ${CMAKE_SOURCE_DIR}/tests/support/fixture.cpp)
target_include_directories(test_web_character PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_web_character PRIVATE game platform GTest::gtest)
target_compile_definitions(test_web_character PRIVATE DOCTOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(test_web_character PRIVATE -O1 -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
                                               -sEXIT_RUNTIME=1)
