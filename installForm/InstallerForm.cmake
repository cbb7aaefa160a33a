# The first-use window, on Qt; included from this folder's CMakeLists when the program is built.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(tessavon_installer_form STATIC ${CMAKE_CURRENT_LIST_DIR}/InstallerForm.cpp)
set_target_properties(tessavon_installer_form PROPERTIES AUTOMOC ON)
target_link_libraries(tessavon_installer_form PUBLIC tessavon_prepare tessavon_platform_qt
                                                     Qt6::Widgets)
target_include_directories(tessavon_installer_form PUBLIC ${PROJECT_SOURCE_DIR})
