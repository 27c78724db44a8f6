# The desktop front end and the headless runner: everything that links SDL2 or Cairo.
if(NOT TANDREL_DESKTOP)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

file(GLOB_RECURSE TANDREL_DESKTOP_SOURCES CONFIGURE_DEPENDS src/platform/desktop/*.cpp)
add_library(tandrel_desktop STATIC ${TANDREL_DESKTOP_SOURCES})
target_link_libraries(tandrel_desktop PUBLIC tandrel_game tandrel_headless tandrel_posix PkgConfig::SDL2 PkgConfig::CAIRO
                      ${CMAKE_DL_LIBS})
target_compile_options(tandrel_desktop PRIVATE ${TANDREL_WARNINGS})
target_compile_definitions(tandrel_desktop PUBLIC TANDREL_HAS_DESKTOP=1)

target_link_libraries(tandrel PRIVATE tandrel_desktop)
