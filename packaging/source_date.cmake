# The time that dates a build's own files (the package's changelog), so the same sources give the
# same bytes: SOURCE_DATE_EPOCH when the builder sets it (the reproducible-builds convention), else
# the time of the last commit, else the time the top CMakeLists.txt was last changed.
function(detective_source_date_epoch out)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$")
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE failed ERROR_QUIET)
      if(failed)
        set(epoch "")
      endif()
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()

# `epoch` as a Debian changelog writes dates (RFC 5322, in UTC).
function(detective_changelog_date out epoch)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  # string(TIMESTAMP) formats SOURCE_DATE_EPOCH in place of the current time when it is set.
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} "${date}" PARENT_SCOPE)
endfunction()
