# The web build (emcmake): the game-free web backend (src/platform/web, its own library on the
# runtime) and the game's web front end (src/front/web) linked into the game's module
# (tandrel.js and tandrel.wasm) and the kit's (tandrel-kit.js and .wasm), with the page from
# web/ and the fonts beside them in <build>/stage, which <build>/site serves under names that
# carry their content's hash. The tests and benchmarks of the native build do not apply here.

find_program(TANDREL_PYFTSUBSET pyftsubset REQUIRED)
find_program(TANDREL_NODE node REQUIRED)
# The page's scripts are minified by acorn and terser's printer, which come with Debian's
# emscripten (its own JavaScript optimiser uses them); they are the host's, not in the
# toolchain's sysroot.
find_file(TANDREL_TERSER terser.js
    PATHS ${EMSCRIPTEN_ROOT_PATH}/third_party/terser /usr/share/emscripten/third_party/terser
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(TANDREL_ACORN_DIR acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(TANDREL_WEB_SITE ${CMAKE_CURRENT_BINARY_DIR}/site)
# What the build makes, under its own names; the site is written from it.
set(TANDREL_WEB_STAGE ${CMAKE_CURRENT_BINARY_DIR}/stage)
set(TANDREL_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web)
set(TANDREL_WEB_FRONT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/front/web)

# Small over fast: the page's download is the budget that matters, and the game's frame is
# far below its budget either way.
foreach(layer ${TANDREL_LAYERS})
  target_compile_options(${layer} PRIVATE -Oz -flto -fno-exceptions)
endforeach()

# The pictures and sounds are made by code at run time, where speed counts more than bytes:
# the rasteriser, the kit's pictures and the game's art, music and sounds.
file(GLOB TANDREL_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/assets/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/runtime/raster.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/ui/*/*_pictures.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/ui/core/picture_face.cpp)
set_source_files_properties(${TANDREL_ASSET_SOURCES} PROPERTIES COMPILE_OPTIONS -O3)

# The backend: canvas, sound, clock, haptics, settings store, text dialog, system info and
# browser over the JavaScript library files below, and the GPU canvas (src/platform/gl, the
# desktop's too) in a WebGL 2 context; it links the runtime alone, so another game can run on
# it.
file(GLOB TANDREL_WEB_BACKEND_SOURCES CONFIGURE_DEPENDS ${TANDREL_WEB_DIR}/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/gl/*.cpp)
add_library(tandrel_web_backend STATIC ${TANDREL_WEB_BACKEND_SOURCES})
target_link_libraries(tandrel_web_backend PUBLIC tandrel_runtime)
target_include_directories(tandrel_web_backend PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_compile_options(tandrel_web_backend PRIVATE ${TANDREL_WARNINGS} -Oz -flto -fno-exceptions)
# Its JavaScript, linked into every module on it: the text crossing first, then the fonts, the
# GPU canvas's text and the services before the compiled code, and the functions web_bridge.h
# declares. The canvas 2D executor (web_canvas.js, web_text_images.js, web_layers.js) is a
# script of its own in the site, canvas2d.js, which the page loads only where it draws through
# canvas 2D.
set(TANDREL_WEB_JS ${TANDREL_WEB_DIR}/web_text.js ${TANDREL_WEB_DIR}/web_fonts.js
    ${TANDREL_WEB_DIR}/web_text_raster.js
    ${TANDREL_WEB_DIR}/web_services.js
    ${TANDREL_WEB_DIR}/web_library.js)
set(TANDREL_CANVAS_2D_JS ${TANDREL_WEB_DIR}/web_canvas.js ${TANDREL_WEB_DIR}/web_text_images.js
    ${TANDREL_WEB_DIR}/web_layers.js)
# WebGL 2 alone (the GPU canvas uses nothing beyond it, so no ES 3 emulation), without the
# GL library's parts for other programs: GLES-style version strings and extension names,
# extensions enabled behind the code's back, the errors WebGL does not have, WebGL 1's
# uniform buffers, Safari's WebGL 1 context handed out for WebGL 2 (only WebGL 2 is ever asked
# for), and requests deferred into input events (no full screen or pointer lock through it).
target_link_options(tandrel_web_backend INTERFACE
    "SHELL:--pre-js ${TANDREL_WEB_DIR}/web_text.js"
    "SHELL:--pre-js ${TANDREL_WEB_DIR}/web_fonts.js"
    "SHELL:--pre-js ${TANDREL_WEB_DIR}/web_text_raster.js"
    "SHELL:--pre-js ${TANDREL_WEB_DIR}/web_services.js"
    "SHELL:--js-library ${TANDREL_WEB_DIR}/web_library.js"
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sGL_EMULATE_GLES_VERSION_STRING_FORMAT=0 -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
    -sGL_TRACK_ERRORS=0 -sGL_POOL_TEMP_BUFFERS=0 -sGL_WORKAROUND_SAFARI_GETCONTEXT_BUG=0
    -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0)

# The game's web front end.
file(GLOB TANDREL_WEB_SOURCES CONFIGURE_DEPENDS ${TANDREL_WEB_FRONT_DIR}/*.cpp)

# Two modules from the same sources: the game's (tandrel.js + .wasm: the splash and the game
# rooms, all a player downloads) and the kit's (tandrel-kit.js + .wasm: every room, the kit
# gallery and the test room too), which the page loads only to start in one of those. They
# differ in one compile definition (web_app.cpp).
function(tandrel_web_module target name)
  add_executable(${target} ${TANDREL_WEB_SOURCES})
  target_link_libraries(${target} PRIVATE tandrel_game tandrel_web_backend)
  target_compile_options(${target} PRIVATE ${TANDREL_WARNINGS} -Oz -flto -fno-exceptions)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .js
      RUNTIME_OUTPUT_DIRECTORY ${TANDREL_WEB_STAGE} LINK_DEPENDS "${TANDREL_WEB_JS}")
  target_link_options(${target} PRIVATE
      -Oz -flto
      -sENVIRONMENT=web,worker
      -sMODULARIZE=1
      -sEXPORT_NAME=createTandrel
      -sALLOW_MEMORY_GROWTH=1
      -sINITIAL_MEMORY=33554432
      -sFILESYSTEM=0
      -sTOTAL_STACK=1048576
      -sDISABLE_EXCEPTION_CATCHING=1
      -sINCOMING_MODULE_JS_API=canvas,print,printErr,locateFile,onAbort,instantiateWasm
      -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
endfunction()
tandrel_web_module(tandrel_web tandrel)
tandrel_web_module(tandrel_web_kit tandrel-kit)
target_compile_definitions(tandrel_web_kit PRIVATE TANDREL_WEB_KIT)

# The app icons, drawn from the game's own pictures by a small tool run under node.
add_executable(tandrel_icons ${TANDREL_WEB_FRONT_DIR}/tools/make_icons.cpp)
target_link_libraries(tandrel_icons PRIVATE tandrel_game)
target_compile_options(tandrel_icons PRIVATE ${TANDREL_WARNINGS})
target_link_options(tandrel_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0
    -sEXIT_RUNTIME=1)
set(TANDREL_ICONS ${TANDREL_WEB_STAGE}/icon-48.png ${TANDREL_WEB_STAGE}/icon-192.png ${TANDREL_WEB_STAGE}/icon-512.png
    ${TANDREL_WEB_STAGE}/apple-touch-icon.png)
add_custom_command(OUTPUT ${TANDREL_ICONS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TANDREL_WEB_STAGE}
    COMMAND ${TANDREL_NODE} $<TARGET_FILE:tandrel_icons> ${TANDREL_WEB_STAGE}
    DEPENDS tandrel_icons
    COMMENT "Drawing the app icons")

# DejaVu Sans cut down to the characters the game can show, as WOFF2: about 8 KB a face
# instead of 700.
set(TANDREL_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts are")
set(TANDREL_FONT_CHARS
    "U+0020-007E,U+00A0-00FF,U+0152-0153,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC,U+2122,U+FFFD")
set(TANDREL_FONTS)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(out ${TANDREL_WEB_STAGE}/fonts/${face}.woff2)
  add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TANDREL_WEB_STAGE}/fonts
      COMMAND ${TANDREL_PYFTSUBSET} ${TANDREL_DEJAVU_DIR}/${face}.ttf
              --unicodes=${TANDREL_FONT_CHARS} --flavor=woff2 --layout-features=
              --no-hinting --desubroutinize --drop-tables+=FFTM --output-file=${out}
      DEPENDS ${TANDREL_DEJAVU_DIR}/${face}.ttf
      COMMENT "Subsetting ${face}")
  list(APPEND TANDREL_FONTS ${out})
endforeach()

# The page itself; the service worker's cache name carries a hash of the build, so a new
# build replaces the cached one. The scripts are minified into the stage (names kept, comments
# and whitespace gone); then the site is written from the stage, every file but the page, the
# manifest and the worker named by its content, and the worker stamped, so its hash is of what
# is served (web/tools/stamp_site.mjs). The page's script is one file, one download: the
# backend's page (web_page.js), then the game's (web/page/app.js).
file(GLOB TANDREL_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*)
set(TANDREL_MINIFY ${TANDREL_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/tools/minify_page.mjs ${TANDREL_TERSER}
    ${TANDREL_ACORN_DIR}/acorn)
add_custom_target(tandrel_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TANDREL_PAGE_FILES} ${TANDREL_WEB_STAGE}
    COMMAND ${TANDREL_MINIFY} ${TANDREL_WEB_STAGE}/app.js ${TANDREL_WEB_DIR}/web_page.js
            ${CMAKE_CURRENT_SOURCE_DIR}/web/page/app.js
    COMMAND ${TANDREL_MINIFY} ${TANDREL_WEB_STAGE}/canvas2d.js ${TANDREL_CANVAS_2D_JS}
    COMMAND ${TANDREL_MINIFY} ${TANDREL_WEB_STAGE}/prepare_worker.js
            ${CMAKE_CURRENT_SOURCE_DIR}/web/page/prepare_worker.js
    COMMAND ${TANDREL_MINIFY} ${TANDREL_WEB_STAGE}/sw.js ${CMAKE_CURRENT_SOURCE_DIR}/web/page/sw.js
    COMMAND ${TANDREL_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/tools/stamp_site.mjs ${TANDREL_WEB_STAGE}
            ${TANDREL_WEB_SITE}
    DEPENDS tandrel_web tandrel_web_kit ${TANDREL_ICONS} ${TANDREL_FONTS} ${TANDREL_PAGE_FILES}
            ${TANDREL_WEB_DIR}/web_page.js ${TANDREL_CANVAS_2D_JS}
            ${CMAKE_CURRENT_SOURCE_DIR}/web/tools/minify_page.mjs
            ${CMAKE_CURRENT_SOURCE_DIR}/web/tools/stamp_site.mjs
    COMMENT "Assembling the page in ${TANDREL_WEB_SITE}")
