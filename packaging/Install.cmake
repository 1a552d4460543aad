# Installation: the programs as a folder of their own, commands on PATH,
# desktop integration, the cable rule, and the Debian package (CPack).
#
#   <prefix>/lib/vl614/          VARNO, vl614, vl614-sim, vl614-pdf.so (the PDF
#                                writer `vl614 print` loads), English.qm, Chinese.qm,
#                                enHelp/, chHelp/, title.ico, Program.ini,
#                                channel-sets/ (the built-in channel sets)
#   <prefix>/bin/VARNO, vl614, vl614-sim   symbolic links into that folder (and
#                                varno, a link to VARNO)
#   <prefix>/share/man/man1/     vl614.1.gz, VARNO.1.gz (varno.1.gz a link)
#   <prefix>/share/bash-completion/completions/vl614, zsh/vendor-completions/_vl614
#   <sysconfdir>/vl614/Program.ini          the default settings (the copy in
#                                the program folder is a link to it)
#
# The programs find everything beside the executable they run from (the
# target of /proc/self/exe), so the links on PATH work as they are. The
# program folder is read-only for users; each user's settings live in a
# copy under $XDG_CONFIG_HOME/vl614/.
include(GNUInstallDirs)

set(VL614_APP_ID "com.vlradio.VARNO")
set(VL614_INSTALL_APPDIR "lib/vl614" CACHE STRING "Program folder, relative to the install prefix")
option(VL614_INSTALL_UDEV_RULE "Install the udev rule for USB serial programming cables" ON)
set(VL614_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "udev rules folder, relative to the install prefix")

set(_pkg ${CMAKE_CURRENT_LIST_DIR})
set(_res ${PROJECT_SOURCE_DIR}/app/resources)

set(_programs vl614)
if(TARGET vl614-sim)
  list(APPEND _programs vl614-sim)
endif()
if(TARGET VARNO)
  list(APPEND _programs VARNO)
endif()
install(TARGETS ${_programs} RUNTIME DESTINATION ${VL614_INSTALL_APPDIR})
if(TARGET vl614-pdf)
  install(TARGETS vl614-pdf LIBRARY DESTINATION ${VL614_INSTALL_APPDIR})
endif()

# Default settings: a configuration file in <sysconfdir>, linked from the
# program folder with a relative link (so a staged or unpacked tree works too).
# (/etc for the prefix /usr, else <prefix>/etc; the prefix is fixed when the
# build is configured.)
install(FILES ${_res}/Program.ini DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/vl614)
install(DIRECTORY ${_res}/channel-sets DESTINATION ${VL614_INSTALL_APPDIR})

if(TARGET VARNO)
  install(FILES ${CMAKE_BINARY_DIR}/app/English.qm ${CMAKE_BINARY_DIR}/app/Chinese.qm ${_res}/title.ico
          DESTINATION ${VL614_INSTALL_APPDIR})
  install(DIRECTORY ${_res}/enHelp ${_res}/chHelp DESTINATION ${VL614_INSTALL_APPDIR})

  install(FILES ${_pkg}/VARNO.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          RENAME ${VL614_APP_ID}.desktop)
  install(FILES ${_pkg}/VARNO.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME ${VL614_APP_ID}.metainfo.xml)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${_pkg}/icons/${size}x${size}/VARNO.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VL614_APP_ID}.png)
  endforeach()
  install(FILES ${_pkg}/icons/VARNO.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${VL614_APP_ID}.svg)
endif()

if(VL614_INSTALL_UDEV_RULE)
  install(FILES ${_pkg}/60-vl614-cable.rules DESTINATION ${VL614_UDEV_RULES_DIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vl614)

# Manual pages and shell completions, printed by the programs themselves from
# the usage tables their --help shows (vl614 --man, vl614 --completion bash|zsh,
# VARNO --man), so that they say what the programs do.
set(_doc ${CMAKE_BINARY_DIR}/doc)
set(_doc_outputs ${_doc}/vl614.1 ${_doc}/vl614.1.gz ${_doc}/vl614.bash ${_doc}/_vl614)
set(_doc_commands
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vl614> -DARGS=--man -DOUT=${_doc}/vl614.1 -DGZIP=1
          -P ${_pkg}/ProgramOutput.cmake
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vl614> "-DARGS=--completion bash" -DOUT=${_doc}/vl614.bash
          -P ${_pkg}/ProgramOutput.cmake
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vl614> "-DARGS=--completion zsh" -DOUT=${_doc}/_vl614
          -P ${_pkg}/ProgramOutput.cmake)
set(_doc_depends vl614 ${_pkg}/ProgramOutput.cmake)
if(TARGET VARNO)
  list(APPEND _doc_outputs ${_doc}/VARNO.1 ${_doc}/VARNO.1.gz)
  list(APPEND _doc_commands
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:VARNO> -DARGS=--man -DOUT=${_doc}/VARNO.1 -DGZIP=1
            -P ${_pkg}/ProgramOutput.cmake)
  list(APPEND _doc_depends VARNO)
endif()
add_custom_command(OUTPUT ${_doc_outputs} ${_doc_commands} DEPENDS ${_doc_depends} VERBATIM)
add_custom_target(vl614_docs ALL DEPENDS ${_doc_outputs})

install(FILES ${_doc}/vl614.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_doc}/vl614.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vl614)
install(FILES ${_doc}/_vl614 DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
if(TARGET VARNO)
  install(FILES ${_doc}/VARNO.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The links: Program.ini in the program folder, the commands on PATH.
install(CODE "
  set(_root \"\$ENV{DESTDIR}\")
  set(_appdir \"\${_root}${CMAKE_INSTALL_PREFIX}/${VL614_INSTALL_APPDIR}\")
  file(MAKE_DIRECTORY \"\${_appdir}\")
  set(_bindir \"\${_root}${CMAKE_INSTALL_FULL_BINDIR}\")
  file(RELATIVE_PATH _ini \"${CMAKE_INSTALL_PREFIX}/${VL614_INSTALL_APPDIR}\"
       \"${CMAKE_INSTALL_FULL_SYSCONFDIR}/vl614/Program.ini\")
  file(REMOVE \"\${_appdir}/Program.ini\")
  file(CREATE_LINK \"\${_ini}\" \"\${_appdir}/Program.ini\" SYMBOLIC)
  message(STATUS \"Installing: \${_appdir}/Program.ini -> \${_ini}\")
  file(MAKE_DIRECTORY \"\${_bindir}\")
  foreach(_p ${_programs})
    file(RELATIVE_PATH _target \"${CMAKE_INSTALL_FULL_BINDIR}\" \"${CMAKE_INSTALL_PREFIX}/${VL614_INSTALL_APPDIR}/\${_p}\")
    file(REMOVE \"\${_bindir}/\${_p}\")
    file(CREATE_LINK \"\${_target}\" \"\${_bindir}/\${_p}\" SYMBOLIC)
    message(STATUS \"Installing: \${_bindir}/\${_p} -> \${_target}\")
  endforeach()
  # The desktop program also under the lowercase name a shell user types,
  # with its manual page.
  if(EXISTS \"\${_bindir}/VARNO\")
    file(REMOVE \"\${_bindir}/varno\")
    file(CREATE_LINK VARNO \"\${_bindir}/varno\" SYMBOLIC)
    message(STATUS \"Installing: \${_bindir}/varno -> VARNO\")
    set(_man \"\${_root}${CMAKE_INSTALL_FULL_MANDIR}/man1\")
    file(REMOVE \"\${_man}/varno.1.gz\")
    file(CREATE_LINK VARNO.1.gz \"\${_man}/varno.1.gz\" SYMBOLIC)
    message(STATUS \"Installing: \${_man}/varno.1.gz -> VARNO.1.gz\")
  endif()
")

# The installed layout, staged into a scratch folder and checked.
if(VL614_BUILD_TESTS AND TARGET VARNO)
  add_test(NAME install_layout
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-install.sh --stage ${CMAKE_BINARY_DIR} ${CMAKE_INSTALL_PREFIX})
  set_tests_properties(install_layout PROPERTIES TIMEOUT 120)
endif()

# ---- Debian package --------------------------------------------------------
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vl614")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VL Radio Communications")
set(CPACK_PACKAGE_CONTACT "VL614 maintainers <vl614@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Channel programmer for the VL_614 handheld FM radio")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "VARNO edits the channel table, optional features, scan settings and band of\n"
  "the VL_614 radio, keeps them in .dat files and moves them to and from the\n"
  "radio over a USB serial cable. The vl614 command-line tool does the same from\n"
  "scripts and checks the cable set-up (vl614 doctor); vl614-sim is a simulated\n"
  "radio for trying it without one.")
# Staged with DESTDIR, so the links above and /etc land where they belong;
# configure the package build with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "hamradio")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Shared-library dependencies (Qt, the C++ runtime) from dpkg-shlibdeps; the
# Qt platform plugin and the fonts are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk, fonts-liberation, fonts-dejavu-core")
# Qt's own dialogs in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "udev")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_BINARY_DIR}/packaging/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/conffiles "/etc/vl614/Program.ini\n")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/dist)
set(CPACK_STRIP_FILES ON)
include(CPack)
