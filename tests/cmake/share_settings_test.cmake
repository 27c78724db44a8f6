# A release build (Release, MinSizeRel) whose share settings are still the stand-ins says so
# once at configure time, naming those left; one with its own settings, and any build that is
# not a release, says nothing. Run with -DSETTINGS=<the settings' cmake file>.

set(stand_ins TANDREL_SHARE_LINK TANDREL_REFERRER_SITE TANDREL_FACEBOOK_APP_ID
    TANDREL_FB_PICTURE TANDREL_FB_LINK TANDREL_LEADERBOARD_ID)
set(own -DTANDREL_SHARE_LINK=https://play.example.org/x -DTANDREL_REFERRER_SITE=example.org
    -DTANDREL_FACEBOOK_APP_ID=111111111111111 -DTANDREL_FB_PICTURE=https://example.org/p.png
    -DTANDREL_FB_LINK=https://example.org/ -DTANDREL_LEADERBOARD_ID=CgkIaaaaaaaaaaaaaa)

set(failures 0)
# expect: the names the warning must give, or NONE for no warning.
function(check what expect)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${SETTINGS}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "CMake Warning" warnings "${err}")
  list(LENGTH warnings count)
  set(bad "")
  if(NOT rc EQUAL 0)
    set(bad "exited with ${rc}")
  elseif(expect STREQUAL "NONE")
    if(NOT count EQUAL 0)
      set(bad "warned")
    endif()
  elseif(NOT count EQUAL 1)
    set(bad "${count} warnings, not one")
  else()
    foreach(name ${stand_ins})
      string(FIND "${err}" "${name}" at)
      list(FIND expect ${name} wanted)
      if(wanted EQUAL -1 AND NOT at EQUAL -1)
        string(APPEND bad " names ${name}")
      elseif(NOT wanted EQUAL -1 AND at EQUAL -1)
        string(APPEND bad " leaves out ${name}")
      endif()
    endforeach()
  endif()
  if(bad)
    message("FAIL ${what}: ${bad}\n${err}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

check("Release, stand-ins" "${stand_ins}" -DCMAKE_BUILD_TYPE=Release)
check("MinSizeRel, stand-ins" "${stand_ins}" -DCMAKE_BUILD_TYPE=MinSizeRel)
check("Release, own settings" NONE -DCMAKE_BUILD_TYPE=Release ${own})
set(rest ${stand_ins})
list(REMOVE_ITEM rest TANDREL_SHARE_LINK TANDREL_FB_LINK)
check("Release, two set" "${rest}" -DCMAKE_BUILD_TYPE=Release
      -DTANDREL_SHARE_LINK=https://example.org/play -DTANDREL_FB_LINK=https://example.org/)
check("Release, a link on the example domain" "TANDREL_FB_LINK" -DCMAKE_BUILD_TYPE=Release
      ${own} -DTANDREL_FB_LINK=https://tandrel.example/other)
check("RelWithDebInfo" NONE -DCMAKE_BUILD_TYPE=RelWithDebInfo)
check("Debug" NONE -DCMAKE_BUILD_TYPE=Debug)
check("no build type" NONE)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
