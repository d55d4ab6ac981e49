# The date of the package's changelog: SOURCE_DATE_EPOCH wins, and the date reads as Debian's
# changelog wants it, in UTC, whatever the time zone.
# usage: cmake -DSOURCE_DIR=<tree> -P source_date_test.cmake
cmake_minimum_required(VERSION 3.22)
set(PROJECT_SOURCE_DIR ${SOURCE_DIR})
include(${SOURCE_DIR}/packaging/source_date.cmake)

function(expect what got expected)
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${what}: got \"${got}\", expected \"${expected}\"")
  endif()
endfunction()

set(ENV{TZ} "America/New_York")
set(ENV{SOURCE_DATE_EPOCH} 1798761600)
detective_source_date_epoch(epoch)
expect("epoch from SOURCE_DATE_EPOCH" "${epoch}" 1798761600)
detective_changelog_date(date ${epoch})
expect("changelog date" "${date}" "Fri, 01 Jan 2027 00:00:00 +0000")
expect("SOURCE_DATE_EPOCH after formatting" "$ENV{SOURCE_DATE_EPOCH}" 1798761600)

# Without it, the time of the tree's last change: a whole number of seconds, not the time now.
set(ENV{SOURCE_DATE_EPOCH} "")
detective_source_date_epoch(epoch)
if(NOT epoch MATCHES "^[0-9]+$")
  message(SEND_ERROR "epoch of the tree: got \"${epoch}\"")
endif()
detective_changelog_date(date 0)
expect("changelog date of epoch 0" "${date}" "Thu, 01 Jan 1970 00:00:00 +0000")
expect("SOURCE_DATE_EPOCH stays unset" "$ENV{SOURCE_DATE_EPOCH}" "")
