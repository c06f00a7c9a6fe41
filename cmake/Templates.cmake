# The document templates: every file of a template folder is compiled into the program, and
# the build's template check reads the same list, so that whatever the program would not
# find (an include of a file that is not there, or no longer) stops the build, named in
# Italian by the template and line that need it. The list is the folder itself, read again
# at every build (CONFIGURE_DEPENDS): a shared wording added beside the others reaches the
# program with no list to keep by hand, and one deleted leaves the list before any build
# step can ask for it, so the check, not Ninja, says who still includes it.

# Compiles every *.txt of FOLDER and its subfolders into TARGET as the resource NAME
# (Q_INIT_RESOURCE(NAME)), each under PREFIX by its path in the folder: FOLDER/shared/rent.txt
# is read as :PREFIX/shared/rent.txt. The list written, NAME.qrc in the build folder, is the
# one the check reads.
function(casalvo_add_templates target name folder prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.txt)
  list(SORT files)
  set(xml "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
  set(paths "")
  foreach(file ${files})
    list(APPEND paths ${folder}/${file})
    # The sources may lie in a folder of any name: each name is written as XML text.
    set(alias ${file})
    set(path ${folder}/${file})
    foreach(text alias path)
      string(REPLACE "&" "&amp;" ${text} "${${text}}")
      string(REPLACE "<" "&lt;" ${text} "${${text}}")
      string(REPLACE "\"" "&quot;" ${text} "${${text}}")
    endforeach()
    string(APPEND xml "    <file alias=\"${alias}\">${path}</file>\n")
  endforeach()
  string(APPEND xml "  </qresource>\n</RCC>\n")
  # Rewritten only when the list changes, so that configuring again compiles nothing anew.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(WRITE ${qrc}.new "${xml}")
  file(COPY_FILE ${qrc}.new ${qrc} ONLY_IF_DIFFERENT)
  file(REMOVE ${qrc}.new)
  target_sources(${target} PRIVATE ${qrc})
  set_property(TARGET ${target} PROPERTY AUTORCC ON)
  set_property(GLOBAL APPEND PROPERTY CASALVO_TEMPLATE_LISTS ${qrc})
  set_property(GLOBAL APPEND PROPERTY CASALVO_TEMPLATE_FILES ${paths})
endfunction()

# The build step CHECKED (a target, built by default) that runs CHECKER over the sources with
# every list given to casalvo_add_templates so far, again whenever a template, a list or the
# checker changes; PROGRAM is linked only after it passed.
function(casalvo_check_templates checked checker program)
  get_property(lists GLOBAL PROPERTY CASALVO_TEMPLATE_LISTS)
  get_property(files GLOBAL PROPERTY CASALVO_TEMPLATE_FILES)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/templates-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${checker} ${CMAKE_SOURCE_DIR} ${lists}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checker} ${lists} ${files}
    COMMENT "Controllo dei modelli dei documenti"
    VERBATIM)
  add_custom_target(${checked} ALL DEPENDS ${stamp})
  add_dependencies(${program} ${checked})
endfunction()
