# The key that scrambles the best score in the settings file: a setting of the build, read by
# the code from a generated header, so no key is written into the sources.

set(TANDREL_SCORE_KEY "tandrel42" CACHE STRING
    "Key that scrambles the best score in the settings file (nine ASCII letters and digits)")
if(NOT TANDREL_SCORE_KEY MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "TANDREL_SCORE_KEY takes letters and digits only, and at least one")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/shell/build_settings.h @ONLY)
target_include_directories(tandrel_game PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
