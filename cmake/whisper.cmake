# whisper.cpp, built from the source tree that scripts/setup brought into the cache: CPU only.
# ggml's CPU back end is built once per processor generation (from plain x86-64 up to AVX-512 and
# AMX) as modules that ggml loads at run time, choosing the best one the processor runs; so the
# program runs on a processor without AVX2 and still uses AVX2 where there is one. Module loading
# needs ggml and whisper.cpp as shared libraries; the modules are put beside the program, where ggml
# looks for them, and the build folder is also compiled in as a place to look (for the test and
# bench programs in its subfolders).
if(NOT EXISTS "${VLR_WHISPER_DIR}/include/whisper.h")
  message(FATAL_ERROR "whisper.cpp source not found in ${VLR_WHISPER_DIR}; run scripts/setup")
endif()
set(BUILD_SHARED_LIBS ON CACHE BOOL "" FORCE)
set(WHISPER_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(WHISPER_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(WHISPER_BUILD_SERVER OFF CACHE BOOL "" FORCE)
set(WHISPER_CURL OFF CACHE BOOL "" FORCE)
set(WHISPER_SDL2 OFF CACHE BOOL "" FORCE)
set(GGML_CUDA OFF CACHE BOOL "" FORCE)
set(GGML_VULKAN OFF CACHE BOOL "" FORCE)
set(GGML_METAL OFF CACHE BOOL "" FORCE)
set(GGML_OPENMP OFF CACHE BOOL "" FORCE)
set(GGML_NATIVE OFF CACHE BOOL "" FORCE)
set(GGML_BACKEND_DL ON CACHE BOOL "" FORCE)
set(GGML_CPU_ALL_VARIANTS ON CACHE BOOL "" FORCE)
set(GGML_BACKEND_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "" FORCE)
set(GGML_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(GGML_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
set(_vlr_saved_automoc ${CMAKE_AUTOMOC})
set(CMAKE_AUTOMOC OFF)
# whisper.cpp asks git for a commit and a build number in its own folder, which the package brings
# without git metadata: git would print "fatal: not a git repository" at every configure. Its
# build info then says "unknown", as it does where git is missing.
set(CMAKE_DISABLE_FIND_PACKAGE_Git TRUE)
set(GIT_EXECUTABLE "${CMAKE_COMMAND}" -E false)
add_subdirectory("${VLR_WHISPER_DIR}" "${CMAKE_BINARY_DIR}/_deps/whisper" EXCLUDE_FROM_ALL SYSTEM)
unset(GIT_EXECUTABLE)
unset(CMAKE_DISABLE_FIND_PACKAGE_Git)
set(CMAKE_AUTOMOC ${_vlr_saved_automoc})

# The CPU back-end modules: nothing links them, so they are built with everything that is built,
# into the program's folder.
add_custom_target(vlr_ggml_backends ALL)
foreach(_vlr_backend ${GGML_AVAILABLE_BACKENDS})
  if(TARGET ${_vlr_backend})
    set_target_properties(${_vlr_backend} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
    add_dependencies(vlr_ggml_backends ${_vlr_backend})
  endif()
endforeach()
