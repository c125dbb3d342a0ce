# The settings every test runs in, whatever the caller's: tools' output
# (xprop's escaping of non-ASCII text, sort orders, dates, colours) follows
# the locale, the time zone and the terminal.
include_guard(GLOBAL)
set(CLIPDEMO_TEST_ENVIRONMENT LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= TZ=UTC TERM=dumb
    CLIPDEMO_SCALE= GDK_SCALE=
    CACHE INTERNAL "Environment of every test")

# clipdemo_own_environment(): gives those settings to every test of the
# calling folder. GoogleTest's discovered tests are programs that never
# call setlocale, so the caller's locale cannot reach them.
function(clipdemo_own_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${CLIPDEMO_TEST_ENVIRONMENT})
  endif()
endfunction()
