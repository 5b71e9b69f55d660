# The Debian package: `cpack -G DEB` in a build folder makes vistrel_<version>_<arch>.deb from
# the install rules, with its dependencies found from the binaries by dpkg-shlibdeps.
# scripts/build-deb.sh builds what it needs and runs it.

install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vistrel)

# package-files: every target whose output the install rules take, and nothing else, so a
# package can be made without building the tests and benchmarks. The manual's targets are
# whatever doc/ defines.
add_custom_target(package-files)
foreach(target vistrel vistrel-convert pixmill)
  if(TARGET ${target})
    add_dependencies(package-files ${target})
  endif()
endforeach()
# Looked up once the top folder is read whole, wherever doc/ is added in it.
function(vistrel_package_doc_targets)
  get_property(top_folders DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  if(NOT ${CMAKE_SOURCE_DIR}/doc IN_LIST top_folders)
    return()
  endif()
  get_property(doc_targets DIRECTORY ${CMAKE_SOURCE_DIR}/doc PROPERTY BUILDSYSTEM_TARGETS)
  if(doc_targets)
    add_dependencies(package-files ${doc_targets})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vistrel_package_doc_targets)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vistrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The makers of Vistrel Converter")
# The control file must name a maintainer; the project has no address of its own yet, so the
# name is given with an address under .invalid, which no mail reaches and nobody owns.
set(CPACK_PACKAGE_CONTACT "Vistrel Converter maintainers <maintainers@vistrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop picture converter")
set(CPACK_PACKAGE_DESCRIPTION
    "Vistrel Converter writes resized copies of pictures (JPEG, BMP, PNG, GIF, TIFF, TGA, HEIC, \
AVIF, WebP) at an exact size: many at once from a checked list, or one picture with a rectangle \
cut out of it. vistrel-convert runs the same conversion from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME vistrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Help opens the manual with xdg-open; without it the program works but shows no help. The
# library loads libheif when it meets a HEIF file (dpkg-shlibdeps cannot see it); without it
# everything else works, HEIC and AVIF files are not read and AVIF copies not written. Qt's own
# dialogs and buttons speak the window's language through qt6-translations-l10n; the Chinese and
# Japanese windows need a font with their characters (a smaller one, or the desktops' Noto).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, libheif1, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(VISTREL_PACKAGE_PROGRAM_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/vistrel)
configure_file(${CMAKE_SOURCE_DIR}/packaging/postrm.in ${CMAKE_BINARY_DIR}/packaging/postrm
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/postrm)

# The user service that watches folders, for the package's own vistrel-convert.
if(TARGET vistrel-convert)
  set(VISTREL_PACKAGE_BIN_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/bin)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/vistrel-watch@.service.in
                 ${CMAKE_BINARY_DIR}/packaging/vistrel-watch@.service @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/vistrel-watch@.service
          DESTINATION lib/systemd/user)
endif()

include(CPack)
