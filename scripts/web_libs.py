#!/usr/bin/env python3
"""Compiles the browser build's libraries from their unpacked Debian sources
with emcc, all in one ninja run (scripts/web_libs.sh fetches the sources and
calls this).

No library's own configure step runs: under emcc each of their checks is a
compiler start, and SDL2's alone took minutes. Each library is only the
files the game links, with the settings a configure step would pick for
emscripten written here (SDL2's own SDL_config_emscripten.h, libpng's
prebuilt pnglibconf.h, libogg's types). The libraries only meet at the
game's link, so every file of every library compiles in parallel.

Usage: web_libs.py BUILD_DIR JOBS PACKAGE=SOURCE_DIR=PREFIX...
(PREFIX of a package already built may be given as PACKAGE==PREFIX: its
headers are used, nothing is built.)"""
import glob
import os
import shlex
import shutil
import subprocess
import sys

FLAGS = ["-O2", "-w"]


def rel(src, patterns):
    out = []
    for p in patterns:
        found = sorted(glob.glob(os.path.join(src, p)))
        if not found:
            raise SystemExit("web_libs: no %s in %s" % (p, src))
        out += found
    return out


def copy_headers(src_dir, dest_dir, pattern="*.h"):
    os.makedirs(dest_dir, exist_ok=True)
    for f in glob.glob(os.path.join(src_dir, pattern)):
        shutil.copy2(f, dest_dir)


OGG_TYPES = """#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
#include <sys/types.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
"""

# The font engine's modules: TrueType outlines (the label fonts), drawn
# smooth or in one bit, with the auto-hinter for light hinting.
FT_MODULES = """FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
"""

CMAKE_CONFIG = """add_library({target} STATIC IMPORTED)
set_target_properties({target} PROPERTIES IMPORTED_LOCATION "${{CMAKE_CURRENT_LIST_DIR}}/../../{lib}"
  INTERFACE_INCLUDE_DIRECTORIES "${{CMAKE_CURRENT_LIST_DIR}}/../../../include")
"""
CMAKE_VERSION = """set(PACKAGE_VERSION {version})
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
"""


def cmake_config(pre, name, target, lib, version):
    d = os.path.join(pre, "lib", "cmake", name)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name + "Config.cmake"), "w") as f:
        f.write(CMAKE_CONFIG.format(target=target, lib=lib))
    with open(os.path.join(d, name + "ConfigVersion.cmake"), "w") as f:
        f.write(CMAKE_VERSION.format(version=version))


def recipe(pkg, src, pre, inc, build):
    """(headers installer, [(library file, sources, flags)]) of one package;
    inc(p) is the include folder of package p once installed."""
    if pkg == "zlib":
        files = rel(src, ["%s.c" % f for f in ("adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback "
                                               "inffast inflate inftrees trees uncompr zutil").split()])

        def headers():
            os.makedirs(pre + "/include", exist_ok=True)
            for h in ("zlib.h", "zconf.h"):
                shutil.copy2(os.path.join(src, h), pre + "/include")
        return headers, [("libz.a", files, ["-DZ_HAVE_UNISTD_H"])]
    if pkg == "libpng1.6":
        files = rel(src, ["png.c"] + ["png%s.c" % f for f in
                                      "error get mem pread read rio rtran rutil set trans wio write wtran wutil".split()])

        def headers():
            os.makedirs(pre + "/include", exist_ok=True)
            for h in ("png.h", "pngconf.h"):
                shutil.copy2(os.path.join(src, h), pre + "/include")
            shutil.copy2(os.path.join(src, "scripts", "pnglibconf.h.prebuilt"), pre + "/include/pnglibconf.h")
        return headers, [("libpng16.a", files, ["-I" + pre + "/include", "-I" + inc("zlib")])]
    if pkg == "freetype":
        conf = os.path.join(build, "freetype")
        files = rel(src, ["src/base/%s.c" % f for f in
                          "ftsystem ftinit ftdebug ftbase ftbbox ftbitmap ftglyph ftstroke ftsynth ftmm".split()] +
                    ["src/%s.c" % f for f in "truetype/truetype sfnt/sfnt smooth/smooth raster/raster "
                                             "autofit/autofit psnames/psnames gzip/ftgzip".split()])

        def headers():
            dest = pre + "/include/freetype2"
            if os.path.isdir(dest):
                shutil.rmtree(dest)
            shutil.copytree(os.path.join(src, "include"), dest)
            os.makedirs(conf, exist_ok=True)
            with open(os.path.join(conf, "web_ftmodule.h"), "w") as f:
                f.write(FT_MODULES)
        # zlib is ours: with its own copy freetype would link a second one.
        return headers, [("libfreetype.a", files, ["-DFT2_BUILD_LIBRARY", "-DFT_CONFIG_OPTION_SYSTEM_ZLIB",
                                                   "-DFT_CONFIG_MODULES_H=<web_ftmodule.h>", "-I" + conf,
                                                   "-I" + pre + "/include/freetype2", "-I" + inc("zlib")])]
    if pkg == "libogg":
        def headers():
            copy_headers(os.path.join(src, "include", "ogg"), pre + "/include/ogg")
            with open(pre + "/include/ogg/config_types.h", "w") as f:
                f.write(OGG_TYPES)
        return headers, [("libogg.a", rel(src, ["src/bitwise.c", "src/framing.c"]), ["-I" + pre + "/include"])]
    if pkg == "libvorbis":
        skip = {"barkmel.c", "psytune.c", "tone.c", "vorbisenc.c", "vorbisfile.c"}
        files = [f for f in rel(src, ["lib/*.c"]) if os.path.basename(f) not in skip]
        flags = ["-I" + pre + "/include", "-I" + src + "/lib", "-I" + inc("libogg")]
        return (lambda: copy_headers(os.path.join(src, "include", "vorbis"), pre + "/include/vorbis"),
                [("libvorbis.a", files, flags), ("libvorbisfile.a", rel(src, ["lib/vorbisfile.c"]), flags)])
    if pkg == "libsdl2":
        # The subsystems' common files and the browser's own back ends;
        # SDL_config.h picks SDL_config_emscripten.h.
        dirs = ("atomic audio cpuinfo dynapi events file haptic hidapi joystick libm locale misc power render "
                "sensor stdlib thread timer video").split()
        backends = ("audio/emscripten audio/dummy audio/disk filesystem/emscripten haptic/dummy joystick/emscripten "
                    "loadso/dlopen locale/emscripten misc/emscripten power/emscripten render/opengles2 "
                    "render/software sensor/dummy thread/generic timer/unix video/emscripten video/dummy "
                    "video/yuv2rgb").split()
        files = rel(src, ["src/*.c"] + ["src/%s/*.c" % d for d in dirs + backends])
        return (lambda: copy_headers(os.path.join(src, "include"), pre + "/include/SDL2"),
                [("libSDL2.a", files, ["-I" + src + "/include"])])
    if pkg == "libsdl2-ttf":
        return (lambda: copy_headers(src, pre + "/include/SDL2", "SDL_ttf.h"),
                [("libSDL2_ttf.a", rel(src, ["SDL_ttf.c"]),
                  ["-I" + inc("libsdl2") + "/SDL2", "-I" + inc("freetype") + "/freetype2"])])
    if pkg == "libsdl2-image":
        # PNG only (screenshots and the few images), decoded by its own stb;
        # every format's file is compiled for the loader's table, empty.
        files = [f for f in rel(src, ["IMG*.c"]) if not f.endswith("IMG_WIC.c")]
        return (lambda: copy_headers(src, pre + "/include/SDL2", "SDL_image.h"),
                [("libSDL2_image.a", files, ["-I" + inc("libsdl2") + "/SDL2", "-DLOAD_PNG", "-DUSE_STBIMAGE",
                                             "-DSDL_IMAGE_SAVE_PNG=1", "-DBUILD_SDL"])])
    if pkg == "recastnavigation":
        parts = ("Recast", "Detour", "DetourCrowd")

        def headers():
            for p in parts:
                copy_headers(os.path.join(src, p, "Include"), pre + "/include/recastnavigation")
        flags = ["-I%s/%s/Include" % (src, p) for p in parts]
        return headers, [("lib%s.a" % p, rel(src, ["%s/Source/*.cpp" % p]), flags) for p in parts]
    if pkg == "simdjson":
        # One file, no threads (the page has none).
        def headers():
            os.makedirs(pre + "/include", exist_ok=True)
            shutil.copy2(os.path.join(src, "singleheader", "simdjson.h"), pre + "/include")
            cmake_config(pre, "simdjson", "simdjson::simdjson", "libsimdjson.a", version_of(src))
        return headers, [("libsimdjson.a", rel(src, ["singleheader/simdjson.cpp"]),
                          ["-I" + src + "/singleheader", "-std=c++17"])]
    if pkg == "googletest":
        # GoogleTest alone (the replay check needs no mocks).
        g = os.path.join(src, "googletest")

        def headers():
            dest = pre + "/include/gtest"
            if os.path.isdir(dest):
                shutil.rmtree(dest)
            shutil.copytree(os.path.join(g, "include", "gtest"), dest)
            cmake_config(pre, "GTest", "GTest::gtest", "libgtest.a", version_of(src))
        return headers, [("libgtest.a", [g + "/src/gtest-all.cc"],
                          ["-I" + g + "/include", "-I" + g, "-DGTEST_HAS_PTHREAD=0", "-std=c++17"])]
    if pkg == "benchmark":
        # Google Benchmark, for measuring only (WEB_BENCH=1).
        files = [f for f in rel(src, ["src/*.cc"]) if not f.endswith("benchmark_main.cc")]

        def headers():
            copy_headers(os.path.join(src, "include", "benchmark"), pre + "/include/benchmark")
            cmake_config(pre, "benchmark", "benchmark::benchmark", "libbenchmark.a", version_of(src))
        return headers, [("libbenchmark.a", files, ["-I" + src + "/include", "-DHAVE_STD_REGEX", "-DHAVE_STEADY_CLOCK",
                                                    "-DBENCHMARK_STATIC_DEFINE", "-std=c++17"])]
    raise SystemExit("web_libs: no recipe for " + pkg)


def version_of(src):
    """The upstream version from the source folder's name (pkg-1.2.3-4)."""
    ver = os.path.basename(src).rsplit("-", 1)[0].split("-", 1)[-1]
    return ver.split("+")[0].split("~")[0]


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    build, jobs = os.path.abspath(argv[1]), argv[2]
    specs = [a.split("=", 2) for a in argv[3:]]
    prefix = {pkg: pre for pkg, _, pre in specs}

    def inc(pkg):
        return prefix[pkg] + "/include"

    os.makedirs(build, exist_ok=True)
    lines = ["rule cc", "  command = emcc $flags -MD -MF $out.d -c $in -o $out", "  deps = gcc", "  depfile = $out.d",
             "  description = $in", "rule cxx", "  command = em++ $flags -MD -MF $out.d -c $in -o $out",
             "  deps = gcc", "  depfile = $out.d", "  description = $in", "rule ar",
             "  command = rm -f $out && emar rcs $out $in", "  description = $out", ""]
    targets = []
    for pkg, src, pre in specs:
        if not src:
            continue
        headers, libs = recipe(pkg, src, pre, inc, build)
        headers()
        os.makedirs(pre + "/lib", exist_ok=True)
        for lib, files, flags in libs:
            objs = []
            for f in files:
                o = os.path.join(build, pkg, lib, os.path.relpath(f, src) + ".o")
                rule = "cxx" if f.endswith((".cpp", ".cc")) else "cc"
                lines += ["build %s: %s %s" % (o, rule, f), "  flags = " + " ".join(shlex.quote(f) for f in FLAGS + flags)]
                objs.append(o)
            out = os.path.join(pre, "lib", lib)
            lines += ["build %s: ar %s" % (out, " ".join(objs))]
            targets.append(out)
    if not targets:
        return 0
    lines += ["default " + " ".join(targets), ""]
    with open(os.path.join(build, "build.ninja"), "w") as f:
        f.write("\n".join(lines))
    return subprocess.run(["ninja", "-C", build, "-j", jobs]).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
