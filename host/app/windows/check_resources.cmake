# cmake -DWINDRES=<windres> -DRC=<lumbrasa.rc> -DRESOURCE_DIR=<folder of the manifest>
#       -DICON_DIR=<folder of icon.ico> -DOUTPUT=<object> -DVERSION=<major.minor.patch> -P check_resources.cmake
# Compiles the Windows resources as a Windows build would link them, then checks that the version
# strings made it in.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND "${WINDRES}" --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-E
          --preprocessor-arg=-P --include-dir "${RESOURCE_DIR}" --include-dir "${ICON_DIR}"
          -i "${RC}" -O coff -o "${OUTPUT}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres failed (${result}):\n${errors}")
endif()

file(STRINGS "${OUTPUT}" texts ENCODING UTF-16LE)
foreach(expected "CompanyName" "lumbrasa" "FileDescription" "Lumbrasa West Pwo Karen Typing Tutor"
                 "FileVersion" "ProductVersion" "0.1.0" "000004b0" "Translation")
  list(FIND texts "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "\"${expected}\" is missing from the compiled version information")
  endif()
endforeach()
