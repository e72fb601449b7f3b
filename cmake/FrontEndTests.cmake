# The front end's checks run under CTest beside the C++ tests, so one run reports them all.
add_test(NAME frontend.typecheck COMMAND "${NPM}" run --silent typecheck WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
add_test(NAME frontend.lint COMMAND "${NPM}" run --silent lint WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
add_test(NAME frontend.unit COMMAND "${NPM}" run --silent test WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
add_test(NAME frontend.browser COMMAND "${NPM}" run --silent e2e WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
set_tests_properties(frontend.browser PROPERTIES ENVIRONMENT "LUMBRASA_BUILD_DIR=${CMAKE_BINARY_DIR}")
