# Debian's build flags, as dpkg-buildflags gives them to a package build, for every target below
# the top folder: hardening (fortified functions, strong stack protector, read-only relocations,
# binding at load time) and a file-prefix map, so that no program records the folder it was built
# in. dpkg-buildflags' -O2 and -g are left out: the build type's optimisation stays (-O3 for
# Release), and the package is stripped anyway.
function(detective_debian_build_flags)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the top folder: the file-prefix map it gives maps that folder to ".".
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "DEB_${kind}_MAINT_STRIP=-O2 -g" ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${failed})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${kind} ${flags})
  endforeach()
  # The build folder may lie outside the top folder; the compiler tries the map given last first.
  list(APPEND CXXFLAGS "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
  add_compile_options(${CPPFLAGS} ${CXXFLAGS})
  add_link_options(${LDFLAGS})
  list(JOIN CPPFLAGS " " compile)
  list(JOIN CXXFLAGS " " more)
  list(JOIN LDFLAGS " " link)
  message(STATUS "Debian build flags: ${compile} ${more}; linking: ${link}")
endfunction()
