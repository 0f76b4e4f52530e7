# Collects the sources of one layer: every .cpp under the folder, so that a new file
# joins its library without editing this file.
function(ionaris_layer_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    # A layer still without code of its own links as an empty library.
    get_filename_component(layer "${dir}" NAME)
    set(empty "${CMAKE_BINARY_DIR}/empty_${layer}.cpp")
    file(WRITE "${empty}" "// no sources yet\n")
    set(srcs "${empty}")
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# Registers one test program: one executable per test file, discovered by ctest.
#   ionaris_add_test(SOURCE file.cpp LIBS lib... [GUI])
function(ionaris_add_test)
  cmake_parse_arguments(T "GUI" "SOURCE" "LIBS" ${ARGN})
  get_filename_component(name "${T_SOURCE}" NAME_WE)
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${T_SOURCE}")
  get_filename_component(reldir "${rel}" DIRECTORY)
  string(REPLACE "/" "_" prefix "${reldir}")
  set(target "t_${prefix}_${name}")
  add_executable(${target} "${T_SOURCE}")
  target_link_libraries(${target} PRIVATE ${T_LIBS} ionaris_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  set(props "")
  if(T_GUI)
    set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}."
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props} LABELS "${prefix}")
endfunction()

# Gives `target` an include folder of its own holding only the given paths of
# src/ (links to them), so that its sources and its users see those folders and
# nothing of the layers above: an upward include fails to compile.
#   ionaris_exposer(target core/table)
function(ionaris_exposer target)
  set(racine "${CMAKE_BINARY_DIR}/include/${target}")
  foreach(chemin ${ARGN})
    set(lien "${racine}/${chemin}")
    get_filename_component(parent "${lien}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(REMOVE "${lien}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${chemin}" "${lien}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${racine}")
endfunction()
