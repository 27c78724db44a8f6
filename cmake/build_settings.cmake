# Settings of the build that the code reads from a generated header, so no key or identifier
# is written into the sources.

set(TANDREL_SCORE_KEY "tandrel42" CACHE STRING
    "Key that scrambles the best score in the settings file (nine ASCII characters)")
set(TANDREL_LEADERBOARD_ID "tandrel_best_score" CACHE STRING
    "Identifier of the game-services leaderboard that new best scores are posted to")

string(LENGTH "${TANDREL_SCORE_KEY}" _tandrel_key_length)
if(_tandrel_key_length EQUAL 0)
  message(FATAL_ERROR "TANDREL_SCORE_KEY must not be empty")
endif()
if(NOT TANDREL_SCORE_KEY MATCHES "^[A-Za-z0-9]+$" OR NOT TANDREL_LEADERBOARD_ID MATCHES "^[A-Za-z0-9_.-]+$")
  message(FATAL_ERROR "TANDREL_SCORE_KEY takes letters and digits only, "
                      "TANDREL_LEADERBOARD_ID letters, digits, '_', '.' and '-'")
endif()

set(TANDREL_GENERATED_DIR "${CMAKE_CURRENT_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in"
               "${TANDREL_GENERATED_DIR}/build_settings.h" @ONLY)
target_include_directories(tandrel_core PUBLIC "${TANDREL_GENERATED_DIR}")
