# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh makes
# one from a Release build) gives quillet-reports_<version>_<arch>.deb with what
# `cmake --install` installs under /usr and the dependencies that
# dpkg-shlibdeps reads from the program.
# Where the package's maintainers are written to, also in data/'s copyright and changelog.
set(QUILLET_CONTACT "developers@quillet.org")

set(CPACK_PACKAGE_NAME quillet-reports)
set(CPACK_PACKAGE_VENDOR "The Quillet Reports developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quillet Reports developers <${QUILLET_CONTACT}>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "transaction reports from a personal-finance database
Quillet Reports opens the database file of a personal-finance application
read-only and makes reports of its reconciled transactions: pick a date range
and accounts, and each report opens in a tab of its own with the transactions
and their total.
.
Reports can be filtered by transaction type and category, searched, sorted,
summarised by category, payee, month, year, account or type with charts,
exported as CSV, PDF or a spreadsheet workbook, and printed. A command line
makes the same files without a window, for a scheduler. The finance file is
never changed.")
include(CPack)
