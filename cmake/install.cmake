# What `cmake --install` puts into a prefix: the runtime and the kit as the CMake package
# Tandrel, for other projects (find_package(Tandrel 0.3 REQUIRED COMPONENTS kit desktop), then
# link tandrel::kit and tandrel::desktop), and the game as a desktop application. Nothing of the
# game is in the package: its headers, generated headers and libraries stay in the build.
# docs/package.md has the decisions.
if(NOT TANDREL_INSTALL)
  return()
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# --- the package: install components "Development" (libraries, headers, package files) -------

# One component a library, named as its target is after tandrel::.
set(TANDREL_PACKAGE_COMPONENTS runtime kit headless posix)
if(TARGET tandrel_desktop)
  list(APPEND TANDREL_PACKAGE_COMPONENTS desktop)
endif()
set(TANDREL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tandrel)

foreach(component ${TANDREL_PACKAGE_COMPONENTS})
  # Installed, a library's users find its public tree in the prefix's include folder, which
  # holds nothing else of the project.
  target_include_directories(tandrel_${component} PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/tandrel/${component} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tandrel
          COMPONENT Development FILES_MATCHING PATTERN "*.h")
  install(TARGETS tandrel_${component} EXPORT TandrelTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
endforeach()
install(EXPORT TandrelTargets NAMESPACE tandrel:: DESTINATION ${TANDREL_PACKAGE_DIR}
        COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TandrelConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/package/TandrelConfig.cmake
                              INSTALL_DESTINATION ${TANDREL_PACKAGE_DIR})
# Semantic versions: before 1.0 a minor release may break its users, so 0.3 accepts 0.3.x
# alone; from 1.0 on, any later release of the same major version.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(compatibility SameMinorVersion)
else()
  set(compatibility SameMajorVersion)
endif()
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/package/TandrelConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY ${compatibility})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/TandrelConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/package/TandrelConfigVersion.cmake
        DESTINATION ${TANDREL_PACKAGE_DIR} COMPONENT Development)

# --- the game: install component "Game" (the command, its desktop entry, its icons) -----------
# Another project that turns the install rules on installs the package with its own files; the
# game, which its build leaves out, stays out of its prefix too.
if(NOT TARGET tandrel_front OR NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

install(TARGETS tandrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Game)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/tandrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Game)

# The icons are drawn from the game's own pictures at build time, so no picture is kept in the
# sources: one PNG a size of the hicolor theme, which the desktop picks from.
set(TANDREL_ICON_SIZES 16 24 32 48 64 128 256 512)
add_executable(tandrel_desktop_icons ${CMAKE_CURRENT_SOURCE_DIR}/src/front/icons/make_icons.cpp)
target_link_libraries(tandrel_desktop_icons PRIVATE tandrel_game tandrel_desktop)
target_compile_options(tandrel_desktop_icons PRIVATE ${TANDREL_WARNINGS})
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(n ${TANDREL_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${n}x${n}/apps/tandrel.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND tandrel_desktop_icons ${icon_dir} ${TANDREL_ICON_SIZES}
    DEPENDS tandrel_desktop_icons
    COMMENT "Drawing the desktop icons")
add_custom_target(tandrel_app_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT Game)
