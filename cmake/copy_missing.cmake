# Copies every file of SRC into DEST that DEST does not hold yet.
file(MAKE_DIRECTORY "${DEST}")
file(GLOB shipped RELATIVE "${SRC}" "${SRC}/*")
foreach(name IN LISTS shipped)
  if(NOT EXISTS "${DEST}/${name}")
    file(COPY "${SRC}/${name}" DESTINATION "${DEST}")
  endif()
endforeach()
