# The web build's toolchain: Emscripten's own toolchain file, found where Emscripten's tools say
# it is (em-config EMSCRIPTEN_ROOT), wherever it was installed. The web preset names this file.
find_program(FRAZIONE_EM_CONFIG em-config)
if(NOT FRAZIONE_EM_CONFIG)
  message(FATAL_ERROR "em-config not found: Emscripten must be installed and on PATH")
endif()
execute_process(COMMAND ${FRAZIONE_EM_CONFIG} EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE frazione_emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE frazione_em_config_failed)
if(frazione_em_config_failed OR NOT EXISTS "${frazione_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "em-config EMSCRIPTEN_ROOT gives '${frazione_emscripten_root}', which holds no cmake/Modules/Platform/Emscripten.cmake")
endif()
include("${frazione_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
