# The settings every test runs in, whatever the caller's: tools' output
# (xprop's escaping of non-ASCII text, sort orders, dates, colours) follows
# the locale, the time zone and the terminal.
include_guard(GLOBAL)
set(CLIPDEMO_TEST_ENVIRONMENT LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= TZ=UTC TERM=dumb
    CLIPDEMO_SCALE= GDK_SCALE=
    CACHE INTERNAL "Environment of every test")
# On Linux the fonts too: those tests/x11/fonts.conf names, from the test
# packages, so that layouts measure the same on every machine. (Wine keeps
# the list of fonts it found when its prefix was made.)
if(NOT CMAKE_CROSSCOMPILING)
  set(CLIPDEMO_TEST_ENVIRONMENT ${CLIPDEMO_TEST_ENVIRONMENT}
      FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/x11/fonts.conf
      CACHE INTERNAL "Environment of every test")
endif()

# clipdemo_own_environment(): gives those settings to every test of the
# calling folder, so that the caller's own cannot reach them.
function(clipdemo_own_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${CLIPDEMO_TEST_ENVIRONMENT})
  endif()
endfunction()
