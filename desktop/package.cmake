# The Debian package, made by CPack (`make package`, or `cpack -G DEB` in a
# build folder) from the build at hand: it installs every install rule of the
# project into a staging folder under /usr and packs that, so whatever
# `make install` installs is in the package with no change here. CPack rather
# than debhelper: no second build of the program, no debian/ folder to keep in
# step with the install rules, and dpkg-shlibdeps works from the binaries all
# the same. A systemd unit belongs in lib/systemd/system (or lib/systemd/user)
# under the prefix: lintian counts one in /etc/systemd as an error, and systemd
# does not look in Debian's multiarch CMAKE_INSTALL_LIBDIR.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${installed_name})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorin Gas Boosters Ltd")
set(CPACK_PACKAGE_CONTACT ${QUORIN_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "selection, performance and drawings of Quorin gas boosters")
# CPack indents the lines for the control file and marks the empty line as a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION "A sales-engineering tool for the Quorin range of air-driven gas boosters:
which of the 44 models suits a continuous-flow, vessel-fill, transfer or
cylinder-emptying duty, how it performs (gas flow and drive-air consumption,
drawn as a performance graph) and what it looks like (a dimensioned outline
drawing), with printed data sheets, the model selection chart and selection
lists.

The package holds the desktop program QuorinGasBoosters and the command-line
program quorin-booster, which gives the same computations, graphs, drawings
and data sheets for scripts and quoting systems.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORIN_WEBSITE})
# The libraries come from the binaries (dpkg-shlibdeps, with the versions it
# finds). What no binary names: Qt's platform plug-ins, loaded at run time, the
# metric equivalent of Arial that every screen and drawing is laid out in, and
# DejaVu, which draws the marks Liberation lacks (U+FFFD for an office line that
# could not be decoded) on screens and printed pages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
