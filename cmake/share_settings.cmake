# Addresses and ids of the sharing and leaderboard services: settings of the build, so a
# release can carry its own without a change to the code.
set(TANDREL_SHARE_SETTINGS)
set(TANDREL_SHARE_STAND_INS)
# A setting and its default; a stand-in is a default no release may keep (the maker's site,
# made-up ids), where the services' own addresses are real.
macro(tandrel_share_setting name default doc)
  set(${name} "${default}" CACHE STRING "${doc}")
  list(APPEND TANDREL_SHARE_SETTINGS ${name})
  if("${ARGN}" STREQUAL "STAND_IN")
    set(TANDREL_STAND_IN_${name} "${default}")
    list(APPEND TANDREL_SHARE_STAND_INS ${name})
  endif()
endmacro()
tandrel_share_setting(TANDREL_SHARE_LINK "https://tandrel.example/play"
                      "Short link in the share texts" STAND_IN)
tandrel_share_setting(TANDREL_REFERRER_SITE "tandrel.example"
                      "Host name of the maker's web site" STAND_IN)
tandrel_share_setting(TANDREL_FACEBOOK_APP_ID "104729385016273"
                      "Facebook app id (15 digits)" STAND_IN)
tandrel_share_setting(TANDREL_FB_PICTURE "https://tandrel.example/share.png"
                      "Picture of a Facebook post" STAND_IN)
tandrel_share_setting(TANDREL_FB_LINK "https://tandrel.example/" "The game's web page" STAND_IN)
tandrel_share_setting(TANDREL_LEADERBOARD_ID "CgkIt4ndr3lBoard01"
                      "Leaderboard id (18 characters)" STAND_IN)
tandrel_share_setting(TANDREL_TWITTER_INTENT "https://twitter.com/intent/tweet" "Tweet page")
tandrel_share_setting(TANDREL_FACEBOOK_FEED "https://www.facebook.com/dialog/feed"
                      "Web feed dialog")

# A release that still has stand-ins would share links to a site that is not the game's and
# post under an app that does not exist: its configuration says so once, naming them. A
# setting still on the example domain counts as a stand-in too.
function(tandrel_check_release_share_settings build_type)
  if(NOT build_type MATCHES "^(Release|MinSizeRel)$")
    return()
  endif()
  set(left)
  foreach(name ${TANDREL_SHARE_STAND_INS})
    if("${${name}}" STREQUAL "${TANDREL_STAND_IN_${name}}" OR "${${name}}" MATCHES "tandrel\\.example")
      list(APPEND left ${name})
    endif()
  endforeach()
  if(left)
    list(JOIN left ", " names)
    message(WARNING "A ${build_type} build with share settings still at their stand-ins: "
                    "${names}. Set each with -D<NAME>=<value> (docs/web.md).")
  endif()
endfunction()
tandrel_check_release_share_settings("${CMAKE_BUILD_TYPE}")

# A script (the settings' test) reads the settings and their check alone.
if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# Writes the settings as C++ string literals into `file`: a quote or a backslash is escaped,
# so any setting builds and the code reads it as it was given; a line break, which no address
# or id holds, stops the configuration with the setting's name.
function(tandrel_share_settings_header file)
  string(ASCII 10 lf)
  string(ASCII 13 cr)
  foreach(name ${TANDREL_SHARE_SETTINGS})
    set(value "${${name}}")
    string(FIND "${value}" "${lf}" at_lf)
    string(FIND "${value}" "${cr}" at_cr)
    if(NOT at_lf EQUAL -1 OR NOT at_cr EQUAL -1)
      message(FATAL_ERROR "${name} may not hold a line break")
    endif()
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${name} "${value}")
  endforeach()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/share_settings.h.in ${file} @ONLY)
endfunction()

tandrel_share_settings_header(${CMAKE_CURRENT_BINARY_DIR}/generated/shell/share_settings.h)
target_include_directories(tandrel_game PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)

# For the tests: the same header from settings full of quotes and backslashes.
function(tandrel_awkward_share_settings_header file)
  foreach(name ${TANDREL_SHARE_SETTINGS})
    set(${name} "say \"hi\" to C:\\games\\ and \\\" \\n ${name}")
  endforeach()
  tandrel_share_settings_header(${file})
endfunction()
if(TANDREL_TESTS)
  tandrel_awkward_share_settings_header(${CMAKE_CURRENT_BINARY_DIR}/generated/test/awkward_share_settings.h)
endif()
