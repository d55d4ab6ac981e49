# Run by CPack once the package is made: writes where it goes (CPACK_DETECTIVE_PACKAGE_RECORD), so
# that scripts/check-package.sh checks this package, not an older one left beside it. CPack makes
# the package in a scratch folder and then copies it to CPACK_PACKAGE_DIRECTORY.
list(LENGTH CPACK_PACKAGE_FILES made)
if(NOT made EQUAL 1)
  message(FATAL_ERROR "expected CPack to make one package, it made ${made}: ${CPACK_PACKAGE_FILES}")
endif()
get_filename_component(name "${CPACK_PACKAGE_FILES}" NAME)
file(WRITE "${CPACK_DETECTIVE_PACKAGE_RECORD}" "${CPACK_PACKAGE_DIRECTORY}/${name}\n")
