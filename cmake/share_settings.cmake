# Addresses and ids of the sharing and leaderboard services: settings of the build, so a
# release can carry its own without a change to the code.
set(TANDREL_SHARE_LINK "https://tandrel.example/play" CACHE STRING "Short link in the share texts")
set(TANDREL_REFERRER_SITE "tandrel.example" CACHE STRING "Host name of the maker's web site")
set(TANDREL_FACEBOOK_APP_ID "104729385016273" CACHE STRING "Facebook app id (15 digits)")
set(TANDREL_FB_PICTURE "https://tandrel.example/share.png" CACHE STRING "Picture of a Facebook post")
set(TANDREL_FB_LINK "https://tandrel.example/" CACHE STRING "The game's web page")
set(TANDREL_LEADERBOARD_ID "CgkIt4ndr3lBoard01" CACHE STRING "Leaderboard id (18 characters)")
set(TANDREL_TWITTER_INTENT "https://twitter.com/intent/tweet" CACHE STRING "Tweet page")
set(TANDREL_FACEBOOK_FEED "https://www.facebook.com/dialog/feed" CACHE STRING "Web feed dialog")

set(TANDREL_SHARE_SETTINGS TANDREL_SHARE_LINK TANDREL_REFERRER_SITE TANDREL_FACEBOOK_APP_ID
    TANDREL_FB_PICTURE TANDREL_FB_LINK TANDREL_LEADERBOARD_ID TANDREL_TWITTER_INTENT
    TANDREL_FACEBOOK_FEED)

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
