# The web build (the `web` preset, driven by tools/build-web): the libraries come from
# build/web-deps, built for the web from Debian's sources; the art and sound generators run as
# native programs; the game becomes a page in <build>/page.

# Static SDL companions export only their `-static` targets.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
  if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# There is no libcurl or OpenSSL in the browser (engine/web/browser/ reads the page's own files
# and downloads nothing; engine/bundle/ has its own SHA-256); libzip, for the asset bundles,
# builds from source like the others.
find_package(libzip CONFIG REQUIRED)
set(WF_PLATFORM_LIBS libzip::zip)

# Faults are C++ exceptions caught at the engine's callback boundary, and the web compiler
# turns catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The generators draw and synthesize on the build machine, into the same resources folder.
include(ExternalProject)
foreach(tool art:artgen sound:soundgen)
  string(REPLACE ":" ";" pair ${tool})
  list(GET pair 0 target)
  list(GET pair 1 folder)
  if(WF_GENERATE_ASSETS)
    # The stamp each generator writes when it is done, which the bundle packer waits for.
    if(target STREQUAL "art")
      set(stamp ${WF_RESOURCES_OUT}/Sprites/.stamp)
    else()
      set(stamp ${WF_RESOURCES_OUT}/Audio/.stamp)
    endif()
    ExternalProject_Add(wf_${target}
      SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools/${folder}
      BINARY_DIR ${CMAKE_BINARY_DIR}/host/${folder}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DWF_RESOURCES_OUT=${WF_RESOURCES_OUT}
                 -DWF_BUILD_TESTS=OFF -DBUILD_TESTING=OFF
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS ${stamp}
      INSTALL_COMMAND "")
  endif()
endforeach()

# Programs that run under node (the tests, and `windfist` itself, which the tests start as on
# the desktop) use the machine's own files through node, and start with a line that runs them
# under node, so they run as commands; the page's program (windfist_page) reads the packed
# resources.
set(WF_NODE_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
    --extern-pre-js=${CMAKE_SOURCE_DIR}/cmake/WebNodeShebang.js)

# wf_node_command(TARGET): TARGET runs under node as a command of its own.
function(wf_node_command target)
  target_link_options(${target} PRIVATE ${WF_NODE_LINK_OPTIONS})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND chmod +x $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# Sources must not use what the web's C++ library lacks; the scan names the line.
add_custom_target(wf_web_library_check ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckWebLibrary.cmake
  COMMENT "Checking the sources against the web's C++ library"
  VERBATIM)

# wf_web_page(TARGET SOURCES...): TARGET, the page's program (windfist.js and .wasm) from the
# sources and the libraries its caller links, and <build>/page laid out with the page, the
# program and the packed resources.
function(wf_web_page target)
  set(page ${CMAKE_BINARY_DIR}/page)
  add_executable(${target} ${ARGN} ${CMAKE_SOURCE_DIR}/app/web/PageQueries.cpp)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page}
                                             OUTPUT_NAME windfist)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency','ccall']
    # SDL's audio resumes the browser's audio context on the first tap through the functions
    # this file names (a file, as their names begin with $, which no shell passes on).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebAudioFunctions.json)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.html
       ${CMAKE_SOURCE_DIR}/app/web/*.js ${CMAKE_SOURCE_DIR}/app/web/*.css
       ${CMAKE_SOURCE_DIR}/app/web/*.webmanifest)
  # Packing always runs (it takes a moment): resources change without any file here knowing.
  add_custom_target(wf_web_page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${page}
    COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
            ${page}/windfist.data --preload ${WF_RESOURCES_OUT}@/resources
            --exclude "*.stamp" "*.md" --js-output=${page}/windfist.data.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Laying out the page and packing its resources"
    VERBATIM)
  wf_uses_resources(wf_web_page)
  add_dependencies(wf_web_page ${target})
endfunction()
