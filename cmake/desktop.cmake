# The desktop backend and the front ends on it: everything that links SDL2 or Cairo.
if(NOT TANDREL_DESKTOP)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)

#   desktop: the game-free backend (canvas, fonts, sound, clock, keys, the window loop), on the
#            runtime alone
#   front:   the game's desktop front end and the headless command, on all of it
tandrel_layer(tandrel_desktop DIRS platform/desktop platform/gl
              LINKS tandrel_runtime PkgConfig::SDL2 PkgConfig::CAIRO PkgConfig::GLES ${CMAKE_DL_LIBS})
tandrel_layer(tandrel_front DIRS front/desktop front/headless
              LINKS tandrel_game tandrel_desktop tandrel_headless tandrel_posix)
target_compile_definitions(tandrel_front PUBLIC TANDREL_HAS_DESKTOP=1)

target_link_libraries(tandrel PRIVATE tandrel_front)
