# The WebAssembly build (emcmake cmake -S . -B build-web): the same engine, subsystems,
# scene, art, scoring engine and shared drawing as the desktop, with the browser host of
# src/web/ in place of SDL, Cairo and Pango. Produces tallymora.js (a module factory,
# createTallymora) and tallymora.wasm.

# Header-only libraries come from the system's /usr/include, which must not be on the
# include path as a whole (its C library headers would shadow emscripten's): each one is
# linked into an include folder of the build on its own.
set(TALLYMORA_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${TALLYMORA_WEB_INCLUDE})
foreach(header_dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "The web build needs the headers in /usr/include/${header_dir}")
  endif()
  if(NOT EXISTS ${TALLYMORA_WEB_INCLUDE}/${header_dir})
    file(CREATE_LINK /usr/include/${header_dir} ${TALLYMORA_WEB_INCLUDE}/${header_dir} SYMBOLIC)
  endif()
endforeach()

# This libc++ keeps the coroutine types in std::experimental (see engine/coroutine.h);
# the warning that they move in LLVM 15 does not concern this toolchain.
# Exceptions are caught: a failed driver command or catalogue lookup ends that action
# only, as on the desktop.
set(TALLYMORA_WEB_FLAGS -fexceptions)
add_compile_options(-Wno-deprecated-experimental-coroutine ${TALLYMORA_WEB_FLAGS})

# Every platform-free folder, whole: the app core and the headless driver
# (window.tallymora.run in automation mode) among them. Where the shipped files are is
# the browser's own answer (web/shipped.cpp).
set(web_sources "")
foreach(dir engine mahjong generator drill text art progress framework content menus lessons lesson_tests quiz score_table about ads_links scene
            draw app_core driver web)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(APPEND web_sources ${found})
endforeach()

# The pictures' descriptions are code that runs once, at start-up, and a third of the
# module: built for size rather than speed, they download faster and cost nothing
# measurable to run.
file(GLOB web_picture_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/art/*.cpp)
set_source_files_properties(${web_picture_sources} PROPERTIES COMPILE_OPTIONS "-Oz")

add_executable(tallymora ${web_sources})
target_include_directories(tallymora PRIVATE ${CMAKE_SOURCE_DIR}/src ${TALLYMORA_WEB_INCLUDE})
set(web_library ${CMAKE_SOURCE_DIR}/src/web/tallymora_web.js)
set(web_reading ${CMAKE_SOURCE_DIR}/src/web/reading_layer.js)
set(web_progress ${CMAKE_SOURCE_DIR}/src/web/progress_idb.js)
set(web_pre ${CMAKE_SOURCE_DIR}/src/web/pre.js)
target_link_options(tallymora PRIVATE
  ${TALLYMORA_WEB_FLAGS}
  -sMODULARIZE=1
  -sEXPORT_NAME=createTallymora
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  --js-library ${web_library}
  "SHELL:--js-library ${web_reading}"
  "SHELL:--js-library ${web_progress}"
  --pre-js ${web_pre})
set_target_properties(tallymora PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_library};${web_reading};${web_progress};${web_pre}")

# The hand calculator page's module (calc.html): tallymora-score's own parsing, scoring
# and formatting (src/tools/score, src/mahjong, src/text) with the small entry point of
# src/tools/score_web. Produces tallymora-calc.js (createTallymoraCalc) and
# tallymora-calc.wasm. It parses the command line's words with CLI11, as the tool does.
file(GLOB_RECURSE calc_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/mahjong/*.cpp
     ${CMAKE_SOURCE_DIR}/src/generator/*.cpp ${CMAKE_SOURCE_DIR}/src/text/*.cpp ${CMAKE_SOURCE_DIR}/src/tools/score/*.cpp)
list(FILTER calc_sources EXCLUDE REGEX "/tools/score/main\\.cpp$")
add_executable(tallymora-calc ${calc_sources} ${CMAKE_SOURCE_DIR}/src/tools/score_web/main.cpp)
target_include_directories(tallymora-calc PRIVATE ${CMAKE_SOURCE_DIR}/src ${TALLYMORA_WEB_INCLUDE})
target_compile_definitions(tallymora-calc PRIVATE TALLYMORA_VERSION="${PROJECT_VERSION}")
target_link_options(tallymora-calc PRIVATE
  ${TALLYMORA_WEB_FLAGS}
  -sMODULARIZE=1
  -sEXPORT_NAME=createTallymoraCalc
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall)
set_target_properties(tallymora-calc PROPERTIES SUFFIX ".js")
