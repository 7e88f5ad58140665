# The text table: scripts/text-table compiles every po/*.po into one C++ file of the
# build, text_table.cpp, which the text library (and the browser's modules) compile
# like their own sources. Only that file depends on the PO files, so a changed text
# rebuilds one file and relinks; nothing is read from files at run time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB TALLYMORA_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(TALLYMORA_TEXT_TABLE ${CMAKE_BINARY_DIR}/generated/text_table.cpp)
add_custom_command(
  OUTPUT ${TALLYMORA_TEXT_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/text-table --out ${TALLYMORA_TEXT_TABLE}
          ${TALLYMORA_PO_FILES}
  DEPENDS ${TALLYMORA_PO_FILES} ${CMAKE_SOURCE_DIR}/scripts/text-table
  COMMENT "Compiling the text table from po/*.po"
  VERBATIM)
