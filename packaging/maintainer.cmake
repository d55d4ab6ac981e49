# The Maintainer field of the package, as Debian's own tools (dch, debmake) find the packager:
# DEBFULLNAME for the name and DEBEMAIL for the address; DEBEMAIL may also be "Name <address>",
# whose name counts when DEBFULLNAME is unset. Without both a name and an address, `default`.
function(detective_package_maintainer out default)
  string(STRIP "$ENV{DEBFULLNAME}" name)
  string(STRIP "$ENV{DEBEMAIL}" address)
  if(address MATCHES "^(.*[^ ]) *<([^<>]+)>$")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(address "${CMAKE_MATCH_2}")
  endif()
  if(name STREQUAL "" OR NOT address MATCHES "^[^@ <>]+@[^@ <>]+$")
    set(${out} "${default}" PARENT_SCOPE)
  else()
    set(${out} "${name} <${address}>" PARENT_SCOPE)
  endif()
endfunction()
