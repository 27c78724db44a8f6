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

configure_file(${CMAKE_CURRENT_LIST_DIR}/share_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/app/share_settings.h @ONLY)
target_include_directories(tandrel_game PUBLIC ${CMAKE_BINARY_DIR}/generated)
