# Compiles the installation's sample text into its module, but only when the
# module is missing or the text changed since the last compile, and never
# over a module whose hall of fame holds a won game: a compile starts the
# hall empty, and the hall lives nowhere else.
#
#   cmake -DTOOL=vyrtool -DDATA=installation -DTEXT=Modules/Sample.txt
#         -DMODULE=Modules/Sample.VYR -DSTAMP=file -P StageSampleModule.cmake
#
# STAMP keeps the hash of the text last compiled.
foreach(input TOOL DATA TEXT MODULE STAMP)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "StageSampleModule.cmake needs -D${input}=...")
  endif()
endforeach()

file(SHA256 "${TEXT}" text_hash)
set(compiled_hash "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" compiled_hash)
  string(STRIP "${compiled_hash}" compiled_hash)
endif()

if(EXISTS "${MODULE}")
  if(compiled_hash STREQUAL text_hash)
    return()
  endif()
  # The hall is sorted best first, so an empty first entry means an empty
  # hall. A module the tool cannot read has no hall the game could show.
  execute_process(COMMAND "${TOOL}" dump "${MODULE}" --data "${DATA}"
                  OUTPUT_VARIABLE dump ERROR_QUIET RESULT_VARIABLE dumped)
  set(empty_score -999999999)
  if(dumped EQUAL 0 AND dump MATCHES "\nhighscore 0 \"[^\n]*\" -?[0-9]+ (-?[0-9]+) ")
    if(NOT CMAKE_MATCH_1 STREQUAL empty_score)
      message(STATUS "${MODULE} keeps its hall of fame and is not compiled again from ${TEXT} "
                     "(playing the text compiles it and empties the hall)")
      return()
    endif()
  endif()
endif()

message(STATUS "Compiling ${TEXT} into ${MODULE}")
execute_process(COMMAND "${TOOL}" compile "${TEXT}" --data "${DATA}" RESULT_VARIABLE compiled)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "vyrtool compile ${TEXT} failed")
endif()
file(WRITE "${STAMP}" "${text_hash}\n")
