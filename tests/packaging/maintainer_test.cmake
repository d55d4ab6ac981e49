# The package's Maintainer field from Debian's packager environment, case by case.
# usage: cmake -DSOURCE_DIR=<tree> -P maintainer_test.cmake
cmake_minimum_required(VERSION 3.22)
include(${SOURCE_DIR}/packaging/maintainer.cmake)

set(default "Default <d@example.org>")
# Each case: DEBFULLNAME | DEBEMAIL | the Maintainer field expected.
set(cases
    "Ann Lee|ann@example.net|Ann Lee <ann@example.net>"
    "  Ann Lee |  ann@example.net |Ann Lee <ann@example.net>"
    "|Bo Ek <bo@example.net>|Bo Ek <bo@example.net>"
    "Ann Lee|Bo Ek <bo@example.net>|Ann Lee <bo@example.net>"
    "||${default}"
    "Ann Lee||${default}"
    "|ann@example.net|${default}"
    "Ann Lee|not an address|${default}"
    "Ann Lee|Bo Ek <>|${default}")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 address)
  list(GET fields 2 expected)
  set(ENV{DEBFULLNAME} "${name}")
  set(ENV{DEBEMAIL} "${address}")
  detective_package_maintainer(got "${default}")
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "DEBFULLNAME=\"${name}\" DEBEMAIL=\"${address}\": got \"${got}\", "
                       "expected \"${expected}\"")
  endif()
endforeach()
