find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf glesv2 imgui openal sndfile theoradec yaml-cpp pugixml libcurl libcrypto libzip)
pkg_check_modules(SVG REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)
