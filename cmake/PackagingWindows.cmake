# The Windows packages: clipdemo-<version>-win64.zip, and an NSIS installer
# with Start-menu entries and an uninstaller. Both hold one folder: the
# programs, the README and the licence.
set(programs)
foreach(program segclip varclip)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
    list(APPEND programs ${program})
  endif()
endforeach()
# Text files as Windows opens them: by their extension, with Notepad.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
set(licence ${PROJECT_SOURCE_DIR}/LICENSE)
if(EXISTS ${licence})
  install(FILES ${licence} DESTINATION . RENAME LICENSE.txt)
  set(CPACK_RESOURCE_FILE_LICENSE ${licence})
endif()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME clipdemo)
set(CPACK_PACKAGE_VENDOR clipdemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cyrus-Beck line clipping demonstrations")
set(CPACK_PACKAGE_FILE_NAME clipdemo-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY clipdemo)
set(CPACK_STRIP_FILES ON)

# Start-menu entries, one per program that is built.
set(captions_segclip "segclip - Cyrus-Beck clipping")
set(captions_varclip "varclip - variant 23")
set(CPACK_PACKAGE_EXECUTABLES)
foreach(program IN LISTS programs)
  list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} ${captions_${program}})
endforeach()
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# A 64-bit installer for 64-bit programs (NSIS's default is x86; Wine
# without its 32-bit half cannot run that either).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The installer's title and its Start-menu folder.
set(CPACK_NSIS_PACKAGE_NAME clipdemo)
set(CPACK_NSIS_DISPLAY_NAME "clipdemo ${PROJECT_VERSION}")
# An installer over an older one removes that first.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# Our own pictures in place of NSIS's stock ones: the icons, and bitmaps
# drawn from them here (convert, from ImageMagick).
set(icon ${PROJECT_SOURCE_DIR}/data/icons/segclip.ico)
set(CPACK_NSIS_MUI_ICON ${icon})
set(CPACK_NSIS_MUI_UNIICON ${icon})
if(TARGET segclip)
  # The icon "Apps & features" shows.
  set(CPACK_NSIS_INSTALLED_ICON_NAME segclip.exe)
endif()
set(bitmaps ${PROJECT_BINARY_DIR}/nsis)
file(MAKE_DIRECTORY ${bitmaps})
find_program(CLIPDEMO_CONVERT convert REQUIRED)
execute_process(
  # The page header, 150 × 57, and the welcome and finish pages' side, 164 × 314.
  COMMAND ${CLIPDEMO_CONVERT} -size 150x57 xc:white ${PROJECT_SOURCE_DIR}/data/icons/segclip.png
          -gravity east -geometry +6+0 -composite -type TrueColor BMP3:${bitmaps}/header.bmp
  COMMAND ${CLIPDEMO_CONVERT} -size 164x314 xc:white ( "${icon}[4]" -resize 128x128 )
          -gravity north -geometry +0+40 -composite -type TrueColor BMP3:${bitmaps}/side.bmp
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PACKAGE_ICON ${bitmaps}/header.bmp)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${bitmaps}/side.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${bitmaps}/side.bmp)

include(CPack)
