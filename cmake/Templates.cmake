# The document templates: the files of a template folder that the program can read are
# compiled into it, and the build's template check reads the same list, so that whatever the
# program would not find (an include of a file that is not there, or no longer), or would
# never read (a template no table names, a shared wording nothing includes), stops the
# build, named in Italian by the file and line. The list is the folder itself, read again
# at every build (CONFIGURE_DEPENDS): a shared wording added beside the others reaches the
# program with no list to keep by hand, and one deleted leaves the list before any build
# step can ask for it, so the check, not Ninja, says who still includes it.
#
# What the program can read is NAME.txt and shared/NAME.txt, NAME being letters, digits
# and '-' (the names a table or an #include gives); anything else in the folder is left out:
# hidden files, editors' leftovers (.#NAME.txt, a lock link that may point nowhere,
# NAME.txt~, #NAME.txt#), copies such as "visita (copia).txt", other subfolders.

# Compiles the templates of FOLDER (NAME.txt and shared/NAME.txt, as above) into TARGET as
# the resource NAME (Q_INIT_RESOURCE(NAME)), each under PREFIX by its path in the folder:
# FOLDER/shared/rent.txt is read as :PREFIX/shared/rent.txt. The list written, NAME.qrc in
# the build folder, is the one the check reads.
function(casalvo_add_templates target name folder prefix)
  # The pattern already leaves out hidden files and #NAME.txt#, so that an editor's lock
  # coming and going does not configure the project again.
  file(GLOB found LIST_DIRECTORIES false CONFIGURE_DEPENDS RELATIVE ${folder}
       ${folder}/[A-Za-z0-9-]*.txt ${folder}/shared/[A-Za-z0-9-]*.txt)
  set(files "")
  foreach(file IN LISTS found)
    # A link that points nowhere would be a file no build step can make.
    if(file MATCHES "^(shared/)?[A-Za-z0-9-]+\\.txt$" AND EXISTS ${folder}/${file})
      list(APPEND files ${file})
    endif()
  endforeach()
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
