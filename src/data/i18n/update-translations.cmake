# Regenerates the translation files content_<locale>.ts of the bundle "content"
# from the texts marked in the sources: every id of a qtTrId, QT_TRID_NOOP or
# qsTrId in the C++ and QML files under src/, with its English text (//%) and
# its note (//:). Run in script mode:
#
#   cmake -DLUPDATE=<path of lupdate> [-DTS_DIR=<folder>] [-DNO_OBSOLETE=ON]
#         -P src/data/i18n/update-translations.cmake
#
# or build the target update_translations. TS_DIR defaults to this folder (the
# translation test runs the script on copies).
#
# - lupdate writes no source locations, so the files change only with texts.
# - A translation stays as long as its English text does; a changed English
#   text leaves the translation marked unfinished for the translator.
# - The English file takes each message's English text as its translation.
# - A message whose id no source marks any more stays, marked vanished, with
#   its translations (a mark lost in a merge loses none); NO_OBSOLETE=ON drops
#   such messages.
# - Texts without an id (qsTr, tr) are not part of the bundle: they are left
#   out of the files and listed.
# - lupdate's warnings fail the run, once the files are written: metadata
#   (//% or //:) before a call lupdate does not read, as Model::text(QStringLiteral(...))
#   is, one id with two English texts, an id without one.

cmake_minimum_required(VERSION 3.25)

if(NOT LUPDATE)
    message(FATAL_ERROR "Set LUPDATE to the path of lupdate.")
endif()
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT TS_DIR)
    set(TS_DIR "${CMAKE_CURRENT_LIST_DIR}")
endif()
file(GLOB ts_files "${TS_DIR}/content_*.ts")
if(NOT ts_files)
    message(FATAL_ERROR "No content_*.ts in ${TS_DIR}.")
endif()

set(options -locations none -extensions cpp,h,qml,js)
if(NO_OBSOLETE)
    list(APPEND options -no-obsolete)
endif()
execute_process(
    COMMAND "${LUPDATE}" ${options} "${source_dir}" -ts ${ts_files}
    RESULT_VARIABLE lupdate_result
    OUTPUT_VARIABLE lupdate_output
    ERROR_VARIABLE lupdate_warnings)
if(NOT lupdate_result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${lupdate_result}):\n${lupdate_output}${lupdate_warnings}")
endif()

# Id-based messages all stand in the context without a name; each other
# context holds texts marked by their English alone.
function(drop_named_contexts text_var dropped_var)
    set(rest "${${text_var}}")
    set(kept "")
    set(dropped "")
    while(TRUE)
        string(FIND "${rest}" "<context>\n" start)
        if(start EQUAL -1)
            break()
        endif()
        string(FIND "${rest}" "</context>\n" end)
        math(EXPR end "${end} + 11")
        math(EXPR length "${end} - ${start}")
        string(SUBSTRING "${rest}" 0 ${start} before)
        string(SUBSTRING "${rest}" ${start} ${length} context)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        string(APPEND kept "${before}")
        if(context MATCHES "^<context>\n *<name></name>")
            string(APPEND kept "${context}")
        else()
            string(REGEX MATCHALL "<source>[^<]*</source>" sources "${context}")
            string(REGEX MATCH "<name>[^<]*</name>" name "${context}")
            string(REGEX REPLACE "</?name>" "" name "${name}")
            string(REGEX REPLACE "</?source>" "\"" sources "${sources}")
            list(JOIN sources ", " sources)
            list(APPEND dropped "${name}: ${sources}")
        endif()
    endwhile()
    string(APPEND kept "${rest}")
    set(${text_var} "${kept}" PARENT_SCOPE)
    set(${dropped_var} "${dropped}" PARENT_SCOPE)
endfunction()

set(without_id "")
foreach(ts_file IN LISTS ts_files)
    file(READ "${ts_file}" written)
    set(text "${written}")
    drop_named_contexts(text dropped)
    if(NOT without_id)
        set(without_id "${dropped}")
    endif()
    if(ts_file MATCHES "content_en_[A-Z]+\\.ts$")
        # A message in use: its source, the comments lupdate writes after it,
        # and a translation that is not vanished.
        string(REGEX REPLACE
            "<source>([^<]*)</source>((\n *<[a-z]+>[^<]*</[a-z]+>)*)\n( *)<translation( type=\"unfinished\")?>[^<]*</translation>"
            "<source>\\1</source>\\2\n\\4<translation>\\1</translation>"
            text "${text}")
    endif()
    if(NOT text STREQUAL written)
        file(WRITE "${ts_file}" "${text}")
    endif()
endforeach()

if(without_id)
    list(JOIN without_id "\n  " without_id)
    message(STATUS "Texts without an id, left out of the bundle:\n  ${without_id}")
endif()
if(lupdate_warnings)
    message(FATAL_ERROR "lupdate warned:\n${lupdate_warnings}")
endif()
